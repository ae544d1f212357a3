#pragma once

#include "store/backup.h"
#include "store/csv.h"
#include "store/database.h"

#include <QTextStream>
#include <memory>
#include <optional>

// A connection to the database a batch command works on, which must exist
// already with this program's tables: a command that adds to the office's data
// never creates an empty store by mistake. nullptr, with the reason written to
// `err`, otherwise.
std::unique_ptr<store::Connection> openExistingDatabase(const store::DbConfig& database, QTextStream& err);

// The records of a CSV file to import, or nothing with the reason written to
// `err`.
std::optional<std::vector<store::csv::Record>> readImportFile(const QString& path, QTextStream& err);

// A file refused whole: the heading, then each reason on a line of its own.
// Returns the exit code of a refusal.
int refuseFile(QTextStream& err, const QString& heading, const QStringList& reasons);

// Prints the progress of a copy on `out`, every tenth of it.
store::BackupProgress printedProgress(QTextStream& out);

// The copy of the store a command takes before it changes it (see
// store::backupBeforeChange), as many kept as the installation's settings
// say; on PostgreSQL, the notice that copies are the server's. False, with the
// reason written to `err`, when the copy failed: the command then changes
// nothing.
bool backupBeforeCommand(const store::DbConfig& database, const QString& programFolder, const QString& what,
                         QTextStream& out, QTextStream& err);
