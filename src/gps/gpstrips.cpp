/*
 * Turns the engine's pieces into trip sheets. Stays, installed as the run's pieces callback
 * through collector(), groups each unit's pieces, which arrive in time order, into consecutive
 * stays by jurisdiction. planTrips checks each unit against the company's fleet and the lookups,
 * derives whole-unit odometer lines and lists the track files to record. createTrips verifies
 * every line again, numbers the sheets, writes their lines and records the tracks in gps_tracks
 * inside one transaction, and keptTracks reads those records back. Every failure is thrown as a
 * bilingual store::Refusal.
 */
#include "gps/gpstrips.h"

#include "gps/gpscsv.h"
#include "gps/texts.h"
#include "store/schema.h"
#include "tripsheets/calculs.h"
#include "tripsheets/enveloppes.h"
#include "tripsheets/lignes.h"
#include "tripsheets/verificationligne.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace gps {

namespace {

// Throws the message in both languages; callers rely on it never returning.
[[noreturn]] void refuse(const store::Bilingual& why) { throw store::Refusal(why.french, why.english); }

qint64 utcMsecs(const QString& text) { return QDateTime::fromString(text, Qt::ISODateWithMs).toMSecsSinceEpoch(); }

// The SHA-256 of the file's contents in hexadecimal; a file that cannot be opened or read is
// refused, naming it.
QString checksumOf(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        refuse(text::cannotOpen(path, file.errorString()));
    return QString::fromLatin1(hash.result().toHex());
}

// Micrometres in one whole unit of the odometer: "M" is miles, "K", "D" and
// anything else kilometres, as the register counts them.
qint64 micrometresPerWhole(const QString& odometerUnit)
{
    return odometerUnit == QLatin1String("M") ? 1'609'344'000 : 1'000'000'000;
}

// Half a unit and above counts as the next one.
qint64 wholeUnits(qint64 micrometres, qint64 perWhole) { return (micrometres + perWhole / 2) / perWhole; }

// The fourth field is left empty; the company is trimmed and upper-cased and the period is written
// as its number.
tripsheets::EnteteSaisie headerOf(const TripRequest& request, const QString& unit)
{
    return {request.company.trimmed().toUpper(),
            unit,
            request.driver.trimmed(),
            QString(),
            tripsheets::ecrireDateSaisie(request.today),
            QString::number(request.period)};
}

// A track kept already whose unit and time meet one of `tracks`, as a refusal.
void refuseKeptAlready(store::Connection& connection, const std::vector<KeptTrack>& tracks)
{
    // Two spans meet when the kept one starts no later than this one ends and ends no later than
    // this one starts: a kept 10:00–12:00 against a new 11:00–13:00 is refused, and so is one that
    // only touches an end. The earliest kept track that meets is the one named.
    for (const KeptTrack& track : tracks) {
        QSqlQuery q = connection.exec(
            QStringLiteral("SELECT sheet, file_name FROM gps_tracks WHERE unit = ? AND first_time <= ? AND "
                           "last_time >= ? ORDER BY first_time"),
            {track.unit, utcTime(track.lastMsecs), utcTime(track.firstMsecs)});
        if (q.next())
            refuse(text::trackAlreadyIn(track.file, track.unit, q.value(0).toInt(), q.value(1).toString()));
    }
}

tripsheets::LigneSaisie lineInput(const TripLine& line)
{
    // The distance field is end − start of the already rounded readings, so it is always a whole
    // number.
    return {store::lineTypeCode(store::LineType::Distance),
            QString(),
            QString(),
            line.jurisdiction,
            QString(),
            line.date.toString(Qt::ISODate),
            QString::number(line.start),
            QString::number(line.end),
            QString::number(line.end - line.start)};
}

// The lines of one unit: each stay's ends on the odometer, rounded as a
// running total from the first reading, so the lines' distances add up to
// the rounded total exactly.
std::vector<TripLine> linesOf(const std::vector<Stays::Stay>& stays, bool fromOdometer, qint64 startMicrometres,
                              qint64 perWhole)
{
    // With a start of 1000.4 km and stays of 300.6 and 200.6 km, the lines are 1000–1301 and
    // 1301–1501: 301 + 200 = 501, the rounded total, where rounding each stay alone would give 301
    // + 201 = 502.
    const qint64 start = wholeUnits(startMicrometres, perWhole);
    std::vector<TripLine> lines;
    lines.reserve(stays.size());
    qint64 run = 0;
    for (const Stays::Stay& stay : stays) {
        TripLine line;
        line.jurisdiction = stay.jurisdiction;
        line.start = start + wholeUnits(run, perWhole);
        // On the odometer a stay counts its reading difference, otherwise its summed GPS distance.
        run += fromOdometer ? stay.odometerTo - stay.odometerFrom : stay.gpsMicrometres;
        line.end = start + wholeUnits(run, perWhole);
        // The line's date is the day of entering the stay, in local time.
        line.date = QDateTime::fromMSecsSinceEpoch(stay.fromMsecs).date();
        line.enteredMsecs = stay.fromMsecs;
        line.leftMsecs = stay.toMsecs;
        line.flags = stay.flags;
        lines.push_back(line);
    }
    return lines;
}

} // namespace

// period / 100 is the year and period % 100 the month; a month of 0 or 13 makes the date invalid
// and is refused, and the range limits the year to four digits. The span runs from local midnight
// on the first of the month to local midnight on the first of the next, the end excluded.
PeriodSpan periodSpan(int period)
{
    const QDate first(period / 100, period % 100, 1);
    if (period < 100001 || period > 999912 || !first.isValid())
        refuse(text::periodNotMonth(period));
    return {QDateTime(first, QTime(0, 0)).toMSecsSinceEpoch(),
            QDateTime(first.addMonths(1), QTime(0, 0)).toMSecsSinceEpoch()};
}

void Stays::add(const Piece& piece)
{
    // Creates the unit's list on its first piece.
    std::vector<Stay>& stays = m_units[piece.unit];
    const QString& code = m_boundaries.code(piece.jurisdiction);
    const bool measured = piece.odometerMicrometres != kNoOdometer;
    // A new stay begins whenever the jurisdiction changes, so leaving and coming back makes two
    // stays in the same jurisdiction.
    if (stays.empty() || stays.back().jurisdiction != code) {
        Stay stay;
        stay.jurisdiction = code;
        stay.fromMsecs = piece.fromMsecs;
        stay.odometerFrom = stay.odometerTo = measured ? piece.odometerFrom : kNoOdometer;
        stays.push_back(stay);
    }
    Stay& stay = stays.back();
    stay.toMsecs = piece.toMsecs;
    // Metres to whole micrometres, rounded to nearest, so sums of many pieces add exactly.
    stay.gpsMicrometres += qint64(std::llround(piece.gpsMetres * 1e6));
    // A stay carries every flag raised by any of its pieces.
    stay.flags |= piece.flags;
    // A stay is on the odometer only when every piece of it is.
    if (!measured)
        stay.odometerFrom = stay.odometerTo = kNoOdometer;
    else if (stay.odometerFrom != kNoOdometer)
        stay.odometerTo = piece.odometerFrom + piece.odometerMicrometres;
}

// The callback holds this object's address, so the Stays must outlive every call to it.
std::function<void(const Piece&)> Stays::collector()
{
    return [this](const Piece& piece) { add(piece); };
}

int TripPlan::lineCount() const
{
    int n = 0;
    for (const TripSheetPlan& sheet : sheets)
        n += int(sheet.lines.size());
    return n;
}

TripPlan planTrips(store::Connection& connection, const TripRequest& request, const Stays& stays,
                   const std::vector<FileSpan>& spans)
{
    // Called only to refuse a bad period before anything is read from the database.
    periodSpan(request.period);
    TripPlan plan{request, {}};
    plan.request.company = request.company.trimmed().toUpper();
    tripsheets::Lookups lookups(connection);
    const Fleet fleet = loadFleet(connection, plan.request.company);
    QHash<QString, QString> checksums;
    // When the request names a unit, every other unit is skipped.
    for (const auto& [unit, unitStays] : stays.units()) {
        if (unitStays.empty() || (!request.unit.trimmed().isEmpty() && unit != request.unit.trimmed()))
            continue;
        tripsheets::verifierEntete(headerOf(plan.request, unit), lookups, true);
        if (!fleet.contains(unit))
            refuse(text::unitNotInCompany(unit, plan.request.company));
        // A unit needs fewer stays than a sheet's entry limit, since each stay becomes one line.
        if (unitStays.size() >= size_t(tripsheets::Lignes::kMaxEntrees))
            refuse(text::tooManyStays(unit, int(unitStays.size())));
        for (const Stays::Stay& stay : unitStays)
            if (!lookups.pays(stay.jurisdiction))
                refuse(text::jurisdictionMissing(stay.jurisdiction, !(stay.flags & int(Flag::NotIfta))));

        TripSheetPlan sheet;
        sheet.unit = unit;
        sheet.odometerUnit = lookups.equipement(unit)->unite;
        sheet.fromOdometer = std::all_of(unitStays.begin(), unitStays.end(),
                                         [](const Stays::Stay& s) { return s.odometerFrom != kNoOdometer; });
        const qint64 perWhole = micrometresPerWhole(sheet.odometerUnit);
        // The unit's last known reading, in micrometres of its own unit.
        const qint64 start = sheet.fromOdometer ? unitStays.front().odometerFrom
                                                : qint64(std::llround(lookups.odometreStocke(unit))) * perWhole;
        sheet.lines = linesOf(unitStays, sheet.fromOdometer, start, perWhole);

        QSet<QString> seen;
        for (const FileSpan& span : spans) {
            if (span.unit != unit)
                continue;
            // Checksums are cached across units, so a file spanning several units is hashed once.
            auto checksum = checksums.constFind(span.path);
            if (checksum == checksums.cend())
                checksum = checksums.insert(span.path, checksumOf(span.path));
            // The same file named twice is kept once.
            if (seen.contains(checksum.value()))
                continue;
            seen.insert(checksum.value());
            // Sheet 0 and an empty kept time are placeholders until createTrips records the track.
            sheet.tracks.push_back({plan.request.company,
                                    QFileInfo(span.path).fileName(),
                                    checksum.value(),
                                    unit,
                                    span.firstMsecs,
                                    span.lastMsecs,
                                    0,
                                    {}});
        }
        // Refused here already, so a plan that would clash is never shown for saving.
        refuseKeptAlready(connection, sheet.tracks);
        plan.sheets.push_back(std::move(sheet));
    }
    if (plan.sheets.empty())
        refuse(text::noPingInPeriod(request.period));
    return plan;
}

std::vector<int> createTrips(store::Connection& connection, const TripPlan& plan)
{
    tripsheets::PendingLines pending(connection);
    store::TransactionGuard transaction(connection);
    tripsheets::Lookups lookups(connection);
    std::vector<tripsheets::Entete> headers;
    std::vector<std::vector<tripsheets::LigneEnveloppe>> sheets;
    std::vector<tripsheets::NumberRequest> requests;
    for (const TripSheetPlan& sheet : plan.sheets) {
        // The headers are verified again at save time, against lookups read inside the
        // transaction.
        headers.push_back(tripsheets::verifierEntete(headerOf(plan.request, sheet.unit), lookups, true));
        tripsheets::OdometreDepart odometer;
        std::vector<tripsheets::LigneEnveloppe>& lines = sheets.emplace_back();
        for (const TripLine& line : sheet.lines) {
            const int rank = int(lines.size());
            try {
                // rank counts from 0; the refusal names the line counting from 1.
                lines.push_back(tripsheets::verifierLigne(lineInput(line), headers.back(), lookups, odometer, rank));
            } catch (const store::Refusal& refusal) {
                refuse(text::lineRefused(sheet.unit, rank + 1, refusal.texts()));
            }
        }
        requests.push_back({headers.back().encomp, 0, false});
    }
    // Numbering serializes the company's saves, so a track brought in by two
    // programs at once is caught here by the second one.
    const std::vector<qint16> numbers = tripsheets::numberTripSheets(connection, requests);
    // Repeats the planning check after numbering, inside the same transaction.
    for (const TripSheetPlan& sheet : plan.sheets)
        refuseKeptAlready(connection, sheet.tracks);
    for (size_t i = 0; i < sheets.size(); ++i)
        for (const tripsheets::LigneEnveloppe& line : sheets[i])
            pending.add(i, line);
    // Each sheet's header gets its number by position, numbers[rank] matching plan.sheets[rank].
    pending.write(sheets.size(), [&](size_t rank) {
        tripsheets::Entete header = headers[rank];
        header.ennume = numbers[rank];
        return header;
    });
    // Every track recorded by this call shares one kept time.
    const QString keptAt = utcTime(QDateTime::currentMSecsSinceEpoch());
    for (size_t i = 0; i < plan.sheets.size(); ++i)
        for (const KeptTrack& track : plan.sheets[i].tracks)
            connection.exec(QStringLiteral("INSERT INTO gps_tracks (company, file_name, checksum, unit, first_time, "
                                           "last_time, sheet, kept_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                            {track.company, track.file, track.checksum, track.unit, utcTime(track.firstMsecs),
                             utcTime(track.lastMsecs), int(numbers[i]), keptAt});
    // Commits only after the lines and every track row are written; a refusal above leaves before
    // this line.
    transaction.commit();
    return {numbers.begin(), numbers.end()};
}

std::vector<KeptTrack> keptTracks(store::Connection& connection, const QString& company)
{
    // An empty company lists the tracks of every company.
    const QString code = company.trimmed().toUpper();
    QSqlQuery q =
        connection.exec(QStringLiteral("SELECT company, file_name, checksum, unit, first_time, last_time, "
                                       "sheet, kept_at FROM gps_tracks %1 ORDER BY kept_at, %2")
                            .arg(code.isEmpty() ? QString() : QStringLiteral("WHERE company = ?"), store::kRowKey),
                        code.isEmpty() ? QVariantList{} : QVariantList{code});
    std::vector<KeptTrack> tracks;
    while (q.next())
        tracks.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                          utcMsecs(q.value(4).toString()), utcMsecs(q.value(5).toString()), q.value(6).toInt(),
                          QDateTime::fromString(q.value(7).toString(), Qt::ISODateWithMs)});
    return tracks;
}

} // namespace gps
