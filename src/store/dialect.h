#pragma once

#include "store/error.h"
#include "store/schema.h"

#include <QString>

namespace store {

// The few places where SQLite and PostgreSQL need different SQL. Everything
// else the program runs is written in the subset both engines accept.
namespace dialect {

QString columnType(ColumnType type, bool postgres);
QString rowKeyDefinition(bool postgres);
// Whether the engine refused a write because a unique key is already taken.
bool isDuplicateKey(const Error& error);
// Whether the engine refused a write because the database or the user may
// only read (a read-only file, a read-only role or server).
bool isReadOnly(const Error& error);
// Appended to a SELECT whose rows the transaction is about to change: other
// writers wait until it ends. SQLite locks the whole file on the first write
// instead, so it needs nothing here.
QString lockRowsClause(bool postgres);

} // namespace dialect
} // namespace store
