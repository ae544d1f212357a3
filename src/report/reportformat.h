#pragma once

#include "report/reportlayout.h"

#include <QLocale>
#include <QVariant>

namespace store::report {

// The date form of every printed date: the date of printing and date fields.
inline const QString kPrintedDateFormat = QStringLiteral("dd-MM-yyyy");

// A value as a report field prints it. Numbers without a format print as they
// are, without grouping; "0" and "0.00" round to 0 and 2 decimals; the amount
// has two decimals, grouping and " $". Text that reads as a number takes the
// number formats too. Empty values print nothing.
QString formatValue(const QVariant& value, NumberFormat format, const QLocale& locale);

} // namespace store::report
