#pragma once

#include "store/database.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <vector>

// A task run without a window from the command line (a register, a return, an
// import): its option, its usage line, and what it does with the arguments
// that follow the option. It returns the process exit code.
struct BatchCommand {
    QString option;
    QString usage;
    std::function<int(const QStringList& arguments, const store::DbConfig& database, const QString& programFolder,
                      QTextStream& out, QTextStream& err)>
        run;
};

// Every batch command, each defined in a file of its own beside this one.
const std::vector<BatchCommand>& batchCommands();
const BatchCommand* findBatchCommand(const QString& option);

struct CommandLine {
    enum class Action { Run, Help, Version, Init, Report, Batch, Error };
    Action action = Action::Run;
    QString database; // overrides the installation's setting when not empty
    QString error;
    // --report: the report's name, the PDF file and/or the CSV file to write,
    // its title and the values of its command's parameters, in order.
    QString report;
    QString pdf;
    QString csv;
    QString title;
    QStringList parameters;
    // Batch: the command's option and the arguments after it (but --database).
    QString batch;
    QStringList batchArguments;
};

// The arguments after the program's name.
CommandLine parseCommandLine(const QStringList& arguments);
QString usageText();
