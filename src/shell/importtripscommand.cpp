/*
 * Builds the --import-trips batch command. It checks that the CSV is readable before entering
 * runBatch, then hands the file, the company, today's date, a progress callback and a backup
 * callback to tripsheets::importTripSheetFile. It reports a refused file, refused rows or an empty
 * file, and otherwise reports each trip sheet whose requested number was taken or changed,
 * followed by a summary.
 */
#include "shell/importtripscommand.h"

#include "shell/batchsupport.h"
#include "store/csv.h"
#include "tripsheets/tripimport.h"

#include <QDate>

namespace {

int importTrips(const ArgumentValues& values, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    QTextStream& err = environment.err;
    const QString file = values.positional(0);
    const QString company = values.value(QStringLiteral("--company"));
    store::Bilingual unreadable;
    // An unreadable file is reported on err in the user's language and refused with kRefused
    // before runBatch is entered.
    if (!store::csv::isReadableFile(file, &unreadable)) {
        err << unreadable.in(english) << '\n';
        return kRefused;
    }
    return runBatch(environment, {false, batchtext::kNothingSaved}, [&](BatchContext& batch) {
        // Progress goes to the batch's error stream, so standard output keeps only the report
        // lines.
        TerminalProgress progress(batch.err(), environment.terminal, batchtext::kImportProgress, english);
        const tripsheets::ImportResult result = tripsheets::importTripSheetFile(
            batch.connection, file, company, QDate::currentDate(),
            [&progress](qint64 done, qint64 total) { progress.report(done, total); },
            [&environment] { return backupBeforeCommand(environment, QStringLiteral("import-trips")); });
        if (result.stopped)
            return kRefused;
        // A refusal of the whole file is printed as it stands; refusals of single rows go through
        // refuseFile with the count of refused rows.
        if (!result.fileRefused.isEmpty()) {
            err << result.fileRefused.in(english) << '\n';
            return kRefused;
        }
        if (!result.refusals.isEmpty())
            return refuseFile(environment, batchtext::tripFileRefused(result.refusedRows, file), result.refusals);
        if (result.lines == 0)
            return nothingToImport(environment, file);
        // A reused number prints numberTaken; otherwise a non-zero requested number that differs
        // from the one given prints numberChanged, and a numberAsked of 0 prints nothing.
        for (const tripsheets::ImportedTripSheet& e : result.tripSheets)
            if (e.numberReused)
                batch.out() << batchtext::numberTaken(e.company, e.number).in(english) << '\n';
            else if (e.numberAsked != 0 && e.numberAsked != e.number)
                batch.out() << batchtext::numberChanged(e.company, e.numberAsked, e.number).in(english) << '\n';
        // The summary gives the lines imported and the number of trip sheets.
        batch.out() << batchtext::tripsImported(result.lines, qint64(result.tripSheets.size())).in(english) << '\n';
        return 0;
    });
}

} // namespace

// --company takes a Code value; the last entry points the help text to docs/import-trips.md in
// both languages.
BatchCommand importTripsCommand()
{
    return {QStringLiteral("--import-trips"),
            {{{{QStringLiteral("FICHIER.csv"), QStringLiteral("FILE.csv")}}},
             {{QStringLiteral("--company"), {QStringLiteral("CODE"), QStringLiteral("CODE")}, ArgumentKind::Code}},
             {},
             {QStringLiteral("(voir docs/import-trips.md)"), QStringLiteral("(see docs/import-trips.md)")}},
            importTrips};
}
