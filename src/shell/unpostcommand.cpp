#include "app/profile.h"
#include "period/periodinput.h"
#include "period/unposting.h"
#include "shell/batchsupport.h"
#include "shell/postingcommands.h"

namespace {

int unpost(const QStringList& arguments, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    bool number = false;
    const period::JournalId journal = arguments.size() == 1 ? arguments[0].toLongLong(&number) : 0;
    if (!number || journal <= 0) {
        environment.err << batchtext::usageOf(unpostCommand().usage).in(english) << '\n';
        return kWrongCommandLine;
    }
    return runBatch(environment, {false, batchtext::kUnpostFailed}, [&](BatchContext& batch) {
        period::checkUnpost(batch.connection, journal);
        if (!backupBeforeCommand(environment, QStringLiteral("annulation-%1").arg(journal)))
            return kRefused;
        const period::UnpostSummary undone =
            period::unpostRegister(batch.connection, journal, {kSingleProfile, QDateTime::currentDateTime()});
        batch.out() << batchtext::unposted(journal, undone.company, undone.period, undone.linesRestored).in(english)
                    << '\n';
        return 0;
    });
}

} // namespace

BatchCommand unpostCommand()
{
    return {QStringLiteral("--unpost"),
            {QStringLiteral("--unpost NUMERO (le numéro du registre, voir --postings)"),
             QStringLiteral("--unpost NUMBER (the register's number, see --postings)")},
            unpost};
}
