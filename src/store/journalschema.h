#pragma once

#include "store/schema.h"

namespace store {

// The posting journal and what it keeps of each posting, added to an existing
// store by an upgrade: ltjour (one row per accepted register, its rowkey the
// posting's number), ltjoeq (each unit's odometer before and after it),
// ltjokm (each posted total as it stood before it) and ltfuhi (every trip-sheet
// line it took out of ltfuen, with all its columns, its posting and its
// former rowkey).
const std::vector<Table>& journalTables();

} // namespace store
