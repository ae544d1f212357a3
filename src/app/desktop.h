#pragma once

#include <QDate>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// What the program asks of the window system beyond its own widgets. Tests put
// a scripted stand-in here so that no modal box ever waits on a person.
class Desktop {
public:
    virtual ~Desktop() = default;

    // `defaultButton` is the one Enter presses; NoButton leaves the choice to the style.
    virtual QMessageBox::StandardButton messageBox(QWidget* parent, const QString& text,
                                                   QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                                                   const QString& title,
                                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) = 0;
    virtual void beep() = 0;
    // Starts a program directly, never through a shell; false when it could not start.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    virtual QDate today() = 0;
    // A database location typed or chosen by the user (a SQLite file or a
    // PostgreSQL address), `current` shown first; empty when cancelled.
    virtual QString askDatabase(QWidget* parent, const QString& title, const QString& label,
                                const QString& current) = 0;
    // Uniform in [0, 1).
    virtual double random() = 0;
    // Files to read, chosen among those `filter` shows; empty when cancelled.
    virtual QStringList chooseFiles(QWidget* parent, const QString& title, const QString& filter) = 0;
    // A file to write, `suggested` shown first; empty when cancelled.
    virtual QString chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                   const QString& filter) = 0;

    // The common case: a box titled with the program's name.
    QMessageBox::StandardButton message(QWidget* parent, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::Icon icon = QMessageBox::NoIcon,
                                        const QString& title = QStringLiteral("TorvaTaxes"))
    {
        return messageBox(parent, text, buttons, icon, title);
    }
};

class SystemDesktop : public Desktop {
public:
    QMessageBox::StandardButton messageBox(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon, const QString& title,
                                           QMessageBox::StandardButton defaultButton) override;
    void beep() override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    QDate today() override;
    QString askDatabase(QWidget* parent, const QString& title, const QString& label, const QString& current) override;
    double random() override;
    QStringList chooseFiles(QWidget* parent, const QString& title, const QString& filter) override;
    QString chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                           const QString& filter) override;
};
