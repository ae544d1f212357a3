#pragma once

#include "store/error.h"

#include <QString>

namespace period {

// The number of a period typed as six digits, the year then the month (01 to
// 12), blanks around it ignored; 0 when the text is anything else.
int periodNumber(const QString& text);

// The period's number; an empty or malformed text is refused with the
// messages given for the empty case, or with the format message; six digits
// whose month is not 01 to 12 are told so rather than asked for six digits.
int requirePeriod(const QString& text, const store::Bilingual& empty);

struct PeriodRange {
    int first = 0;
    int last = 0;
};

// Both periods as requirePeriod takes them, the first not after the last:
// reversed periods are refused as such rather than found to hold no data.
PeriodRange requirePeriodRange(const QString& first, const QString& last, const store::Bilingual& empty);
// The order check alone, for periods already read.
void requirePeriodOrder(int first, int last);

} // namespace period
