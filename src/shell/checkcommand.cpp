#include "shell/checkcommand.h"

#include "period/filingchecks.h"
#include "period/periodinput.h"
#include "reference/recherches.h"
#include "shell/batchsupport.h"

namespace {

// Exit code when the checks found something to look at before filing.
constexpr int kFindings = 3;

int check(const QStringList& arguments, const store::DbConfig& database, const QString&, QTextStream& out,
          QTextStream& err)
{
    if (arguments.size() != 3) {
        err << QStringLiteral("usage : --check COMPAGNIE PERIODE_DEBUT PERIODE_FIN (AAAAMM)") << '\n';
        return 2;
    }
    const QString company = arguments[0].trimmed().toUpper();
    const int first = period::periodNumber(arguments[1]);
    const int last = period::periodNumber(arguments[2]);
    if (first == 0 || last == 0) {
        err << QStringLiteral("Période « %1 » : six chiffres, l'année puis le mois (01 à 12)")
                   .arg(first == 0 ? arguments[1] : arguments[2])
            << '\n';
        return 2;
    }
    if (first > last) {
        err << QStringLiteral("La période de début %1 suit la période de fin %2").arg(first).arg(last) << '\n';
        return 2;
    }
    const auto connection = openExistingDatabase(database, err);
    if (!connection)
        return 1;
    try {
        if (!nomCompagnie(*connection, company)) {
            err << QStringLiteral("Compagnie %1 inconnue").arg(company) << '\n';
            return kRefused;
        }
        const std::vector<period::Finding> findings = period::checkBeforeFiling(*connection, company, first, last);
        if (findings.empty()) {
            out << QStringLiteral("%1, périodes %2 à %3 : aucune anomalie.").arg(company).arg(first).arg(last) << '\n';
            return 0;
        }
        for (const period::Finding& finding : findings)
            out << finding.french << '\n';
        out << QStringLiteral("-- %1, périodes %2 à %3 :").arg(company).arg(first).arg(last) << '\n'
            << period::findingsSummary(findings, false) << '\n';
        return kFindings;
    } catch (const store::Error& e) {
        err << e.text() << '\n';
        return 1;
    }
}

} // namespace

BatchCommand checkCommand()
{
    return {QStringLiteral("--check"), QStringLiteral("--check COMPAGNIE PERIODE_DEBUT PERIODE_FIN"), check};
}
