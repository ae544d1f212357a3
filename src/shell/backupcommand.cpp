/*
 * Defines the --backup batch command, which copies the SQLite database into the file given as its
 * one positional argument, with a progress display on the terminal, and reports the written copy.
 */
#include "shell/batchsupport.h"
#include "shell/postingcommands.h"

namespace {

int backup(const ArgumentValues& values, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    const QString file = values.positional(0);
    // A server database is not copied here: the notice goes to the error stream and the command
    // ends refused.
    if (environment.database.isPostgres()) {
        environment.err << store::serverBackupNotice().in(english) << '\n';
        return kRefused;
    }
    if (const std::optional<int> refused = refuseOutputs({file}, environment))
        return *refused;
    return runBatch(environment, {false, batchtext::kBackupFailed}, [&](BatchContext& batch) {
        {
            TerminalProgress progress(batch.err(), environment.terminal, batchtext::kBackupProgress, english);
            store::backupSqlite(environment.database.path, file,
                                [&progress](int copied, int total) { progress.report(copied, total); });
        }
        batch.out() << batchtext::backupWritten(file).in(english) << '\n';
        return 0;
    });
}

} // namespace

BatchCommand backupCommand()
{
    // The one positional argument is shown as FICHIER in French and FILE in English.
    return {QStringLiteral("--backup"), {{{{QStringLiteral("FICHIER"), QStringLiteral("FILE")}}}}, backup};
}
