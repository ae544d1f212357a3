#pragma once

#include "report/report.h"

#include <vector>

namespace period {

// The register's two reports: the distribution of distance and fuel per unit
// and jurisdiction (RegistreEnv1Report, titled with the period), then the
// trip-sheet lines grouped per trip sheet and unit (RegistreEnv2Report). Both
// commands take the work session whose register they show.
const store::report::Definition& registreEnv1Report();
const store::report::Definition& registreEnv2Report();
std::vector<store::report::Definition> registreReports();

} // namespace period
