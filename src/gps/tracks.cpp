#include "gps/tracks.h"

#include "gps/texts.h"
#include "store/database.h"
#include "store/error.h"

#include <QSqlQuery>
#include <QTemporaryFile>
#include <algorithm>
#include <chrono>
#include <type_traits>

namespace gps {

namespace {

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

qint64 micrometresPerThousandth(OdometerUnit unit)
{
    // A mile is 1609.344 m exactly.
    return unit == OdometerUnit::Miles ? 1'609'344 : 1'000'000;
}

Fleet loadFleet(store::Connection& connection, const QString& company)
{
    Fleet fleet;
    QSqlQuery q =
        company.isEmpty()
            ? connection.exec(QStringLiteral("SELECT eqcode, eqodom FROM equipt"))
            : connection.exec(QStringLiteral("SELECT eqcode, eqodom FROM equipt WHERE eqcomp = ?"), {company});
    while (q.next()) {
        const QString odometer = q.value(1).toString().trimmed().toUpper();
        fleet.insert(q.value(0).toString().trimmed(), odometer == QLatin1String("M")   ? OdometerUnit::Miles
                                                      : odometer == QLatin1String("D") ? OdometerUnit::None
                                                                                       : OdometerUnit::Kilometres);
    }
    return fleet;
}

OdometerUnit odometerUnitOf(const QString& unit, const ReadOptions& options, std::optional<OdometerUnit> header)
{
    if (options.odometerUnit)
        return *options.odometerUnit;
    if (header)
        return *header;
    return options.fleet ? options.fleet->value(unit, OdometerUnit::None) : OdometerUnit::None;
}

namespace {

// Pings held in memory, over every unit, before they go to the file.
constexpr qint64 kBufferedPings = 1 << 16;

static_assert(std::is_trivially_copyable_v<Ping>, "pings are kept as their bytes");

[[noreturn]] void cannotKeep(const QString& reason)
{
    const store::Bilingual why = text::cannotKeepPings(reason);
    throw store::Refusal(why.french, why.english);
}

} // namespace

Tracks::Tracks() = default;
Tracks::~Tracks() = default;
Tracks::Tracks(Tracks&&) noexcept = default;
Tracks& Tracks::operator=(Tracks&&) noexcept = default;

UnitTrack& Tracks::unit(const QString& code, OdometerUnit odometerUnit)
{
    UnitTrack& track = m_units[code];
    if (track.unit.isEmpty()) {
        track.unit = code;
        track.odometerUnit = odometerUnit;
    }
    return track;
}

void Tracks::add(UnitTrack& track, const Ping& ping)
{
    if (track.m_pending) {
        Ping& pending = *track.m_pending;
        if (ping.msecs == pending.msecs) {
            const bool newTrack = pending.newTrack || ping.newTrack;
            pending = ping;
            pending.newTrack = newTrack;
            return;
        }
        if (ping.msecs < pending.msecs)
            track.reordered = true;
        keep(track, pending);
    }
    track.m_pending = ping;
    if (track.fileSpan < 0 || std::size_t(track.fileSpan) < m_fileStart) {
        track.fileSpan = int(m_spans.size());
        m_spans.push_back({m_path, track.unit, ping.msecs, ping.msecs});
    }
    FileSpan& span = m_spans[std::size_t(track.fileSpan)];
    span.firstMsecs = std::min(span.firstMsecs, ping.msecs);
    span.lastMsecs = std::max(span.lastMsecs, ping.msecs);
}

void Tracks::keep(UnitTrack& track, const Ping& ping)
{
    ++track.pings;
    if (ping.odometer == kNoOdometer)
        ++track.withoutOdometer;
    track.m_buffer.push_back(ping);
    if (++m_buffered >= kBufferedPings)
        spill();
}

void Tracks::spill()
{
    for (auto& [code, track] : m_units) {
        write(track.m_blocks, track.m_buffer);
        track.m_buffer.clear();
        track.m_buffer.shrink_to_fit();
    }
    m_buffered = 0;
}

void Tracks::write(std::vector<std::pair<qint64, qint64>>& blocks, const std::vector<Ping>& pings)
{
    if (pings.empty())
        return;
    if (!m_file) {
        m_file = std::make_unique<QTemporaryFile>();
        if (!m_file->open())
            cannotKeep(m_file->errorString());
    }
    const qint64 offset = m_file->size();
    const qint64 bytes = qint64(pings.size() * sizeof(Ping));
    if (!m_file->seek(offset) || m_file->write(reinterpret_cast<const char*>(pings.data()), bytes) != bytes)
        cannotKeep(m_file->errorString());
    blocks.emplace_back(offset, qint64(pings.size()));
}

void Tracks::beginFile(const QString& path)
{
    m_path = path;
    m_fileStart = m_spans.size();
}

void Tracks::finish()
{
    for (auto& [code, track] : m_units) {
        if (track.m_pending) {
            keep(track, *track.m_pending);
            track.m_pending.reset();
        }
        if (!track.reordered)
            continue;
        std::vector<Ping> pings;
        pings.reserve(std::size_t(track.pings));
        forEachPing(track, [&pings](const Ping& p) { pings.push_back(p); });
        std::stable_sort(pings.begin(), pings.end(), [](const Ping& a, const Ping& b) { return a.msecs < b.msecs; });
        m_buffered -= qint64(track.m_buffer.size());
        track.m_buffer.clear();
        track.m_blocks.clear();
        track.pings = 0;
        track.withoutOdometer = 0;
        for (const Ping& p : pings)
            add(track, p);
        keep(track, *track.m_pending);
        track.m_pending.reset();
    }
}

qint64 Tracks::pingCount() const
{
    qint64 n = 0;
    for (const auto& [code, track] : m_units)
        n += track.pings;
    return n;
}

void Tracks::forEachPing(const UnitTrack& track, const std::function<void(const Ping&)>& visit) const
{
    std::vector<Ping> read;
    for (const auto& [offset, count] : track.m_blocks) {
        for (qint64 done = 0; done < count;) {
            const qint64 n = std::min(count - done, kBufferedPings);
            read.resize(std::size_t(n));
            const qint64 bytes = n * qint64(sizeof(Ping));
            if (!m_file->seek(offset + done * qint64(sizeof(Ping))) ||
                m_file->read(reinterpret_cast<char*>(read.data()), bytes) != bytes)
                cannotKeep(m_file->errorString());
            for (const Ping& p : read)
                visit(p);
            done += n;
        }
    }
    for (const Ping& p : track.m_buffer)
        visit(p);
}

std::optional<qint64> parseIsoTime(QByteArrayView text)
{
    // yyyy-mm-ddThh:mm[:ss[.fff]] then Z or ±hh[:mm]; a space may stand for the T.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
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
    if (at != text.size() || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                              std::chrono::day(unsigned(day))};
    if (!date.ok())
        return std::nullopt;
    const qint64 days = sys_days(date).time_since_epoch().count();
    return ((days * 24 + hour) * 60 + minute - offsetMinutes) * 60'000 + qint64(second) * 1000 + millis;
}

void readTrackFile(const QString& path, const ReadOptions& options, Tracks& tracks)
{
    if (path.endsWith(QLatin1String(".gpx"), Qt::CaseInsensitive))
        readGpxTrack(path, options, tracks);
    else
        readCsvTrack(path, options, tracks);
}

} // namespace gps
