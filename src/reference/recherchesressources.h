#pragma once

#include "store/database.h"

#include <optional>

// Look-ups made by the equipment and drivers screens, each on its own
// connection. Both throw DbError.

// The name (conom1) of a stored company, or nothing when the code is not stored.
std::optional<QString> raisonSociale(const store::DbConfig& config, const QString& code);
// Whether a driver has that number.
bool chauffeurExiste(const store::DbConfig& config, qlonglong numero);
