#pragma once

#include "store/database.h"

#include <QTextStream>
#include <memory>

// A connection to the database a batch command works on, which must exist
// already with this program's tables: a command that adds to the office's data
// never creates an empty store by mistake. nullptr, with the reason written to
// `err`, otherwise.
std::unique_ptr<store::Connection> openExistingDatabase(const store::DbConfig& database, QTextStream& err);
