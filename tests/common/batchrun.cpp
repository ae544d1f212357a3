/*
 * Runs a batch command inside the test process, catching its exit code and output in strings.
 */
#include "batchrun.h"

#include "shell/batchsupport.h"
#include "testfiles.h"

BatchOutcome runBatchCommand(const QString& option, const QStringList& arguments, const store::DbConfig& database,
                             bool english, const QDate& today)
{
    const BatchCommand* command = findBatchCommand(option);
    // An unknown option gives the default outcome: code -1 and nothing written.
    if (!command)
        return {};
    BatchOutcome outcome;
    QTextStream out(&outcome.out);
    QTextStream err(&outcome.err);
    const QString folder = programFolder();
    outcome.code = runCommand(*command, arguments, {database, folder, out, err, english, false, today});
    // Flushing before returning makes the strings hold all that was written.
    out.flush();
    err.flush();
    return outcome;
}
