/*
 * Undoes one posted register given its journal number. It first checks that the register can be
 * undone, then copies the database, and only then restores the lines. At the end it prints the
 * company, the period and the number of lines restored.
 */
#include "app/profile.h"
#include "period/unposting.h"
#include "shell/batchsupport.h"
#include "shell/postingcommands.h"

namespace {

int unpost(const ArgumentValues& values, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    const period::JournalId journal = values.positional(0).toLongLong();
    return runBatch(environment, {false, batchtext::kUnpostFailed}, [&](BatchContext& batch) {
        // The check runs before the copy is taken.
        period::checkUnpost(batch.connection, journal);
        // The copy is labelled with the journal number, for example annulation-42. A failed copy
        // ends with kRefused before anything has changed.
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
            {{{{QStringLiteral("NUMERO"), QStringLiteral("NUMBER")}, ArgumentKind::Number}},
             {},
             {},
             {QStringLiteral("(le numéro du registre, voir --postings)"),
              QStringLiteral("(the register's number, see --postings)")}},
            unpost};
}
