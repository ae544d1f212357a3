#include "shell/gpstripscommand.h"

#include "gps/gpstrips.h"
#include "gps/texts.h"
#include "period/periodinput.h"
#include "shell/batchsupport.h"
#include "shell/terminalprogress.h"

namespace {

struct TripsArguments {
    QStringList files;
    gps::TripRequest request;
    QString period;
    std::optional<gps::OdometerUnit> odometerUnit;
};

// The arguments, or the exit code after saying what is wrong with them.
std::variant<TripsArguments, int> parse(const QStringList& arguments, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    TripsArguments parsed;
    const auto usage = [&]() {
        environment.err << batchtext::usageOf(gpsTripsCommand().usage).in(english) << '\n';
        return kWrongCommandLine;
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (!a.startsWith(QLatin1String("--"))) {
            parsed.files << a;
            continue;
        }
        if (i + 1 >= arguments.size())
            return usage();
        const QString& value = arguments[++i];
        if (a == QLatin1String("--company"))
            parsed.request.company = value.trimmed().toUpper();
        else if (a == QLatin1String("--period"))
            parsed.period = value;
        else if (a == QLatin1String("--driver"))
            parsed.request.driver = value;
        else if (a == QLatin1String("--unit"))
            parsed.request.unit = value.trimmed();
        else if (a == QLatin1String("--odometer-unit") &&
                 (value == QLatin1String("km") || value == QLatin1String("mi")))
            parsed.odometerUnit =
                value == QLatin1String("km") ? gps::OdometerUnit::Kilometres : gps::OdometerUnit::Miles;
        else if (a == QLatin1String("--odometer-unit")) {
            environment.err << batchtext::odometerUnitValue().in(english) << '\n';
            return kWrongCommandLine;
        } else {
            return usage();
        }
    }
    if (parsed.files.isEmpty() || parsed.request.company.isEmpty() || parsed.request.driver.trimmed().isEmpty())
        return usage();
    if (const QString error = periodArgumentError(parsed.period, english); !error.isEmpty()) {
        environment.err << error << '\n';
        return kWrongCommandLine;
    }
    parsed.request.period = period::periodNumber(parsed.period);
    parsed.request.today = environment.today;
    return parsed;
}

int gpsTrips(const QStringList& arguments, const BatchEnvironment& environment)
{
    auto parsedOrCode = parse(arguments, environment);
    if (const int* code = std::get_if<int>(&parsedOrCode))
        return *code;
    const TripsArguments& parsed = std::get<TripsArguments>(parsedOrCode);
    const bool english = environment.english;
    return runBatch(environment, {}, [&](BatchContext& batch) {
        if (!batch.companyExists(parsed.request.company))
            return kRefused;
        const gps::Fleet fleet = gps::loadFleet(batch.connection, parsed.request.company);
        gps::ReadOptions read;
        read.fleet = &fleet;
        read.odometerUnit = parsed.odometerUnit;
        read.unit = parsed.request.unit;
        const gps::PeriodSpan span = gps::periodSpan(parsed.request.period);
        read.fromMsecs = span.fromMsecs;
        read.toMsecs = span.toMsecs;
        gps::Tracks tracks;
        gps::Stays stays;
        {
            TerminalProgress progress(batch.err(), environment.terminal, batchtext::kGpsProgress, english);
            const qint64 files = parsed.files.size();
            for (int i = 0; i < parsed.files.size(); ++i) {
                read.progress = [&progress, i, files](qint64 done, qint64 total) {
                    progress.report(i * total + done, files * qMax<qint64>(total, 1) * 2);
                };
                gps::readTrackFile(parsed.files[i], read, tracks);
            }
            tracks.finish();
            gps::ComputeOptions compute;
            compute.pieces = stays.collector();
            compute.progress = [&progress](qint64 done, qint64 total) { progress.report(total + done, total * 2); };
            const gps::Result result = gps::computeDistances(gps::Boundaries::shipped(), tracks, compute);
            for (const QString& unit : result.reorderedUnits)
                batch.err() << gps::text::reordered(unit).in(english) << '\n';
        }
        const gps::TripPlan plan = gps::planTrips(batch.connection, parsed.request, stays, tracks.fileSpans());
        const std::vector<int> numbers = gps::createTrips(batch.connection, plan);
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

BatchCommand gpsTripsCommand()
{
    return {QStringLiteral("--gps-trips"),
            {QStringLiteral("--gps-trips FICHIER... --company CODE --period AAAAMM --driver NUMERO [--unit UNITE] "
                            "[--odometer-unit km|mi] (voir docs/gps.md)"),
             QStringLiteral("--gps-trips FILE... --company CODE --period YYYYMM --driver NUMBER [--unit UNIT] "
                            "[--odometer-unit km|mi] (see docs/gps.md)")},
            gpsTrips};
}
