#pragma once

#include "report/report.h"

#include <vector>

namespace reference {

// The listings of the reference tables: states and provinces, equipment
// (summary, detailed), drivers (summary, detailed) and suppliers (summary,
// detailed, addresses).
const std::vector<store::report::Definition>& listingReports();

} // namespace reference
