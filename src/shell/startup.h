#pragma once

#include "store/database.h"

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
    // `userChoice`: open the database the user chose last from the menu, when
    // it can still be opened, rather than the office's one in the context.
    void start(bool userChoice = false);
    frmGo2* mainWindow() const { return m_main; }
    // Between closing the windows on one database and opening them on another.
    bool reopening() const { return m_reopening; }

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
    // Closes the windows (false when one refuses), then opens them again on
    // that database.
    bool reopenOn(const store::DbConfig& database);
    void openDemo();
    void openOther(const QString& location);
    void openOffice();
    bool onDemo() const;

    AppContext& m_context;
    QPointer<frmGo2> m_main;
    store::DbConfig m_office; // the installation's database, before any choice from the menu
    bool m_sessionKept = false;
    bool m_reopening = false;
    bool m_databaseCreated = false; // at this start, with its first rows
    bool m_lectureSeule = false;    // the database may only be read
};
