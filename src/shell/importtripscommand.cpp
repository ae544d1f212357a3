#include "shell/importtripscommand.h"

#include "shell/batchsupport.h"
#include "store/csv.h"
#include "tripsheets/importenveloppes.h"

#include <QDate>

namespace {

int importTrips(const ArgumentValues& values, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    QTextStream& err = environment.err;
    const QString file = values.positional(0);
    const QString company = values.value(QStringLiteral("--company"));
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
            {{{{QStringLiteral("FICHIER.csv"), QStringLiteral("FILE.csv")}}},
             {{QStringLiteral("--company"), {QStringLiteral("CODE"), QStringLiteral("CODE")}, ArgumentKind::Code}},
             {},
             {QStringLiteral("(voir docs/import-trips.md)"), QStringLiteral("(see docs/import-trips.md)")}},
            importTrips};
}
