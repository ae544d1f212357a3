/*
 * Turns each unit's pings into distance rows per unit, local day and jurisdiction, plus flag
 * events. computeDistances walks the units one at a time and hands each pair of consecutive pings
 * to a UnitRun. The run cuts the segment where it crosses a border, measures each piece on the
 * ellipsoid, shares the odometer change among the pieces and places them. Every run writes into
 * one map keyed by unit, Julian day and code, so the rows come out in that order. Pieces outside
 * every outline wait in the run until the next located piece arrives or finish() settles them, so
 * finish() must follow each unit's last segment.
 */
#include "gps/distance.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace gps {

namespace {

// Linear interpolation in degrees: t=0 gives a, t=1 gives b, and t=0.5 gives the midpoint of the
// coordinates, not of the geodesic.
LonLat between(LonLat a, LonLat b, double t) { return {a.lon + (b.lon - a.lon) * t, a.lat + (b.lat - a.lat) * t}; }

// The local date of an instant; the day's bounds are kept, since a unit's
// pings fall on the same day for hours on end.
class LocalDays {
public:
    QDate of(qint64 msecs)
    {
        // With the starting bounds of 1 and 0, every instant is either below 1 or at least 0, so
        // the first call always computes a day.
        if (msecs < m_start || msecs >= m_end) {
            m_date = QDateTime::fromMSecsSinceEpoch(msecs).date();
            m_start = QDateTime(m_date, QTime(0, 0)).toMSecsSinceEpoch();
            m_end = QDateTime(m_date.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
            if (msecs < m_start || msecs >= m_end) // a day that does not start at midnight
                m_start = m_end = msecs;
        }
        return m_date;
    }

private:
    // Start above end makes the cached range empty until the first call.
    qint64 m_start = 1;
    qint64 m_end = 0;
    QDate m_date;
};

using RowKey = std::tuple<QString, qint64, QString>;

class UnitRun {
public:
    UnitRun(const Boundaries& boundaries, const UnitTrack& track, const ComputeOptions& options, Result& result,
            std::map<RowKey, DayRow>& rows)
        : m_boundaries(boundaries), m_track(track), m_options(options), m_result(result), m_rows(rows)
    {
        // The odometer is used for the whole unit only when it has an odometer unit, at least one
        // ping and no ping without a reading; otherwise every piece falls back to GPS lengths.
        m_useOdometer = track.odometerUnit != OdometerUnit::None && track.pings > 0 && track.withoutOdometer == 0;
        // A device's odometer steps by a tenth of its unit.
        m_resolutionMetres = track.odometerUnit == OdometerUnit::Miles ? 160.9344 : 100;
    }

    void segment(const Ping& a, const Ping& b)
    {
        const LonLat from{a.lon, a.lat};
        const LonLat to{b.lon, b.lat};
        int flags = 0;
        const qint64 elapsed = b.msecs - a.msecs;
        // Pings exactly 600000 ms apart are not a gap; 600001 ms apart are.
        const bool gap = b.newTrack || elapsed > kGapMsecs;
        if (gap)
            flag(flags, Flag::Gap, b);

        m_bounds.clear();
        m_bounds.push_back(0);
        // Crossings are appended after 0 as fractions along the segment, so each bound is a t
        // between the two pings.
        m_boundaries.crossings(from, to, m_bounds);
        // Only a segment that meets no edge is sure to stay where it was.
        const bool metEdge = m_bounds.size() > 1;
        m_bounds.push_back(1);
        // A ping on a border meets it at 0 or 1: no piece of no length.
        m_bounds.erase(std::unique(m_bounds.begin(), m_bounds.end(), [](double x, double y) { return y - x < 1e-12; }),
                       m_bounds.end());
        // Keeps at least one piece, from 0 to 1, if merging left only a single bound.
        if (m_bounds.size() == 1)
            m_bounds.push_back(1);
        m_lengths.clear();
        double total = 0;
        for (std::size_t k = 1; k < m_bounds.size(); ++k) {
            // A bound that is not above the one before it gives a piece of zero length.
            const double metres = m_bounds[k] > m_bounds[k - 1] ? geodesicMetres(between(from, to, m_bounds[k - 1]),
                                                                                 between(from, to, m_bounds[k]))
                                                                : 0;
            m_lengths.push_back(metres);
            total += metres;
        }
        // Compares kilometres with the distance that 130 km/h allows over the elapsed hours. Ten
        // minutes (600000 ms) allow 21.67 km, so 25 km in that time is flagged. Zero or negative
        // elapsed time is never judged.
        if (elapsed > 0 && total / 1000 > kSpeedLimitKmh * double(elapsed) / 3'600'000)
            flag(flags, Flag::Speed, b);

        qint64 odometer = kNoOdometer;
        if (m_useOdometer) {
            // The change is in micrometres, as the division by 1e6 to metres in judgeStretch
            // shows.
            odometer = b.odometer - a.odometer;
            if (odometer < 0) {
                flag(flags, Flag::OdometerBackwards, b);
                odometer = kNoOdometer;
                // A backwards step leaves the segment with no odometer share and restarts the
                // stretch, so the bad step does not count in the next judgement.
                m_stretchGps = 0;
                m_stretchOdometer = 0;
            } else if (gap) {
                // After a gap the odometer change is still shared out, but the stretch restarts
                // instead of mixing unseen driving into the comparison.
                m_stretchGps = 0;
                m_stretchOdometer = 0;
            } else {
                judgeStretch(total, odometer, flags, b);
            }
        }

        double cumulative = 0;
        qint64 shared = 0;
        for (std::size_t k = 0; k < m_lengths.size(); ++k) {
            const double t0 = m_bounds[k];
            const double t1 = m_bounds[k + 1];
            Piece piece;
            piece.unit = m_track.unit;
            // Times are interpolated by the same fraction as the positions and rounded to the
            // millisecond.
            piece.fromMsecs = a.msecs + qint64(std::llround(double(elapsed) * t0));
            piece.toMsecs = a.msecs + qint64(std::llround(double(elapsed) * t1));
            piece.from = between(from, to, t0);
            piece.to = between(from, to, t1);
            piece.gpsMetres = m_lengths[k];
            piece.flags = flags;
            if (odometer != kNoOdometer) {
                // Shares by the cumulated length, so they add up to the change exactly.
                cumulative += m_lengths[k];
                const bool last = k + 1 == m_lengths.size();
                // Example: a change of 3,000,000 µm over pieces of 100 m and 200 m gives upTo
                // 1,000,000 after the first piece and exactly 3,000,000 after the last, so the
                // shares are 1,000,000 and 2,000,000. With zero total length, the first piece
                // takes the whole change and the rest get zero.
                const qint64 upTo = last || total <= 0
                                        ? odometer
                                        : qint64(std::llround(static_cast<long double>(odometer) * cumulative / total));
                piece.odometerFrom = a.odometer + shared;
                piece.odometerMicrometres = upTo - shared;
                shared = upTo;
            }
            // m_current carries across segments, so a segment that meets no edge inherits the
            // jurisdiction found last. Only a segment that meets an edge, or the unit's first
            // segment, asks locate for each piece's midpoint.
            if (!metEdge && m_located) {
                piece.jurisdiction = m_current;
            } else {
                piece.jurisdiction = m_boundaries.locate(between(from, to, (t0 + t1) / 2));
                m_located = true;
                m_current = piece.jurisdiction;
            }
            place(std::move(piece));
        }
    }

    // Passing no jurisdiction sends pieces still waiting outside to their nearest jurisdiction,
    // since the both-sides rule cannot match.
    void finish() { settleOutside(kNoJurisdiction); }

private:
    // Sets the bit for the current segment's pieces and also records one event at the ping that
    // ends the segment.
    void flag(int& flags, Flag f, const Ping& at, const QString& jurisdiction = {})
    {
        flags |= int(f);
        m_result.flags.push_back({m_track.unit, f, at.msecs, {at.lon, at.lat}, jurisdiction});
    }

    // An odometer is judged over a kilometre or more: over a few hundred
    // metres its steps of a tenth look like disagreement.
    void judgeStretch(double gpsMetres, qint64 odometer, int& flags, const Ping& at)
    {
        m_stretchGps += gpsMetres;
        m_stretchOdometer += odometer;
        if (m_stretchGps < kStretchMetres)
            return;
        const double odometerMetres = double(m_stretchOdometer) / 1e6;
        // Example with kilometre units: GPS 1000 m against an odometer 850 m fails (below 1000 −
        // 100), 950 m passes, and 1400 m fails (above 1300 m).
        if (odometerMetres > kDisagreementRatio * m_stretchGps || odometerMetres < m_stretchGps - m_resolutionMetres)
            flag(flags, Flag::OdometerDisagrees, at);
        // Each judged stretch starts the next one from zero.
        m_stretchGps = 0;
        m_stretchOdometer = 0;
    }

    // Pieces with no jurisdiction wait in order; a located piece first settles them, so add sees
    // every piece in time order.
    void place(Piece piece)
    {
        if (piece.jurisdiction == kNoJurisdiction) {
            m_outside.push_back(std::move(piece));
            return;
        }
        settleOutside(piece.jurisdiction);
        add(piece);
    }

    // Pieces outside every outline go to the jurisdiction on both sides of
    // the water, else to the nearest one.
    void settleOutside(int after)
    {
        if (m_outside.empty())
            return;
        for (std::size_t i = 0; i < m_outside.size(); ++i) {
            Piece& piece = m_outside[i];
            // The waiting pieces all go to the jurisdiction entered next only when it is also the
            // one left before them; otherwise each goes to the jurisdiction nearest its midpoint.
            piece.jurisdiction = m_lastInside != kNoJurisdiction && after == m_lastInside
                                     ? after
                                     : m_boundaries.nearest(between(piece.from, piece.to, 0.5));
            piece.flags |= int(Flag::Outside);
            // A run of waiting pieces records one Outside event, at its first piece, though every
            // piece carries the flag.
            if (i == 0)
                m_result.flags.push_back(
                    {m_track.unit, Flag::Outside, piece.fromMsecs, piece.from, m_boundaries.code(piece.jurisdiction)});
            add(piece);
        }
        m_outside.clear();
    }

    void add(Piece& piece)
    {
        const QString& code = m_boundaries.code(piece.jurisdiction);
        if (!m_boundaries.isIfta(piece.jurisdiction)) {
            piece.flags |= int(Flag::NotIfta);
            // A NotIfta event is recorded only on entering such a jurisdiction, not for each later
            // piece inside it.
            if (piece.jurisdiction != m_lastInside)
                m_result.flags.push_back({m_track.unit, Flag::NotIfta, piece.fromMsecs, piece.from, code});
        }
        m_lastInside = piece.jurisdiction;
        if (m_options.pieces)
            m_options.pieces(piece);
        // A piece is dated by its start, so a piece that spans local midnight counts wholly toward
        // the earlier day.
        const QDate date = m_days.of(piece.fromMsecs);
        auto [it, added] = m_rows.try_emplace(RowKey{m_track.unit, date.toJulianDay(), code});
        DayRow& row = it->second;
        const bool byOdometer = piece.odometerMicrometres != kNoOdometer;
        // The first piece of a row sets its entry time and odometer start; later pieces only
        // extend the row.
        if (added) {
            row.unit = m_track.unit;
            row.date = date;
            row.jurisdiction = code;
            row.enteredMsecs = piece.fromMsecs;
            row.odometerUnit = m_track.odometerUnit;
            row.fromOdometer = m_useOdometer;
            row.odometerStart = piece.odometerFrom;
        }
        // Odometer shares are summed as given; GPS metres are turned into micrometres, rounded for
        // each piece.
        row.micrometres += byOdometer ? piece.odometerMicrometres : qint64(std::llround(piece.gpsMetres * 1e6));
        row.leftMsecs = piece.toMsecs;
        if (byOdometer)
            row.odometerEnd = piece.odometerFrom + piece.odometerMicrometres;
        // A row stays fromOdometer only while every piece added to it carried an odometer share.
        row.fromOdometer = row.fromOdometer && byOdometer;
        row.flags |= piece.flags;
    }

    const Boundaries& m_boundaries;
    const UnitTrack& m_track;
    const ComputeOptions& m_options;
    Result& m_result;
    std::map<RowKey, DayRow>& m_rows;
    bool m_useOdometer = false;
    double m_resolutionMetres = 100;
    // Scratch space, cleared at the start of each segment.
    std::vector<double> m_bounds;
    std::vector<double> m_lengths;
    // Whether m_current holds a located jurisdiction yet.
    bool m_located = false;
    int m_current = kNoJurisdiction;
    // The jurisdiction of the last piece given to add. It drives both the NotIfta transition and
    // the both-sides rule for outside pieces.
    int m_lastInside = kNoJurisdiction;
    std::vector<Piece> m_outside;
    // The running stretch for judgeStretch, in GPS metres and odometer micrometres.
    double m_stretchGps = 0;
    qint64 m_stretchOdometer = 0;
    LocalDays m_days;
};

} // namespace

QString flagWords(int flags)
{
    // Word i names bit 1<<i, following the Flag values 1 to 32 in order; flags 5 gives
    // "gap;odometer-disagrees".
    static const char* const words[kFlagCount] = {"gap",     "speed",   "odometer-disagrees", "odometer-backwards",
                                                  "outside", "non-ifta"};
    QStringList out;
    for (int i = 0; i < kFlagCount; ++i)
        if (flags & (1 << i))
            out << QLatin1String(words[i]);
    return out.join(QLatin1Char(';'));
}

// With nine decimal places, micrometres read as kilometres (1e9 µm to the km), then are rounded to
// the thousandth.
store::Decimal kilometres(qint64 micrometres) { return store::roundThousandths(store::Decimal(micrometres, 9)); }

store::Decimal DayRow::km() const { return kilometres(micrometres); }

store::Decimal DayRow::miles() const
{
    // Divides micrometres by 1,609,344,000, the micrometres in a mile, to the thousandth.
    return *store::roundThousandths(store::Decimal(micrometres, 0), store::Decimal(1'609'344'000, 0));
}

store::Decimal odometerReading(qint64 micrometres, OdometerUnit unit)
{
    // micrometresPerThousandth times 1000 gives the micrometres in one of the odometer's units;
    // the quotient keeps one decimal, with halves rounded away from zero.
    return *store::Decimal::divide(store::Decimal(micrometres, 0),
                                   store::Decimal(micrometresPerThousandth(unit) * 1000, 0), 1,
                                   store::Rounding::HalfAwayFromZero);
}

Result computeDistances(const Boundaries& boundaries, const Tracks& tracks, const ComputeOptions& options)
{
    Result result;
    std::map<RowKey, DayRow> rows;
    // done counts segments, which is one fewer than the pings for each unit.
    const qint64 total = tracks.pingCount();
    qint64 done = 0;
    for (const auto& [code, track] : tracks.units()) {
        if (track.reordered)
            result.reorderedUnits << code;
        // One run per unit keeps that unit's state (current jurisdiction, waiting pieces, stretch,
        // cached day) out of the next unit, while the rows map is shared.
        UnitRun run(boundaries, track, options, result, rows);
        std::optional<Ping> previous;
        tracks.forEachPing(track, [&](const Ping& ping) {
            if (previous) {
                run.segment(*previous, ping);
                // Reports every 65536 segments, when the low sixteen bits of the count are zero.
                if (options.progress && (++done & 0xFFFF) == 0)
                    options.progress(done, total);
            }
            previous = ping;
        });
        // Settles any pieces still waiting outside at the unit's end.
        run.finish();
    }
    result.rows.reserve(rows.size());
    // The map's key order gives the rows by unit, then Julian day, then code.
    for (auto& [key, row] : rows)
        result.rows.push_back(std::move(row));
    return result;
}

} // namespace gps
