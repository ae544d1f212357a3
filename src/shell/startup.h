#pragma once

#include <QObject>
#include <QPointer>

struct AppContext;
struct Profile;
class frmGo2;

// Runs the program's start: splash, profile, main window. The same sequence
// serves the real program and the tests, which give it their own database and
// window-system seams through the context.
class Startup : public QObject {
    Q_OBJECT
public:
    explicit Startup(AppContext& context, QObject* parent = nullptr);
    void start();
    frmGo2* mainWindow() const { return m_main; }

signals:
    // The main window, or nullptr when the program ends without one.
    void finished(frmGo2* mainWindow);

private:
    void afterSplash();
    // Refreshes the program's work session while it runs, so that no other
    // program takes its work rows for those of a program that was killed.
    void keepWorkSessionSeen();
    void openMainWindow(const Profile& profile);
    void fail(const QString& text);

    AppContext& m_context;
    QPointer<frmGo2> m_main;
    bool m_databaseCreated = false; // at this start, with its first rows
    bool m_lectureSeule = false; // the database may only be read
};
