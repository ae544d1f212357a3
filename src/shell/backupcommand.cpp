#include "shell/batchsupport.h"
#include "shell/postingcommands.h"

namespace {

int backup(const QStringList& arguments, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) {
        environment.err << batchtext::usageOf(backupCommand().usage).in(english) << '\n';
        return kWrongCommandLine;
    }
    if (environment.database.isPostgres()) {
        environment.err << store::serverBackupNotice().in(english) << '\n';
        return kRefused;
    }
    if (const std::optional<int> refused = refuseOutputs(arguments, environment))
        return *refused;
    return runBatch(environment, {false, batchtext::kBackupFailed}, [&](BatchContext& batch) {
        {
            TerminalProgress progress(batch.err(), environment.terminal, batchtext::kBackupProgress, english);
            store::backupSqlite(environment.database.path, arguments[0],
                                [&progress](int copied, int total) { progress.report(copied, total); });
        }
        batch.out() << batchtext::backupWritten(arguments[0]).in(english) << '\n';
        return 0;
    });
}

} // namespace

BatchCommand backupCommand()
{
    return {QStringLiteral("--backup"), {QStringLiteral("--backup FICHIER"), QStringLiteral("--backup FILE")}, backup};
}
