#pragma once

#include "store/database.h"

#include <optional>

namespace reference {

// Look-ups of the reference tables made by the screens' checks, each on its
// own connection.

// Whether a row of `table` has `column` equal to `code`; an empty code looks
// for a row without a code. The table and column must be the program's own, the column a text.
// Throws DbError.
bool codeExiste(const store::DbConfig& config, const QString& table, const QString& column, const QString& code);

// Whether the company already has a code type `code` on a row other than
// the one with key `saufCle` (-1 for none). Throws DbError.
bool typeCodeExiste(const store::DbConfig& config, const QString& compagnie, const QString& code, qlonglong saufCle);

// The name (conom1) of a stored company, or nothing when the code is not
// stored. Throws DbError.
std::optional<QString> nomCompagnie(const store::DbConfig& config, const QString& code);
// The same on a connection a screen keeps for its life.
std::optional<QString> nomCompagnie(store::Connection& connection, const QString& code);

} // namespace reference
