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

} // namespace dialect
} // namespace store
