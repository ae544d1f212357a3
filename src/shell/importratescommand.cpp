#include "shell/importratescommand.h"

#include "reference/rateimport.h"
#include "shell/batchsupport.h"

namespace {

QString rate(const QVariant& value) { return value.isNull() ? QStringLiteral("(aucun)") : value.toString(); }

int importRates(const QStringList& arguments, const store::DbConfig& database, const QString& programFolder, QTextStream& out,
                QTextStream& err)
{
    if (arguments.size() != 1) {
        err << QStringLiteral("--import-rates demande un fichier CSV : code, taux, surtaxe") << '\n';
        return 2;
    }
    const auto records = readImportFile(arguments[0], err);
    if (!records)
        return 1;
    const auto connection = openExistingDatabase(database, err);
    if (!connection || !backupBeforeCommand(database, programFolder, QStringLiteral("import-rates"), out, err))
        return 1;
    try {
        const rateimport::Outcome outcome = rateimport::importRates(*connection, *records);
        if (!outcome.refusals.isEmpty())
            return refuseFile(err,
                              QStringLiteral("Aucun taux n'a été changé : le fichier %1 est refusé.").arg(arguments[0]),
                              outcome.refusals);
        for (const rateimport::RateChange& change : outcome.changes)
            out << QStringLiteral("%1 : taux %2 -> %3, surtaxe %4 -> %5")
                       .arg(change.code, rate(change.oldTax), store::csv::writeNumber(change.tax),
                            rate(change.oldSurtax), store::csv::writeNumber(change.surtax))
                << '\n';
        out << QStringLiteral("%1 juridiction(s) lue(s), %2 changée(s).").arg(outcome.read).arg(outcome.changes.size())
            << '\n';
        return 0;
    } catch (const store::Error& e) {
        err << QStringLiteral("Aucun taux n'a été changé : %1").arg(e.text()) << '\n';
        return 1;
    }
}

} // namespace

BatchCommand importRatesCommand()
{
    return {QStringLiteral("--import-rates"), QStringLiteral("--import-rates FICHIER.csv"), importRates};
}
