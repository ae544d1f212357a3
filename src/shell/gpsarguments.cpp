/*
 * Reads the shared --odometer-unit option: km gives kilometres, mi gives miles, an absent option
 * gives no unit, and any other text throws WrongArguments.
 */
#include "shell/gpsarguments.h"

#include "shell/batchtexts.h"

namespace {

const QString kOdometerUnit = QStringLiteral("--odometer-unit");

} // namespace

// The value label reads km|mi in both languages.
Option odometerUnitOption() { return {kOdometerUnit, {QStringLiteral("km|mi"), QStringLiteral("km|mi")}}; }

std::optional<gps::OdometerUnit> typedOdometerUnit(const ArgumentValues& values)
{
    if (!values.has(kOdometerUnit))
        return std::nullopt;
    const QString unit = values.value(kOdometerUnit);
    if (unit == QLatin1String("km"))
        return gps::OdometerUnit::Kilometres;
    if (unit == QLatin1String("mi"))
        return gps::OdometerUnit::Miles;
    throw WrongArguments{batchtext::odometerUnitValue()};
}
