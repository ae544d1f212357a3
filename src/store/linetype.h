#pragma once

#include <QString>
#include <optional>

namespace store {

// The kind of a trip-sheet line (`ltfuen.entype`), which is also a code of the
// fuel-code table (`ltfuty.tycode`): a purchase of diesel, a purchase of fuel
// for the reefer unit, or a distance driven.
enum class LineType { Fuel, ReeferFuel, Distance };

// The code stored and shown for a kind: "CA", "CB" or "MI".
QString lineTypeCode(LineType type);
// The kind of a code exactly as stored: a typed code is trimmed and put in
// upper case by its reader first. nullopt for any other text.
std::optional<LineType> lineTypeFromCode(const QString& code);

} // namespace store
