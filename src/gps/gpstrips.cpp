#include "gps/gpstrips.h"

namespace gps {

PeriodSpan periodSpan(int) { return {}; }

void Stays::add(const Piece&) {}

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

TripPlan planTrips(store::Connection&, const TripRequest& request, const Stays&, const std::vector<FileSpan>&)
{
    return {request, {}};
}

std::vector<int> createTrips(store::Connection&, const TripPlan&) { return {}; }

std::vector<KeptTrack> keptTracks(store::Connection&, const QString&) { return {}; }

} // namespace gps
