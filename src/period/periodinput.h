#pragma once

#include "store/error.h"

#include <QString>

namespace period {

// A request the program refuses before or while working on it: what the
// clerk typed or what the store holds does not allow it.
using Refusal = store::Refusal;

// The number of a period typed as six digits, the year then the month (01 to
// 12), blanks around it ignored; 0 when the text is anything else.
int periodNumber(const QString& text);

// The period's number; an empty or malformed text is refused with the
// messages given for the empty case, or with the format message.
int requirePeriod(const QString& text, const QString& emptyFrench, const QString& emptyEnglish);

} // namespace period
