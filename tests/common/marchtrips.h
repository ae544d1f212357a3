#pragma once

#include "store/database.h"

namespace testdb {

// Company TR with trip sheets of its units 101 and 102 in March 2024 (a
// distance in miles and a purchase in Quebec, a purchase in New York) and one
// of April; Quebec and New York without rates.
store::DbConfig marchTrips(const QString& engine);

} // namespace testdb
