#pragma once

#include "gps/tracks.h"

#include <functional>

// What both GPS track readers promise, whatever the file: a refusal with its
// reason, or pings in time order within range; and reading only a window of
// time gives the same pings as reading all and keeping that window.
namespace fuzz {

using TrackReader = std::function<void(const gps::ReadOptions&, gps::Tracks&)>;
void checkTrackReader(const TrackReader& read, const gps::ReadOptions& options);

} // namespace fuzz
