#pragma once

#include "report/report.h"

#include <vector>

namespace period {

// The listings of the reference tables: states and provinces, equipment
// (summary, detailed), drivers (summary, detailed) and suppliers (summary,
// detailed, addresses).
const std::vector<store::report::Definition>& listingReports();

// One of them by its layout's name (EtatReport, EquiptReport_S, ...).
const store::report::Definition& listingReport(const QString& name);

} // namespace period
