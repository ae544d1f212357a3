#pragma once

#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action { Run, Version, Init, Error };
    Action action = Action::Run;
    QString database; // overrides the installation's setting when not empty
    QString error;
};

// The arguments after the program's name.
CommandLine parseCommandLine(const QStringList& arguments);
QString usageText();
