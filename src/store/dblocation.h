#pragma once

#include "store/database.h"

namespace store {

// The location DbConfig::fromLocation reads back into this configuration:
// the file's path, or the URL with its parameters.
QString locationOf(const DbConfig& config);

} // namespace store
