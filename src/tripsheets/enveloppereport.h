#pragma once

#include "report/report.h"

namespace tripsheets {

// The trip-sheet list: every stored line of a range of equipment codes and a
// range of driver numbers, by trip-sheet number. A trip sheet of n lines is
// listed n times; rows of every company are listed.
const store::report::Definition& enveloppeReport();

} // namespace tripsheets
