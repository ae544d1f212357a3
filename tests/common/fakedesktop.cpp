/*
 * Records the message boxes, started programs and beeps the program asks for, for the tests to
 * inspect.
 */
#include "fakedesktop.h"

// The box is recorded and handed to onBox before the answer is chosen, so onBox already sees it in
// boxes; the answer is the next queued one, else the default button, else the lowest-valued button
// offered, else Ok.
QMessageBox::StandardButton FakeDesktop::messageBox(QWidget*, const QString& text, QMessageBox::StandardButtons buttons,
                                                    QMessageBox::Icon icon, const QString& title,
                                                    QMessageBox::StandardButton defaultButton)
{
    const Box box{text, buttons, icon, title, defaultButton};
    boxes << box;
    if (onBox)
        onBox(box);
    if (!answers.isEmpty())
        return answers.dequeue();
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    for (int flag = QMessageBox::FirstButton; flag <= QMessageBox::LastButton; flag <<= 1)
        if (buttons.testFlag(QMessageBox::StandardButton(flag)))
            return QMessageBox::StandardButton(flag);
    return QMessageBox::Ok;
}

bool FakeDesktop::startProgram(const QString& program, const QStringList& arguments)
{
    if (!programsStart)
        return false;
    started << Started{program, arguments};
    return true;
}

QStringList FakeDesktop::texts() const
{
    QStringList list;
    for (const Box& box : boxes)
        list << box.text;
    return list;
}

// Only the records and queued answers are emptied; the other queues, onBox and programsStart stay
// as they are.
void FakeDesktop::clear()
{
    boxes.clear();
    answers.clear();
    beeps = 0;
    started.clear();
}
