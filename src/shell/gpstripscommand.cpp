/*
 * Runs the --gps-trips batch command, which turns GPS files into trip sheets for one driver and
 * one period. The company, period and driver are required; the period's span limits which readings
 * are read. During the run a stays collector receives every piece; the stays and the files' spans
 * then go to gps::planTrips, and gps::createTrips stores the sheets and returns their numbers. One
 * line is printed for each sheet created, then a total.
 */
#include "shell/gpstripscommand.h"

#include "gps/gpsrun.h"
#include "gps/gpstrips.h"
#include "gps/texts.h"
#include "period/periodinput.h"
#include "shell/batchsupport.h"
#include "shell/gpsarguments.h"
#include "shell/terminalprogress.h"

namespace {

// The period is kept both as typed and, inside the request, as the number period::periodNumber
// makes of it.
struct TripsArguments {
    QStringList files;
    gps::TripRequest request;
    QString period;
    std::optional<gps::OdometerUnit> odometerUnit;
};

// The arguments read; refuses (WrongArguments) an odometer unit that is not one.
TripsArguments readTripsArguments(const ArgumentValues& values, const BatchEnvironment& environment)
{
    TripsArguments parsed;
    parsed.files = values.positionals;
    parsed.request.company = values.value(QStringLiteral("--company"));
    parsed.request.driver = values.value(QStringLiteral("--driver"));
    parsed.request.unit = values.value(QStringLiteral("--unit"));
    parsed.odometerUnit = typedOdometerUnit(values);
    parsed.period = values.value(QStringLiteral("--period"));
    parsed.request.period = period::periodNumber(parsed.period);
    // The request is dated by the batch environment's today, not by the clock.
    parsed.request.today = environment.today;
    return parsed;
}

int gpsTrips(const ArgumentValues& values, const BatchEnvironment& environment)
{
    const TripsArguments parsed = readTripsArguments(values, environment);
    const bool english = environment.english;
    return runBatch(environment, {}, [&](BatchContext& batch) {
        // The company is required here, so it is always checked against the database.
        if (!batch.companyExists(parsed.request.company))
            return kRefused;
        const gps::Fleet fleet = gps::loadFleet(batch.connection, parsed.request.company);
        gps::ReadOptions read;
        read.fleet = &fleet;
        read.odometerUnit = parsed.odometerUnit;
        read.unit = parsed.request.unit;
        // The readings are limited to the span of the period asked for; this command takes no
        // separate from or to day.
        const gps::PeriodSpan span = gps::periodSpan(parsed.request.period);
        read.fromMsecs = span.fromMsecs;
        read.toMsecs = span.toMsecs;
        gps::Stays stays;
        std::vector<gps::FileSpan> spans;
        {
            TerminalProgress progress(batch.err(), environment.terminal, batchtext::kGpsProgress, english);
            gps::RunOptions options;
            options.read = read;
            options.pieces = stays.collector();
            options.progress = [&progress](qint64 done, qint64 total) { progress.report(done, total); };
            gps::Run run = gps::runDistances(parsed.files, std::move(options));
            for (const QString& unit : run.result.reorderedUnits)
                batch.err() << gps::text::reordered(unit).in(english) << '\n';
            // The spans are moved out because the run ends with this block.
            spans = std::move(run.spans);
        }
        const gps::TripPlan plan = gps::planTrips(batch.connection, parsed.request, stays, spans);
        const std::vector<int> numbers = gps::createTrips(batch.connection, plan);
        // numbers[i] is the sheet created from plan.sheets[i]; the loop relies on createTrips
        // returning numbers in the plan's order.
        for (size_t i = 0; i < numbers.size(); ++i)
            batch.out() << batchtext::gpsTripCreated(numbers[i], plan.sheets[i].unit,
                                                     qsizetype(plan.sheets[i].lines.size()))
                               .in(english)
                        << '\n';
        batch.out() << batchtext::gpsTripsDone(qsizetype(numbers.size()), plan.lineCount()).in(english) << '\n';
        return 0;
    });
}

} // namespace

// The --gps-trips definition: any number of input files, and --company (a code), --period (year
// and month) and --driver, all three required, with --unit and --odometer-unit optional.
BatchCommand gpsTripsCommand()
{
    const store::Bilingual code{QStringLiteral("CODE"), QStringLiteral("CODE")};
    return {QStringLiteral("--gps-trips"),
            {{{.name = {QStringLiteral("FICHIER"), QStringLiteral("FILE")}, .repeated = true}},
             {{.name = QStringLiteral("--company"), .values = code, .kind = ArgumentKind::Code, .required = true},
              {.name = QStringLiteral("--period"),
               .values = {QStringLiteral("AAAAMM"), QStringLiteral("YYYYMM")},
               .kind = ArgumentKind::Period,
               .required = true},
              {.name = QStringLiteral("--driver"),
               .values = {QStringLiteral("NUMERO"), QStringLiteral("NUMBER")},
               .required = true},
              {.name = QStringLiteral("--unit"), .values = {QStringLiteral("UNITE"), QStringLiteral("UNIT")}},
              odometerUnitOption()},
             {},
             {QStringLiteral("(voir docs/gps.md)"), QStringLiteral("(see docs/gps.md)")}},
            gpsTrips};
}
