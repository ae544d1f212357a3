#include "app/profile.h"
#include "period/periodinput.h"
#include "period/unposting.h"
#include "shell/batchsupport.h"
#include "shell/postingcommands.h"

namespace {

int unpost(const QStringList& arguments, const store::DbConfig& database, const QString& programFolder,
           QTextStream& out, QTextStream& err)
{
    bool number = false;
    const period::JournalId journal = arguments.size() == 1 ? arguments[0].toLongLong(&number) : 0;
    if (!number || journal <= 0) {
        err << QStringLiteral("usage : --unpost NUMERO (le numéro du registre, voir --postings)") << '\n';
        return 2;
    }
    const auto connection = openExistingDatabase(database, err);
    if (!connection)
        return 1;
    try {
        period::checkUnpost(*connection, journal);
        if (!backupBeforeCommand(database, programFolder, QStringLiteral("annulation-%1").arg(journal), out, err))
            return 1;
        const period::UnpostSummary undone =
            period::unpostRegister(*connection, journal, {kSingleProfile, QDateTime::currentDateTime()});
        out << QStringLiteral("Le registre n° %1 (%2 %3) est annulé : %4 ligne(s) remise(s) dans les enveloppes.")
                   .arg(journal)
                   .arg(undone.company)
                   .arg(undone.period)
                   .arg(undone.linesRestored)
            << '\n';
        return 0;
    } catch (const period::Refusal& refusal) {
        err << refusal.french() << '\n';
        return 1;
    } catch (const store::Error& e) {
        err << QStringLiteral("Le registre n'a pu être annulé; rien n'a été changé : %1").arg(e.text()) << '\n';
        return 1;
    }
}

} // namespace

BatchCommand unpostCommand() { return {QStringLiteral("--unpost"), QStringLiteral("--unpost NUMERO"), unpost}; }
