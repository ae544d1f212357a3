#pragma once

#include "store/database.h"

namespace reference {

// Whether a driver has that number, looked up on its own connection. Throws DbError.
bool chauffeurExiste(const store::DbConfig& config, qlonglong numero);

} // namespace reference
