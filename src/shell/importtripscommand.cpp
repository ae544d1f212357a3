#include "shell/importtripscommand.h"

#include "shell/batchsupport.h"
#include "store/csv.h"
#include "tripsheets/importenveloppes.h"

#include <QDate>

namespace {

int importTrips(const QStringList& arguments, const store::DbConfig& database, const QString& programFolder, QTextStream& out,
                QTextStream& err)
{
    QString file;
    QString company;
    bool understood = true;
    for (int i = 0; i < arguments.size() && understood; ++i) {
        if (arguments[i] == QLatin1String("--company") && i + 1 < arguments.size() && company.isEmpty())
            company = arguments[++i];
        else if (file.isEmpty() && !arguments[i].startsWith(QLatin1String("--")))
            file = arguments[i];
        else
            understood = false;
    }
    if (!understood || file.isEmpty()) {
        err << QStringLiteral("usage : --import-trips FICHIER.csv [--company CODE] (voir docs/import-trips.md)")
            << '\n';
        return 2;
    }
    QString unreadable;
    if (!store::csv::isReadableFile(file, &unreadable)) {
        err << unreadable << '\n';
        return 1;
    }
    const auto connection = openExistingDatabase(database, err);
    if (!connection || !backupBeforeCommand(database, programFolder, QStringLiteral("import-trips"), out, err))
        return 1;
    try {
        const tripsheets::ResultatImport result =
            tripsheets::importerFichierEnveloppes(*connection, file, company, QDate::currentDate());
        if (!result.fichierRefuse.isEmpty()) {
            err << result.fichierRefuse << '\n';
            return 1;
        }
        if (!result.refus.isEmpty())
            return refuseFile(err,
                              QStringLiteral("Rien n'a été enregistré : %1 ligne(s) du fichier %2 sont refusées.")
                                  .arg(result.lignesRefusees)
                                  .arg(file),
                              result.refus);
        if (result.lignes == 0)
            return nothingToImport(err, file);
        for (const tripsheets::EnveloppeImportee& e : result.enveloppes)
            if (e.numeroRepris)
                out << QStringLiteral("%1 : le numéro 32767 est pris, l'enveloppe est enregistrée sous le plus bas "
                                      "numéro libre, %2")
                           .arg(e.compagnie)
                           .arg(e.numero)
                    << '\n';
            else if (e.numeroDemande != 0 && e.numeroDemande != e.numero)
                out << QStringLiteral("%1 : l'enveloppe %2 existait déjà, enregistrée sous le numéro %3")
                           .arg(e.compagnie)
                           .arg(e.numeroDemande)
                           .arg(e.numero)
                    << '\n';
        out << QStringLiteral("%1 ligne(s) enregistrée(s) en %2 enveloppe(s).")
                   .arg(result.lignes)
                   .arg(result.enveloppes.size())
            << '\n';
        return 0;
    } catch (const store::Error& e) {
        err << QStringLiteral("Rien n'a été enregistré : %1").arg(e.text()) << '\n';
        return 1;
    }
}

} // namespace

BatchCommand importTripsCommand()
{
    return {QStringLiteral("--import-trips"), QStringLiteral("--import-trips FICHIER.csv [--company CODE]"),
            importTrips};
}
