#pragma once

#include "store/database.h"

#include <QStringList>

namespace testdb {

// "sqlite" always; "postgresql" when the test server is running (TORVA_TEST_PG).
QStringList engines();
// Adds a column "engine" and one row per engine, for data-driven tests.
void addEngineRows();
// A new, empty database on that engine; with the program's schema and first
// rows unless told otherwise.
store::DbConfig fresh(const QString& engine, bool withSchema = true);

// One statement on its own connection, for setting up and checking rows.
void exec(const store::DbConfig& config, const QString& sql, const QVariantList& values = {});
QVariant scalar(const store::DbConfig& config, const QString& sql, const QVariantList& values = {});

} // namespace testdb
