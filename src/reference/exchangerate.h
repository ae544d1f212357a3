#pragma once

#include "store/database.h"

#include <optional>

// The exchange rate kept per company in ltcomp.cotaux.
namespace reference::exchangerate {

struct CurrentRate {
    bool found = false; // false: no company has that code
    QVariant rate;      // null while the company has no rate
};
// Throws store::DbError.
CurrentRate read(const store::DbConfig& config, const QString& company);

// A rate typed in the user's locale, read as every number field reads it: a
// number above zero, or nothing.
std::optional<double> parse(const QString& text);

// Writes the company's new rate; false, with nothing written, when no company
// has that code. Throws store::DbError.
bool write(const store::DbConfig& config, const QString& company, double rate);

} // namespace reference::exchangerate
