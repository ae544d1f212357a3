#include "period/periodinput.h"
#include "period/postingreports.h"
#include "reference/recherches.h"
#include "report/reportcsv.h"
#include "shell/batchsupport.h"
#include "shell/postingcommands.h"

#include <QDir>
#include <QFileInfo>

namespace {

int exportPostings(const QStringList& arguments, const store::DbConfig& database, const QString&, QTextStream& out,
                   QTextStream& err)
{
    const QString usage = QStringLiteral("usage : --export-postings COMPAGNIE PERIODE_DEBUT PERIODE_FIN --csv FICHIER");
    QStringList positional;
    QString csv;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--csv") && i + 1 < arguments.size() && csv.isEmpty())
            csv = arguments[++i];
        else if (arguments[i].startsWith(QLatin1String("--")))
            positional << QString(); // makes the count wrong
        else
            positional << arguments[i];
    }
    if (positional.size() != 3 || csv.isEmpty()) {
        err << usage << '\n';
        return 2;
    }
    const QString company = positional[0].trimmed().toUpper();
    const int first = period::periodNumber(positional[1]);
    const int last = period::periodNumber(positional[2]);
    if (first == 0 || last == 0 || first > last) {
        err << QStringLiteral("Périodes « %1 » à « %2 » : six chiffres, l'année puis le mois, la première d'abord")
                   .arg(positional[1], positional[2])
            << '\n';
        return 2;
    }
    if (!database.isPostgres() && QFileInfo(csv).absoluteFilePath() == QFileInfo(database.path).absoluteFilePath()) {
        err << QStringLiteral("Le fichier %1 est la base de données; il n'est pas remplacé.")
                   .arg(QDir::toNativeSeparators(csv))
            << '\n';
        return 1;
    }
    const auto connection = openExistingDatabase(database, err);
    if (!connection)
        return 1;
    try {
        if (!nomCompagnie(*connection, company)) {
            err << QStringLiteral("La compagnie « %1 » n'existe pas.").arg(company) << '\n';
            return 1;
        }
        const store::report::Result lines = period::postedLinesOfPeriods(*connection, company, first, last);
        if (lines.detail.rows.empty()) {
            err << QStringLiteral("Aucune ligne postée pour %1, périodes %2 à %3.").arg(company).arg(first).arg(last)
                << '\n';
            return 1;
        }
        if (!store::report::writeCsv(lines, csv)) {
            err << QStringLiteral("Le fichier %1 n'a pu être écrit.").arg(QDir::toNativeSeparators(csv)) << '\n';
            return 1;
        }
        out << QStringLiteral("%1 ligne(s) postée(s) de %2, périodes %3 à %4, écrites dans %5")
                   .arg(lines.detail.rows.size())
                   .arg(company)
                   .arg(first)
                   .arg(last)
                   .arg(QDir::toNativeSeparators(csv))
            << '\n';
        return 0;
    } catch (const store::Error& e) {
        err << e.text() << '\n';
        return 1;
    }
}

} // namespace

BatchCommand exportPostingsCommand()
{
    return {QStringLiteral("--export-postings"),
            QStringLiteral("--export-postings COMPAGNIE PERIODE_DEBUT PERIODE_FIN --csv FICHIER"), exportPostings};
}
