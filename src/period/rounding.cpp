#include "period/rounding.h"

#include <QString>
#include <cmath>

namespace period {

namespace {

// The value's 15-digit decimal form moved `decimals` places left, read back:
// a decimal half (234.5) is then exact in binary.
double decimalScaled(double value, int decimals)
{
    const QString text = QString::number(value, 'e', 14);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    return QStringLiteral("%1e%2").arg(text.left(e)).arg(text.mid(e + 1).toInt() + decimals).toDouble();
}

} // namespace

double roundHalfAwayFromZero(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    return std::round(decimalScaled(value, decimals)) / std::pow(10.0, decimals);
}

double roundHalfUp(double value)
{
    if (!std::isfinite(value))
        return value;
    const double scaled = decimalScaled(value, 0);
    const double floor = std::floor(scaled);
    return floor + 0.5 <= scaled ? floor + 1 : floor;
}

} // namespace period
