#pragma once

#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action { Run, Version, Init, Report, Error };
    Action action = Action::Run;
    QString database; // overrides the installation's setting when not empty
    QString error;
    // --report: the report's name, the PDF file to write, its title and the
    // values of its command's parameters, in order.
    QString report;
    QString pdf;
    QString title;
    QStringList parameters;
};

// The arguments after the program's name.
CommandLine parseCommandLine(const QStringList& arguments);
QString usageText();
