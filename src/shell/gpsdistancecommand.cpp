/*
 * Runs the --gps-distance batch command, which measures distance from GPS files. The arguments are
 * read and checked first, and the requested outputs are checked before the batch starts. Inside
 * the batch, the company's fleet is loaded, gps::runDistances reads the files with terminal
 * progress, and a per-piece callback feeds the segments CSV and the map while the run goes on.
 * Each requested output is then written in turn: day rows as CSV, the PDF report, the segments and
 * the map, followed by a summary line. The first output that fails to write ends the command as
 * refused.
 */
#include "shell/gpsdistancecommand.h"

#include "gps/gpscsv.h"
#include "gps/gpsmap.h"
#include "gps/gpsreport.h"
#include "gps/gpsrun.h"
#include "gps/texts.h"
#include "shell/batchsupport.h"
#include "shell/gpsarguments.h"

#include <QDateTime>

namespace {

// An empty string marks an output or option that was not given.
struct GpsArguments {
    QStringList files;
    QString company;
    gps::ReadOptions read;
    QString csv;
    QString pdf;
    QString segments;
    QString map;
};

// Case-insensitive, so a .PNG or .Pdf map file is accepted, and the same test later chooses the
// map's format.
bool isPng(const QString& file) { return file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive); }
bool isPdf(const QString& file) { return file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive); }

// A picture big enough to read a state's codes and a truck's turns.
constexpr QSize kMapPicture(1600, 1000);

// The local midnight that starts a day typed as yyyy-mm-dd.
std::optional<qint64> dayStart(const QString& text, int addDays)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // The length check keeps only the full ten-character yyyy-mm-dd form, whatever else the ISO
    // parser accepts.
    if (!date.isValid() || text.size() != 10)
        return std::nullopt;
    // Local time: a --to day is passed with addDays 1, so its bound is the midnight that starts
    // the next day, and every reading made during the day typed falls before it.
    return QDateTime(date.addDays(addDays), QTime(0, 0)).toMSecsSinceEpoch();
}

// The arguments read; refuses (WrongArguments) an odometer unit or a day
// that is not one.
GpsArguments readGpsArguments(const ArgumentValues& values)
{
    GpsArguments parsed;
    parsed.files = values.positionals;
    parsed.company = values.value(QStringLiteral("--company"));
    parsed.read.unit = values.value(QStringLiteral("--unit"));
    parsed.csv = values.value(QStringLiteral("--csv"));
    parsed.pdf = values.value(QStringLiteral("--pdf"));
    parsed.segments = values.value(QStringLiteral("--segments"));
    parsed.map = values.value(QStringLiteral("--map"));
    // A map file must end in .png or .pdf; any other name is refused before anything else is read.
    if (!parsed.map.isEmpty() && !isPng(parsed.map) && !isPdf(parsed.map))
        throw WrongArguments{batchtext::mapFormat(parsed.map)};
    parsed.read.odometerUnit = typedOdometerUnit(values);
    // --from is taken at the start of its own day and --to at the start of the day after; either
    // may be left out.
    for (const bool from : {true, false}) {
        const QString option = from ? QStringLiteral("--from") : QStringLiteral("--to");
        if (!values.has(option))
            continue;
        const std::optional<qint64> msecs = dayStart(values.value(option), from ? 0 : 1);
        if (!msecs)
            throw WrongArguments{batchtext::gpsDateMalformed(values.value(option))};
        (from ? parsed.read.fromMsecs : parsed.read.toMsecs) = *msecs;
    }
    return parsed;
}

int gpsDistance(const ArgumentValues& values, const BatchEnvironment& environment)
{
    GpsArguments parsed = readGpsArguments(values);
    const bool english = environment.english;
    const QStringList outputs = {parsed.csv, parsed.pdf, parsed.segments, parsed.map};
    // The outputs are checked together with the input files; a code returned here ends the command
    // before runBatch starts.
    if (const std::optional<int> refused = refuseOutputs(outputs, environment, parsed.files))
        return *refused;
    return runBatch(environment, {}, [&](BatchContext& batch) {
        // --company is optional for this command, but one given must exist.
        if (!parsed.company.isEmpty() && !batch.companyExists(parsed.company))
            return kRefused;
        const gps::Fleet fleet = gps::loadFleet(batch.connection, parsed.company);
        // The read options point at a fleet that lives only inside this lambda; they are used only
        // by the run below, within that lifetime.
        parsed.read.fleet = &fleet;
        {
            TerminalProgress progress(batch.err(), environment.terminal, batchtext::kGpsProgress, english);
            const gps::Boundaries& boundaries = gps::Boundaries::shipped();
            gps::SegmentsCsv segments;
            std::optional<gps::TrackMap> map;
            if (!parsed.map.isEmpty())
                map.emplace(boundaries);
            gps::RunOptions options;
            options.read = parsed.read;
            // The per-piece callback is installed only when the segments or the map want pieces,
            // and each piece goes to whichever of the two was asked for.
            if (!parsed.segments.isEmpty() || map)
                options.pieces = [&](const gps::Piece& piece) {
                    if (!parsed.segments.isEmpty())
                        segments.add(piece, boundaries);
                    if (map)
                        map->addPiece(piece);
                };
            options.progress = [&progress](qint64 done, qint64 total) { progress.report(done, total); };
            const gps::Run run = gps::runDistances(parsed.files, std::move(options));
            const gps::Result& result = run.result;
            // Units whose readings were put back in order are reported on the error stream, one
            // line each.
            for (const QString& unit : result.reorderedUnits)
                batch.err() << gps::text::reordered(unit).in(english) << '\n';
            // Outputs are written in a fixed order: CSV, PDF, segments, map; a failed write
            // returns at once, so the outputs after it are not written while those before it stay
            // on disk.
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
                // The flags come from the finished result, so they can reach the map only after
                // the run.
                map->setFlags(result.flags);
                const QByteArray bytes =
                    isPng(parsed.map) ? map->png(kMapPicture) : map->pdf(gps::text::kMapTitle.in(english));
                // A map that produced no bytes counts as a failed write.
                if (bytes.isEmpty() || !batch.writeFile(parsed.map, bytes))
                    return kRefused;
                batch.out() << batchtext::mapWritten(parsed.map).in(english) << '\n';
            }
            batch.out() << batchtext::gpsDone(run.units, run.pings, qsizetype(result.flags.size())).in(english) << '\n';
        }
        return 0;
    });
}

} // namespace

// The --gps-distance definition: any number of input files, then the options, where --company is
// read as a code and --from and --to as yyyy-mm-dd days. The four output options are listed once
// more after the options.
BatchCommand gpsDistanceCommand()
{
    const store::Bilingual file{QStringLiteral("F"), QStringLiteral("F")};
    const store::Bilingual day{QStringLiteral("AAAA-MM-JJ"), QStringLiteral("YYYY-MM-DD")};
    return {QStringLiteral("--gps-distance"),
            {{{.name = {QStringLiteral("FICHIER"), QStringLiteral("FILE")}, .repeated = true}},
             {{QStringLiteral("--company"), {QStringLiteral("CODE"), QStringLiteral("CODE")}, ArgumentKind::Code},
              {QStringLiteral("--unit"), {QStringLiteral("UNITE"), QStringLiteral("UNIT")}},
              odometerUnitOption(),
              {QStringLiteral("--pdf"), file},
              {QStringLiteral("--csv"), file},
              {QStringLiteral("--segments"), {QStringLiteral("F.csv"), QStringLiteral("F.csv")}},
              {QStringLiteral("--map"), {QStringLiteral("F.png|F.pdf"), QStringLiteral("F.png|F.pdf")}},
              {QStringLiteral("--from"), day},
              {QStringLiteral("--to"), day}},
             {QStringLiteral("--csv"), QStringLiteral("--pdf"), QStringLiteral("--segments"), QStringLiteral("--map")},
             {QStringLiteral("(voir docs/gps.md)"), QStringLiteral("(see docs/gps.md)")}},
            gpsDistance};
}
