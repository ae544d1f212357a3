#pragma once

#include "store/database.h"

namespace store {

// The schema version this program writes and expects.
int latestSchemaVersion();

// 0 when the database holds none of this program's tables yet.
int schemaVersion(Connection& connection);

enum class SchemaResult { Created, Upgraded, UpToDate };

// Brings the database to the latest version, each numbered step in its own
// transaction, so that an existing database keeps every row. Throws DbError.
SchemaResult ensureSchema(Connection& connection);

} // namespace store
