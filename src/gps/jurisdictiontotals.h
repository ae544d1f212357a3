#pragma once

#include "gps/distance.h"

// Each unit's distance per jurisdiction over the whole run, for a summary:
// the days' rows added up, from the first entry to the last exit.
namespace gps {

// By unit, then jurisdiction in travel order (the first entry); the rows'
// dates are left invalid.
std::vector<DayRow> jurisdictionTotals(const Result& result);

} // namespace gps
