#pragma once

#include "period/ifta.h"

#include <QByteArray>

namespace period {

// The result lines as CSV, UTF-8: a header row with the columns of t_res and
// rate_source, then one row per line in their order; every figure as the
// printed return shows it (whole litres and kilometres, the average and the
// amounts to two decimals, rates as stored), with a point as decimal mark and
// no grouping; an empty column stays empty. rate_source is the quarter whose
// rates were used ("2026Q3"), or "current" for ltetat's.
QByteArray iftaCsv(const std::vector<IftaLine>& lines, const std::optional<Quarter>& rateQuarter);

} // namespace period
