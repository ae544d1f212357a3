#pragma once

#include <QString>

namespace store::sql {

// SQL expressions for exact figures on both engines. A stored figure is the
// double nearest a decimal of its places, so scaled by 10^places it lies a
// hair from a whole number: ROUND gets that number back, and whole numbers add
// and multiply exactly in the engine where doubles would not. The expressions
// given are the program's own column names and constants, never values.

// 10^places, written out.
QString power(int places);
// The figure `expression` as a whole count of 10^-places.
QString units(const QString& expression, int places);
// A whole count of 10^-places as the figure a double column stores.
QString figure(const QString& unitsExpression, int places);
// numerator ÷ denominator of whole counts to a whole number, halves away from
// zero; the denominator must be above 0.
QString roundedQuotient(const QString& numerator, const QString& denominator);

} // namespace store::sql
