#include "shell/importtripscommand.h"

#include "shell/batchsupport.h"
#include "store/csv.h"
#include "tripsheets/importenveloppes.h"

#include <QDate>

namespace {

int importTrips(const QStringList& arguments, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    QTextStream& err = environment.err;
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
        err << batchtext::usageOf(importTripsCommand().usage).in(english) << '\n';
        return kWrongCommandLine;
    }
    QString unreadable;
    if (!store::csv::isReadableFile(file, &unreadable)) {
        err << unreadable << '\n';
        return kRefused;
    }
    return runBatch(environment, {false, batchtext::kNothingSaved}, [&](BatchContext& batch) {
        TerminalProgress progress(batch.err(), environment.terminal, batchtext::kImportProgress, english);
        const tripsheets::ResultatImport result = tripsheets::importerFichierEnveloppes(
            batch.connection, file, company, QDate::currentDate(),
            [&progress](qint64 done, qint64 total) { progress.report(done, total); },
            [&environment] { return backupBeforeCommand(environment, QStringLiteral("import-trips")); });
        if (result.arrete)
            return kRefused;
        if (!result.fichierRefuse.isEmpty()) {
            err << result.fichierRefuse << '\n';
            return kRefused;
        }
        if (!result.refus.isEmpty())
            return refuseFile(err, batchtext::tripFileRefused(result.lignesRefusees, file).in(english), result.refus);
        if (result.lignes == 0)
            return nothingToImport(environment, file);
        for (const tripsheets::EnveloppeImportee& e : result.enveloppes)
            if (e.numeroRepris)
                batch.out() << batchtext::numberTaken(e.compagnie, e.numero).in(english) << '\n';
            else if (e.numeroDemande != 0 && e.numeroDemande != e.numero)
                batch.out() << batchtext::numberChanged(e.compagnie, e.numeroDemande, e.numero).in(english) << '\n';
        batch.out() << batchtext::tripsImported(result.lignes, qint64(result.enveloppes.size())).in(english) << '\n';
        return 0;
    });
}

} // namespace

BatchCommand importTripsCommand()
{
    return {QStringLiteral("--import-trips"),
            {QStringLiteral("--import-trips FICHIER.csv [--company CODE] (voir docs/import-trips.md)"),
             QStringLiteral("--import-trips FILE.csv [--company CODE] (see docs/import-trips.md)")},
            importTrips};
}
