/*
 * The window-system side of Desktop: each method hands its request to the matching standard Qt
 * dialog, message box, process launcher, clock or random source and returns what that gives. The
 * dialogs are modal, so each call waits until the user answers.
 */
#include "app/desktop.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

QMessageBox::StandardButton SystemDesktop::messageBox(QWidget* parent, const QString& text,
                                                      QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                                                      const QString& title, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // With NoButton the box keeps the default button it picks itself.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // exec returns the pressed standard button as an int, cast back to the enum.
    return QMessageBox::StandardButton(box.exec());
}

void SystemDesktop::beep() { QApplication::beep(); }

bool SystemDesktop::startProgram(const QString& program, const QStringList& arguments)
{
    // An empty program name gives false without trying to start anything; startDetached does not
    // wait for the program to end.
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

QDate SystemDesktop::today() { return QDate::currentDate(); }

QString SystemDesktop::askDatabase(QWidget* parent, const QString& title, const QString& label, const QString& current)
{
    // A file dialog alone cannot take a PostgreSQL address: a line to type it
    // in, and a button to browse for a file.
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    // The line, button and layouts are children of the dialog and go with it at the end of the
    // function; the text is read before that.
    auto* location = new QLineEdit(current, &dialog);
    location->setMinimumWidth(420);
    auto* browse = new QPushButton(QStringLiteral("..."), &dialog);
    // The browse dialog opens at whatever is typed, and only a non-empty choice replaces it, so
    // cancelling it keeps the typed text. Capturing the dialog by reference holds because the
    // button can only be clicked while exec runs.
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, location, title] {
        const QString file = QFileDialog::getOpenFileName(&dialog, title, location->text(),
                                                          QStringLiteral("SQLite (*.mdb *.db *.sqlite);;* (*)"));
        if (!file.isEmpty())
            location->setText(file);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(location);
    row->addWidget(browse);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(label, &dialog));
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The text is trimmed, so OK on a blank line returns empty, the same as Cancel.
    return dialog.exec() == QDialog::Accepted ? location->text().trimmed() : QString();
}

double SystemDesktop::random() { return QRandomGenerator::global()->generateDouble(); }

QStringList SystemDesktop::chooseFiles(QWidget* parent, const QString& title, const QString& filter)
{
    // No starting folder, so the dialog picks its own; cancelling gives an empty list.
    return QFileDialog::getOpenFileNames(parent, title, QString(), filter);
}

QString SystemDesktop::chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                      const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}
