#pragma once

#include "store/backup.h"
#include "store/csv.h"
#include "store/database.h"

#include <QTextStream>
#include <memory>
#include <optional>

// Exit codes of every command run without a window: a command line that does
// not make a request, and a request refused or with nothing to do or report.
constexpr int kWrongCommandLine = 2;
constexpr int kRefused = 1;

// What is wrong with a period typed as YYYYMM; empty when nothing is.
QString periodArgumentError(const QString& text);
// What is wrong with a range whose first value comes after its last (codes
// in byte order, periods as numbers); empty when nothing is.
QString rangeArgumentError(const QString& first, const QString& last);

// Refuses, before anything is written, outputs that are the database, one of
// its journals, or each other: the exit code, after saying why.
std::optional<int> refuseOutputs(const QStringList& outputs, const store::DbConfig& database, QTextStream& err);

// An import that found nothing to store: a file empty or truncated must not
// read like a success. Returns the exit code.
int nothingToImport(QTextStream& err, const QString& file);

// What to tell of a database that failed as it was opened or checked: that
// it is busy when another program holds it locked, `otherwise` (which takes
// the database and the engine's text) when it is not.
QString databaseFailure(const store::DbConfig& database, const store::Error& error, const QString& otherwise);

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
