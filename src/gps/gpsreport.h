#pragma once

#include "gps/distance.h"
#include "report/reportpages.h"

// The engine's result as a printed report: each unit's rows by day and
// jurisdiction with its total, then every flag where it arose.
namespace gps {

store::report::Document distanceReport(const Result& result, bool english);

} // namespace gps
