#pragma once

#include "store/error.h"
#include "store/schema.h"

#include <QString>
#include <QStringList>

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
// Whether the engine gave up waiting for a lock another program holds: the
// database is busy, and the same request may succeed a moment later.
bool isBusy(const Error& error);
// A statement whose one value is a table's name in lower case: a row when
// the table exists. Unlike the driver's list of tables, it fails when the
// catalogue cannot be read, rather than answering that there are none.
QString tableExistsQuery(bool postgres);
// Run at the start of a transaction that must not wait on another program's
// lock for longer than SQLite's busy timeout; nothing for SQLite.
QString boundedLockWait(bool postgres);
// Deletes every row of `table` (a name of the program's own). PostgreSQL
// truncates: no autovacuum clears the dead rows of a temporary table.
QString emptyTable(const QString& table, bool postgres);

// Appended to a SELECT whose rows the transaction is about to change: other
// writers wait until it ends. SQLite locks the whole file on the first write
// instead, so it needs nothing here.
QString lockRowsClause(bool postgres);

// The values given, in one text: a JSON array, each text quoted and escaped,
// each number as a number, NULL as null.
QString jsonArray(const QStringList& values, bool postgres);

// A statement run first in a transaction that must be the table's only
// writer until it ends, even of rows that do not exist yet; empty for SQLite,
// whose writers already take the whole file as they begin.
QString lockTableForWriting(const QString& table, bool postgres);

} // namespace dialect
} // namespace store
