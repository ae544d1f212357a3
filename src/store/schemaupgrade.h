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

// Whether changes can be stored through this connection: a write that
// changes nothing is tried and rolled back. False only when the engine says
// the database may only be read; any other failure throws DbError.
bool canWrite(Connection& connection);

} // namespace store
