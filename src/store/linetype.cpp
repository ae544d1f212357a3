/*
 * Maps each line kind to its stored code and back through one table, so both directions agree.
 */
#include "store/linetype.h"

namespace store {

namespace {

struct Code {
    LineType type;
    const char* code;
};
constexpr Code kCodes[] = {{LineType::Fuel, "CA"}, {LineType::ReeferFuel, "CB"}, {LineType::Distance, "MI"}};

} // namespace

QString lineTypeCode(LineType type)
{
    for (const Code& c : kCodes)
        if (c.type == type)
            return QString::fromLatin1(c.code);
    return {};
}

std::optional<LineType> lineTypeFromCode(const QString& code)
{
    // Exact, case-sensitive match: "ca" or " CA" gives nullopt.
    for (const Code& c : kCodes)
        if (code == QLatin1String(c.code))
            return c.type;
    return std::nullopt;
}

} // namespace store
