#pragma once

#include "period/ifta.h"

#include <QByteArray>

namespace period {

// The result lines as CSV, UTF-8: a header row with the columns of t_res, then
// one row per line in their order; every figure as the printed return shows
// it (whole litres and kilometres, the average and the amounts to two
// decimals, rates as stored), with a point as decimal mark and no grouping; an
// empty column stays empty.
QByteArray iftaCsv(const std::vector<IftaLine>& lines);

} // namespace period
