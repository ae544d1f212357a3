/*
 * Checks a GPS track reader given as a callback that takes options and fills Tracks, so the same
 * checks serve the CSV and GPX readers. It reads the input whole and checks every unit's pings.
 * Then it reads again over a window of time and checks that the window holds exactly the pings of
 * the whole reading that fall inside it. A refusal of the whole reading ends the check quietly,
 * but a refusal of the window fails.
 */
#include "gpssupport.h"

#include "fuzzsupport.h"
#include "store/error.h"

#include <algorithm>
#include <optional>

namespace fuzz {

namespace {

std::optional<gps::Tracks> readOrRefuse(const TrackReader& read, const gps::ReadOptions& options)
{
    gps::Tracks tracks;
    try {
        // A Refusal that gives its reason is an accepted outcome. Any other exception passes up to
        // the fuzzer.
        read(options, tracks);
    } catch (const store::Refusal& refusal) {
        check(!QString::fromUtf8(refusal.what()).isEmpty(), "a refusal without its reason");
        return std::nullopt;
    }
    // finish runs before any ping is read back.
    tracks.finish();
    return tracks;
}

bool samePing(const gps::Ping& a, const gps::Ping& b)
{
    return a.msecs == b.msecs && a.lat == b.lat && a.lon == b.lon && a.odometer == b.odometer && a.line == b.line;
}

// Fuzzed inputs are small: holding a unit's pings at once is fine here.
std::vector<gps::Ping> pingsOf(const gps::Tracks& tracks, const gps::UnitTrack& track)
{
    std::vector<gps::Ping> pings;
    tracks.forEachPing(track, [&](const gps::Ping& p) { pings.push_back(p); });
    return pings;
}

} // namespace

void checkTrackReader(const TrackReader& read, const gps::ReadOptions& options)
{
    const std::optional<gps::Tracks> all = readOrRefuse(read, options);
    if (!all)
        return;
    std::vector<qint64> times;
    for (const auto& [code, track] : all->units()) {
        check(code == track.unit, "a track filed under another unit", code);
        const std::vector<gps::Ping> pings = pingsOf(*all, track);
        for (std::size_t i = 0; i < pings.size(); ++i) {
            const gps::Ping& p = pings[i];
            // Strict order: two pings of a unit at the same millisecond fail.
            check(i == 0 || pings[i - 1].msecs < p.msecs, "pings not in strict time order", code);
            check(p.lat >= -90 && p.lat <= 90 && p.lon >= -180 && p.lon <= 180, "a position out of range");
            check(p.odometer == gps::kNoOdometer || p.odometer >= 0, "a negative odometer");
            check(p.line >= 1, "a ping without its line");
            times.push_back(p.msecs);
        }
    }
    if (times.empty())
        return; // every ping outside the caller's window
    std::sort(times.begin(), times.end());

    gps::ReadOptions window = options;
    // From the median time of all units' pings to the last, narrowed by the caller's own limits.
    // For times 100, 200, 300 and 400, the window runs from 300 to 400.
    window.fromMsecs = std::max(options.fromMsecs, times[times.size() / 2]);
    window.toMsecs = std::min(options.toMsecs, times.back());
    const std::optional<gps::Tracks> part = readOrRefuse(read, window);
    check(part.has_value(), "refused in a window of time, read whole");
    for (const auto& [code, track] : all->units()) {
        std::vector<gps::Ping> kept;
        for (const gps::Ping& p : pingsOf(*all, track))
            if (p.msecs >= window.fromMsecs && p.msecs < window.toMsecs)
                kept.push_back(p);
        const auto it = part->units().find(code);
        // A unit with no ping in the window may be absent from the partial reading, which counts
        // as no pings.
        const std::vector<gps::Ping> got =
            it == part->units().end() ? std::vector<gps::Ping>() : pingsOf(*part, it->second);
        // Given both ends, std::equal also requires the two lists to be the same length.
        check(std::equal(kept.begin(), kept.end(), got.begin(), got.end(), samePing),
              "a window of time read differs from the same window kept", code);
    }
}

} // namespace fuzz
