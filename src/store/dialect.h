#pragma once

#include "store/schema.h"

#include <QString>

namespace store {

// The few places where SQLite and PostgreSQL need different SQL. Everything
// else the program runs is written in the subset both engines accept.
namespace dialect {

QString columnType(ColumnType type, bool postgres);
QString rowKeyDefinition(bool postgres);
// Appended to a SELECT whose rows the transaction is about to change: other
// writers wait until it ends. SQLite locks the whole file on the first write
// instead, so it needs nothing here.
QString lockRowsClause(bool postgres);

} // namespace dialect
} // namespace store
