#include "shell/importtripscommand.h"

#include "shell/batchsupport.h"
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
        err << batchtext::usageOf(english, importTripsCommand().usage) << '\n';
        return kWrongCommandLine;
    }
    const auto records = readImportFile(file, err);
    if (!records)
        return kRefused;
    return runBatch(environment, {false, batchtext::kNothingSaved}, [&](BatchContext& batch) {
        if (!backupBeforeCommand(environment, QStringLiteral("import-trips")))
            return kRefused;
        const tripsheets::ResultatImport result =
            tripsheets::importerEnveloppes(batch.connection, *records, company, QDate::currentDate());
        if (!result.refus.isEmpty())
            return refuseFile(err, batchtext::tripFileRefused(english, result.refus.size(), file), result.refus);
        if (result.lignes == 0)
            return nothingToImport(environment, file);
        for (const tripsheets::EnveloppeImportee& e : result.enveloppes)
            if (e.numeroRepris)
                batch.out() << batchtext::numberTaken(english, e.compagnie, e.numero) << '\n';
            else if (e.numeroDemande != 0 && e.numeroDemande != e.numero)
                batch.out() << batchtext::numberChanged(english, e.compagnie, e.numeroDemande, e.numero) << '\n';
        batch.out() << batchtext::tripsImported(english, result.lignes, qint64(result.enveloppes.size())) << '\n';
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
