#include "store/decimalsql.h"

namespace store::sql {

QString power(int places) { return QStringLiteral("1") + QString(places, QLatin1Char('0')); }

QString units(const QString& expression, int places)
{
    return QStringLiteral("CAST(ROUND((%1) * %2) AS BIGINT)").arg(expression, power(places));
}

QString figure(const QString& unitsExpression, int places)
{
    return QStringLiteral("CAST((%1) / %2.0 AS DOUBLE PRECISION)").arg(unitsExpression, power(places));
}

QString roundedQuotient(const QString& numerator, const QString& denominator)
{
    // Both engines truncate a quotient of whole numbers towards zero; on
    // magnitudes that is the floor, which adding half the divisor makes a
    // rounding.
    return QStringLiteral("(CASE WHEN (%1) >= 0 THEN ((%1) * 2 + (%2)) / ((%2) * 2) "
                          "ELSE -((-(%1) * 2 + (%2)) / ((%2) * 2)) END)")
        .arg(numerator, denominator);
}

} // namespace store::sql
