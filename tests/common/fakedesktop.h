#pragma once

#include "app/desktop.h"

#include <QList>
#include <QQueue>

// A desktop that answers message boxes from a script and records what the
// program asked of it.
class FakeDesktop : public Desktop {
public:
    struct Box {
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        QString title;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };
    struct Started {
        QString program;
        QStringList arguments;
    };

    QList<Box> boxes;
    QQueue<QMessageBox::StandardButton> answers; // empty: the default button, else the box's first
    int beeps = 0;
    QList<Started> started;
    bool programsStart = true;
    QDate todayValue = QDate(2026, 12, 15);
    QQueue<double> randoms;    // empty: 0.0
    QQueue<QString> databases; // the locations typed when asked; empty: cancelled
    QQueue<QStringList> openFiles; // the files chosen when asked; empty: cancelled
    QQueue<QString> saveFiles;     // likewise, a file to write
    QStringList fileTitles;        // the titles of the file choices asked for
    // Runs inside each box, while it is "open" (to act as a user would meanwhile).
    std::function<void(const Box&)> onBox;

    QMessageBox::StandardButton messageBox(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon, const QString& title,
                                           QMessageBox::StandardButton defaultButton) override;
    void beep() override { ++beeps; }
    bool startProgram(const QString& program, const QStringList& arguments) override;
    QDate today() override { return todayValue; }
    QString askDatabase(QWidget*, const QString&, const QString&, const QString&) override
    {
        return databases.isEmpty() ? QString() : databases.dequeue();
    }
    double random() override { return randoms.isEmpty() ? 0.0 : randoms.dequeue(); }
    QStringList chooseFiles(QWidget*, const QString& title, const QString&) override
    {
        fileTitles << title;
        return openFiles.isEmpty() ? QStringList() : openFiles.dequeue();
    }
    QString chooseSaveFile(QWidget*, const QString& title, const QString&, const QString&) override
    {
        fileTitles << title;
        return saveFiles.isEmpty() ? QString() : saveFiles.dequeue();
    }

    QStringList texts() const;
    void clear();
};
