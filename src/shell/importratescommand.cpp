#include "shell/importratescommand.h"

#include "reference/rateimport.h"
#include "shell/batchsupport.h"

namespace {

QString rate(const QVariant& value) { return value.isNull() ? QStringLiteral("(aucun)") : value.toString(); }

int importRates(const QStringList& arguments, const store::DbConfig& database, const QString& programFolder, QTextStream& out,
                QTextStream& err)
{
    std::optional<rateimport::Quarter> quarter;
    const bool withQuarter = arguments.size() == 3 && arguments[1] == QLatin1String("--quarter");
    if (withQuarter) {
        quarter = rateimport::parseQuarter(arguments[2]);
        if (!quarter) {
            err << QStringLiteral("--quarter : « %1 » n'est pas un trimestre (AAAAQn, par exemple 2026Q3)")
                       .arg(arguments[2])
                << '\n';
            return 2;
        }
    }
    if (arguments.size() != 1 && !withQuarter) {
        err << QStringLiteral("--import-rates demande un fichier CSV : code, taux, surtaxe [--quarter AAAAQn]") << '\n';
        return 2;
    }
    const auto records = readImportFile(arguments[0], err);
    if (!records)
        return 1;
    const auto connection = openExistingDatabase(database, err);
    if (!connection || !backupBeforeCommand(database, programFolder, QStringLiteral("import-rates"), out, err))
        return 1;
    try {
        const rateimport::Outcome outcome = rateimport::importRates(*connection, *records, quarter);
        if (!outcome.refusals.isEmpty())
            return refuseFile(err,
                              QStringLiteral("Aucun taux n'a été changé : le fichier %1 est refusé.").arg(arguments[0]),
                              outcome.refusals);
        if (outcome.read == 0)
            return nothingToImport(err, arguments[0]);
        for (const rateimport::RateChange& change : outcome.changes)
            out << QStringLiteral("%1 : taux %2 -> %3, surtaxe %4 -> %5")
                       .arg(change.code, rate(change.oldTax), store::csv::writeNumber(change.tax),
                            rate(change.oldSurtax), store::csv::writeNumber(change.surtax))
                << '\n';
        out << QStringLiteral("%1 juridiction(s) lue(s), %2 changée(s).").arg(outcome.read).arg(outcome.changes.size())
            << '\n';
        if (quarter)
            out << QStringLiteral("Taux du trimestre %1 : la table des états n'a pas changé.")
                       .arg(rateimport::quarterText(*quarter, false))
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
    return {QStringLiteral("--import-rates"), QStringLiteral("--import-rates FICHIER.csv [--quarter AAAAQn]"), importRates};
}
