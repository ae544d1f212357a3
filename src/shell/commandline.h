#pragma once

#include "shell/batchtexts.h"
#include "shell/commandargs.h"
#include "store/database.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <vector>

// What a command run without a window works with: the store, the program's
// folder, its two outputs, the language of its messages, and whether the
// error output is a terminal (where long work shows its progress).
struct BatchEnvironment {
    const store::DbConfig& database;
    const QString& programFolder;
    QTextStream& out;
    QTextStream& err;
    bool english = false;
    bool terminal = false;
    QDate today = QDate::currentDate(); // the program's date, for reminders of what falls due
};

// A task run without a window from the command line (a register, a return, an
// import): its option, what it may be given (its usage is made from that), and
// what it does with the values read. It returns the process exit code.
struct BatchCommand {
    QString option;
    CommandArguments arguments;
    std::function<int(const ArgumentValues& arguments, const BatchEnvironment& environment)> run;
};

// Every batch command, each defined in a file of its own beside this one.
const std::vector<BatchCommand>& batchCommands();
const BatchCommand* findBatchCommand(const QString& option);

struct CommandLine {
    enum class Action { Run, Help, Version, Init, Batch, Error };
    Action action = Action::Run;
    QString database;     // overrides the installation's setting when not empty
    bool english = false; // the language of the messages
    QString error;
    // Batch: the command's option and the other arguments (but --database
    // and --lang).
    QString batch;
    QStringList batchArguments;
};

// The arguments after the program's name; the messages in English when
// `englishByDefault` (the environment's language) and --lang does not say
// otherwise.
CommandLine parseCommandLine(const QStringList& arguments, bool englishByDefault = false);
QString usageText(bool english = false);
// The command's usage line, as --help shows it.
QString usageOf(const BatchCommand& command, bool english);
