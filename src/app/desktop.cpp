#include "app/desktop.h"

#include <QApplication>
#include <QProcess>
#include <QRandomGenerator>

QMessageBox::StandardButton SystemDesktop::messageBox(QWidget* parent, const QString& text,
                                                      QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                                                      const QString& title,
                                                      QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

void SystemDesktop::beep() { QApplication::beep(); }

bool SystemDesktop::startProgram(const QString& program, const QStringList& arguments)
{
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

QDate SystemDesktop::today() { return QDate::currentDate(); }

double SystemDesktop::random() { return QRandomGenerator::global()->generateDouble(); }
