#pragma once

#include "store/bilingual.h"
#include "store/database.h"

#include <QDateTime>
#include <functional>

namespace store {

// Pages copied so far and the pages of the whole database.
using BackupProgress = std::function<void(int copied, int total)>;

// Copies the SQLite database `source` into the new file `target` through the
// engine's online backup, a slice of pages at a time, so that a copy taken
// while others work is whole and consistent. The copy is written under a
// temporary name beside `target` and takes its name only once complete, the
// work tables' rows left out; a temporary file of an earlier copy to `target`
// that was killed is removed first. An existing `target`, or `target` naming
// the database itself, is refused and left alone. Throws Error.
void backupSqlite(const QString& source, const QString& target, const BackupProgress& progress = {});

// The copy of a SQLite store taken before a change: in the folder "backups"
// beside the database file, named after the database, the UTC date and time
// and `what` was about to run ("bureau_20240401-130000-000Z_registre.mdb");
// only the newest `kept` copies of that database stay there, and no other file
// is touched but the temporary files of its copies that were never finished.
// Returns the copy's path. Throws Error.
QString backupBeforeChange(const DbConfig& config, const QString& what, int kept, const QDateTime& now,
                           const BackupProgress& progress = {});

// The folder "backups" beside the SQLite database file, where the copies
// taken before a change go.
QString backupsFolder(const QString& databasePath);

// What the program tells of backups of a PostgreSQL store: they are the
// server's.
Bilingual serverBackupNotice();

} // namespace store
