#pragma once

#include "store/database.h"

#include <QString>

namespace period {

// A sample carrier for a newcomer: the company "DM" with five units (two in
// kilometres, two in miles, one without odometer), four drivers, suppliers,
// its code types, plausible rates and surtaxes for the 58 jurisdictions, and
// the trip sheets of the third quarter of 2026 (202607 to 202609) on routes in
// Quebec, Ontario, the Maritimes and the north-east of the United States. The
// profile "user1" is set to the company. The trip sheets go through the
// import's checks and numbering, so they are what the screen would store.
struct DemoSummary {
    QString company;
    int firstPeriod = 0;
    int lastPeriod = 0;
    int tripSheets = 0;
    int lines = 0;
};

inline constexpr const char* kDemoCompany = "DM";

// Fills a database that holds the program's tables and no carrier yet.
// Throws store::DbError, or store::InputError when the sample does not pass
// the trip-sheet checks.
DemoSummary fillDemo(store::Connection& connection);

// A new SQLite file at `file` holding the program's tables and the demo; on a
// failure the file is removed and the error thrown (store::Error).
DemoSummary createDemoDatabase(const QString& file);

} // namespace period
