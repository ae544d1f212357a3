/*
 * Gathers GPS pings per unit into a Tracks store and provides the shared pieces the CSV and GPX
 * readers use: each truck's odometer unit, from the equipment table or the reading options, and a
 * strict ISO 8601 time parser. A reader calls beginFile for each file, unit() to get or create a
 * unit's track, and add() for each ping, which also widens that unit's span for the current file.
 * finish() then sorts each unit's pings by time and collapses equal times. The spans vector and
 * each track's fileSpan index are shared state, and they are only right when the calls come in
 * that order.
 */
#include "gps/tracks.h"

#include "store/database.h"

#include <QSqlQuery>
#include <algorithm>
#include <chrono>

namespace gps {

namespace {

// Reads exactly count decimal digits starting at at into value, so "07" gives 7; it fails if the
// text ends early or any character is not a digit, and value may then be partly written.
bool digits(QByteArrayView text, qsizetype at, int count, int& value)
{
    if (at + count > text.size())
        return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

} // namespace

// A thousandth of a kilometre is one metre, 1,000,000 µm; a thousandth of a mile is 1.609344 m,
// 1,609,344 µm. Any unit other than Miles, None included, gets the kilometre figure.
qint64 micrometresPerThousandth(OdometerUnit unit)
{
    // A mile is 1609.344 m exactly.
    return unit == OdometerUnit::Miles ? 1'609'344 : 1'000'000;
}

// An empty company reads every unit in the table. The code is trimmed before it becomes the key,
// and a later row with the same code replaces the earlier one.
Fleet loadFleet(store::Connection& connection, const QString& company)
{
    Fleet fleet;
    QSqlQuery q =
        company.isEmpty()
            ? connection.exec(QStringLiteral("SELECT eqcode, eqodom FROM equipt"))
            : connection.exec(QStringLiteral("SELECT eqcode, eqodom FROM equipt WHERE eqcomp = ?"), {company});
    while (q.next()) {
        const QString odometer = q.value(1).toString().trimmed().toUpper();
        // "M" means miles and "D" no odometer; anything else, a blank included, is taken as
        // kilometres. Case and surrounding spaces are ignored.
        fleet.insert(q.value(0).toString().trimmed(), odometer == QLatin1String("M")   ? OdometerUnit::Miles
                                                      : odometer == QLatin1String("D") ? OdometerUnit::None
                                                                                       : OdometerUnit::Kilometres);
    }
    return fleet;
}

// With no fleet given, or a unit missing from it, the result is None.
OdometerUnit odometerUnitOf(const QString& unit, const ReadOptions& options, std::optional<OdometerUnit> header)
{
    if (options.odometerUnit)
        return *options.odometerUnit;
    if (header)
        return *header;
    return options.fleet ? options.fleet->value(unit, OdometerUnit::None) : OdometerUnit::None;
}

UnitTrack& Tracks::unit(const QString& code, OdometerUnit odometerUnit)
{
    // operator[] creates an empty track for an unknown code, and its empty unit name marks it as
    // new; the odometer unit passed on any later call for the same code is ignored, so the first
    // one stays.
    UnitTrack& track = m_units[code];
    if (track.unit.isEmpty()) {
        track.unit = code;
        track.odometerUnit = odometerUnit;
    }
    return track;
}

void Tracks::add(UnitTrack& track, const Ping& ping)
{
    // A ping earlier than the last one appended flags the track, so finish() sorts it; tracks read
    // in order skip the sort.
    if (!track.pings.empty() && ping.msecs < track.pings.back().msecs)
        track.reordered = true;
    track.pings.push_back(ping);
    // The track's span belongs to the current file only if its index is at or after m_fileStart.
    // An index from an earlier file, or -1 for none, opens a new span for this file. For example,
    // file A makes spans 0 and 1, beginFile(B) sets m_fileStart to 2, and a unit whose fileSpan is
    // 0 then gets span 2.
    if (track.fileSpan < 0 || std::size_t(track.fileSpan) < m_fileStart) {
        track.fileSpan = int(m_spans.size());
        m_spans.push_back({m_path, track.unit, ping.msecs, ping.msecs});
    }
    FileSpan& span = m_spans[std::size_t(track.fileSpan)];
    // Min and max are needed because pings within one file need not be in time order.
    span.firstMsecs = std::min(span.firstMsecs, ping.msecs);
    span.lastMsecs = std::max(span.lastMsecs, ping.msecs);
}

void Tracks::beginFile(const QString& path)
{
    m_path = path;
    // Spans made from here on belong to this file. This must run before the file's first add(), or
    // its pings widen the previous file's spans.
    m_fileStart = m_spans.size();
}

void Tracks::finish()
{
    for (auto& [code, track] : m_units) {
        std::vector<Ping>& pings = track.pings;
        // stable_sort keeps pings of equal time in the order they were read, which the loop below
        // relies on to let the last-read ping win.
        if (track.reordered)
            std::stable_sort(pings.begin(), pings.end(),
                             [](const Ping& a, const Ping& b) { return a.msecs < b.msecs; });
        // Of pings at the same time the one read last wins; a loss of signal
        // before any of them still counts.
        std::size_t kept = 0;
        // Compacts in place: kept counts the pings retained, and each ping either overwrites the
        // last kept one when their times are equal or is copied to the next free slot. Times 5, 5,
        // 7 with newTrack set on the first keep the second 5, with newTrack set, and then 7.
        for (std::size_t i = 0; i < pings.size(); ++i) {
            if (kept > 0 && pings[kept - 1].msecs == pings[i].msecs) {
                const bool newTrack = pings[kept - 1].newTrack || pings[i].newTrack;
                pings[kept - 1] = pings[i];
                pings[kept - 1].newTrack = newTrack;
            } else {
                pings[kept++] = pings[i];
            }
        }
        pings.resize(kept);
    }
}

qint64 Tracks::pingCount() const
{
    qint64 n = 0;
    for (const auto& [code, track] : m_units)
        n += qint64(track.pings.size());
    return n;
}

std::optional<qint64> parseIsoTime(QByteArrayView text)
{
    // yyyy-mm-ddThh:mm[:ss[.fff]] then Z or ±hh[:mm]; a space may stand for the T.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length check comes after the year, so that text[4] through text[15] exist before they
    // are read; sixteen characters with no zone still fail further down.
    if (!digits(text, 0, 4, year) || text.size() < 16 || text[4] != '-' || !digits(text, 5, 2, month) ||
        text[7] != '-' || !digits(text, 8, 2, day) || (text[10] != 'T' && text[10] != 't' && text[10] != ' ') ||
        !digits(text, 11, 2, hour) || text[13] != ':' || !digits(text, 14, 2, minute))
        return std::nullopt;
    qsizetype at = 16;
    if (at < text.size() && text[at] == ':') {
        if (!digits(text, at + 1, 2, second))
            return std::nullopt;
        at += 3;
    }
    qint64 millis = 0;
    // Any number of fraction digits is accepted, but only the first three count and fewer are
    // padded: ".5" gives 500 ms and ".12345" gives 123 ms. A point or comma with no digit after it
    // is refused.
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        int places = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++places)
            if (places < 3)
                millis = millis * 10 + (text[at] - '0');
        if (places == 0)
            return std::nullopt;
        for (; places < 3; ++places)
            millis *= 10;
    }
    qint64 offsetMinutes = 0;
    if (at < text.size() && (text[at] == 'Z' || text[at] == 'z')) {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at] == '-' ? -1 : 1;
        int oh = 0, om = 0;
        if (!digits(text, at + 1, 2, oh))
            return std::nullopt;
        at += 3;
        if (at < text.size() && text[at] == ':')
            ++at;
        if (at < text.size()) {
            if (!digits(text, at, 2, om))
                return std::nullopt;
            at += 2;
        }
        if (oh > 18 || om > 59)
            return std::nullopt;
        offsetMinutes = sign * (oh * 60 + om);
    } else {
        return std::nullopt; // a time without its zone means nothing certain
    }
    // Trailing text of any kind fails the parse. Hour, minute and second are range-checked here;
    // day and month go through the calendar check below, which also rejects a day that its month
    // lacks.
    if (at != text.size() || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                              std::chrono::day(unsigned(day))};
    if (!date.ok())
        return std::nullopt;
    // sys_days counts days from the Unix epoch, and the count is negative before it.
    const qint64 days = sys_days(date).time_since_epoch().count();
    // The offset is subtracted to reach UTC: 12:00 at +05:30 is 720 − 330 = 390 minutes, 06:30
    // UTC, and 12:00 at −05:00 becomes 17:00 UTC.
    return ((days * 24 + hour) * 60 + minute - offsetMinutes) * 60'000 + qint64(second) * 1000 + millis;
}

void readTrackFile(const QString& path, const ReadOptions& options, Tracks& tracks)
{
    // The match is on the ending only and ignores case, so "track.GPX" is read as GPX and a name
    // with no extension is read as CSV.
    if (path.endsWith(QLatin1String(".gpx"), Qt::CaseInsensitive))
        readGpxTrack(path, options, tracks);
    else
        readCsvTrack(path, options, tracks);
}

} // namespace gps
