#include "shell/gpsdistancecommand.h"

#include "gps/distance.h"
#include "gps/gpscsv.h"
#include "gps/gpsmap.h"
#include "gps/gpsreport.h"
#include "gps/texts.h"
#include "shell/batchsupport.h"
#include "store/outputfile.h"

#include <QDateTime>

namespace {

struct GpsArguments {
    QStringList files;
    QString company;
    gps::ReadOptions read;
    QString csv;
    QString pdf;
    QString segments;
    QString map;
};

bool isPng(const QString& file) { return file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive); }
bool isPdf(const QString& file) { return file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive); }

// A picture big enough to read a state's codes and a truck's turns.
constexpr QSize kMapPicture(1600, 1000);

// The local midnight that starts a day typed as yyyy-mm-dd.
std::optional<qint64> dayStart(const QString& text, int addDays)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid() || text.size() != 10)
        return std::nullopt;
    return QDateTime(date.addDays(addDays), QTime(0, 0)).toMSecsSinceEpoch();
}

// The arguments, or the exit code after saying what is wrong with them.
std::variant<GpsArguments, int> parse(const QStringList& arguments, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    GpsArguments parsed;
    const auto usage = [&]() {
        environment.err << batchtext::usageOf(gpsDistanceCommand().usage).in(english) << '\n';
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
            parsed.company = value;
        else if (a == QLatin1String("--unit"))
            parsed.read.unit = value;
        else if (a == QLatin1String("--csv"))
            parsed.csv = value;
        else if (a == QLatin1String("--pdf"))
            parsed.pdf = value;
        else if (a == QLatin1String("--segments"))
            parsed.segments = value;
        else if (a == QLatin1String("--map")) {
            if (!isPng(value) && !isPdf(value)) {
                environment.err << batchtext::mapFormat(value).in(english) << '\n';
                return kWrongCommandLine;
            }
            parsed.map = value;
        }
        else if (a == QLatin1String("--odometer-unit")) {
            if (value == QLatin1String("km"))
                parsed.read.odometerUnit = gps::OdometerUnit::Kilometres;
            else if (value == QLatin1String("mi"))
                parsed.read.odometerUnit = gps::OdometerUnit::Miles;
            else {
                environment.err << batchtext::odometerUnitValue().in(english) << '\n';
                return kWrongCommandLine;
            }
        } else if (a == QLatin1String("--from") || a == QLatin1String("--to")) {
            const bool from = a == QLatin1String("--from");
            const std::optional<qint64> msecs = dayStart(value, from ? 0 : 1);
            if (!msecs) {
                environment.err << batchtext::gpsDateMalformed(value).in(english) << '\n';
                return kWrongCommandLine;
            }
            (from ? parsed.read.fromMsecs : parsed.read.toMsecs) = *msecs;
        } else {
            return usage();
        }
    }
    if (parsed.files.isEmpty())
        return usage();
    if (parsed.csv.isEmpty() && parsed.pdf.isEmpty() && parsed.segments.isEmpty() && parsed.map.isEmpty()) {
        environment.err << batchtext::gpsOutputNeeded().in(english) << '\n';
        return kWrongCommandLine;
    }
    return parsed;
}

int gpsDistance(const QStringList& arguments, const BatchEnvironment& environment)
{
    auto parsedOrCode = parse(arguments, environment);
    if (const int* code = std::get_if<int>(&parsedOrCode))
        return *code;
    GpsArguments& parsed = std::get<GpsArguments>(parsedOrCode);
    const bool english = environment.english;
    QStringList outputs = {parsed.csv, parsed.pdf, parsed.segments, parsed.map};
    outputs.removeAll(QString());
    if (const std::optional<int> refused = refuseOutputs(outputs, environment.database, environment.err))
        return *refused;
    for (const QString& output : outputs)
        for (const QString& file : parsed.files)
            if (store::resolvedPath(output) == store::resolvedPath(file)) {
                environment.err << batchtext::outputIsInput(output).in(english) << '\n';
                return kWrongCommandLine;
            }
    return runBatch(environment, {}, [&](BatchContext& batch) {
        if (!parsed.company.isEmpty() && !batch.companyExists(parsed.company))
            return kRefused;
        const gps::Fleet fleet = gps::loadFleet(batch.connection, parsed.company);
        parsed.read.fleet = &fleet;
        gps::Tracks tracks;
        {
            TerminalProgress progress(batch.err(), environment.terminal, batchtext::kGpsProgress, english);
            for (int i = 0; i < parsed.files.size(); ++i) {
                const qint64 files = parsed.files.size();
                parsed.read.progress = [&progress, i, files](qint64 done, qint64 total) {
                    progress.report(i * total + done, files * qMax<qint64>(total, 1) * 2);
                };
                gps::readTrackFile(parsed.files[i], parsed.read, tracks);
            }
            tracks.finish();
            const gps::Boundaries& boundaries = gps::Boundaries::shipped();
            gps::SegmentsCsv segments;
            std::optional<gps::TrackMap> map;
            if (!parsed.map.isEmpty())
                map.emplace(boundaries);
            gps::ComputeOptions compute;
            if (!parsed.segments.isEmpty() || map)
                compute.pieces = [&](const gps::Piece& piece) {
                    if (!parsed.segments.isEmpty())
                        segments.add(piece, boundaries);
                    if (map)
                        map->addPiece(piece);
                };
            compute.progress = [&progress](qint64 done, qint64 total) { progress.report(total + done, total * 2); };
            const gps::Result result = gps::computeDistances(boundaries, tracks, compute);
            for (const QString& unit : result.reorderedUnits)
                batch.err() << gps::text::reordered(unit).in(english) << '\n';
            if (!parsed.csv.isEmpty()) {
                if (!batch.writeFile(parsed.csv, gps::dayRowsCsv(result)))
                    return kRefused;
                batch.out() << batchtext::rowsWritten(QStringLiteral("--gps-distance"), qsizetype(result.rows.size()),
                                                      parsed.csv)
                                   .in(english)
                            << '\n';
            }
            if (!parsed.pdf.isEmpty()) {
                const store::report::Document report = gps::distanceReport(result, english);
                if (!batch.writePdf(report, parsed.pdf))
                    return kRefused;
                batch.out() << batchtext::pagesWritten(gps::text::kTitle.in(english), qsizetype(report.pages.size()),
                                                       parsed.pdf)
                                   .in(english)
                            << '\n';
            }
            if (!parsed.segments.isEmpty()) {
                if (!batch.writeFile(parsed.segments, segments.bytes()))
                    return kRefused;
                batch.out() << batchtext::rowsWritten(QStringLiteral("--segments"), qsizetype(segments.rows()),
                                                      parsed.segments)
                                   .in(english)
                            << '\n';
            }
            if (map) {
                map->setFlags(result.flags);
                const QByteArray bytes =
                    isPng(parsed.map) ? map->png(kMapPicture) : map->pdf(gps::text::kMapTitle.in(english));
                if (bytes.isEmpty() || !batch.writeFile(parsed.map, bytes))
                    return kRefused;
                batch.out() << batchtext::mapWritten(parsed.map).in(english) << '\n';
            }
            batch.out() << batchtext::gpsDone(qsizetype(tracks.units().size()), tracks.pingCount(),
                                              qsizetype(result.flags.size()))
                               .in(english)
                        << '\n';
        }
        return 0;
    });
}

} // namespace

BatchCommand gpsDistanceCommand()
{
    return {QStringLiteral("--gps-distance"),
            {QStringLiteral("--gps-distance FICHIER... [--company CODE] [--unit UNITE] [--odometer-unit km|mi] "
                            "[--pdf F] [--csv F] [--segments F.csv] [--map F.png|F.pdf] [--from AAAA-MM-JJ --to AAAA-MM-JJ] "
                            "(voir docs/gps.md)"),
             QStringLiteral("--gps-distance FILE... [--company CODE] [--unit UNIT] [--odometer-unit km|mi] "
                            "[--pdf F] [--csv F] [--segments F.csv] [--map F.png|F.pdf] [--from YYYY-MM-DD --to YYYY-MM-DD] "
                            "(see docs/gps.md)")},
            gpsDistance};
}
