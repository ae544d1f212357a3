#include "shell/importtripscommand.h"

#include "shell/batchsupport.h"
#include "store/csv.h"
#include "tripsheets/tripimport.h"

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
    store::Bilingual unreadable;
    if (!store::csv::isReadableFile(file, &unreadable)) {
        err << unreadable.in(english) << '\n';
        return kRefused;
    }
    return runBatch(environment, {false, batchtext::kNothingSaved}, [&](BatchContext& batch) {
        TerminalProgress progress(batch.err(), environment.terminal, batchtext::kImportProgress, english);
        const tripsheets::ImportResult result = tripsheets::importTripSheetFile(
            batch.connection, file, company, QDate::currentDate(),
            [&progress](qint64 done, qint64 total) { progress.report(done, total); },
            [&environment] { return backupBeforeCommand(environment, QStringLiteral("import-trips")); });
        if (result.stopped)
            return kRefused;
        if (!result.fileRefused.isEmpty()) {
            err << result.fileRefused.in(english) << '\n';
            return kRefused;
        }
        if (!result.refusals.isEmpty())
            return refuseFile(environment, batchtext::tripFileRefused(result.refusedRows, file), result.refusals);
        if (result.lines == 0)
            return nothingToImport(environment, file);
        for (const tripsheets::ImportedTripSheet& e : result.tripSheets)
            if (e.numberReused)
                batch.out() << batchtext::numberTaken(e.company, e.number).in(english) << '\n';
            else if (e.numberAsked != 0 && e.numberAsked != e.number)
                batch.out() << batchtext::numberChanged(e.company, e.numberAsked, e.number).in(english) << '\n';
        batch.out() << batchtext::tripsImported(result.lines, qint64(result.tripSheets.size())).in(english) << '\n';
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
