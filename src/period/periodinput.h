#pragma once

#include "store/error.h"

#include <QString>

namespace period {

// The number of a period typed as six digits, the year then the month (01 to
// 12), blanks around it ignored; 0 when the text is anything else.
int periodNumber(const QString& text);

// The period's number; an empty or malformed text is refused with the
// messages given for the empty case, or with the format message.
int requirePeriod(const QString& text, const store::Bilingual& empty);

} // namespace period
