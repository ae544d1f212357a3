#include "store/backup.h"

#include "store/schema.h"
#include "store/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <sqlite3.h>

namespace store {

namespace {

// Pages per slice: a few hundred slices for a database of a hundred
// megabytes, each short enough for the progress to move.
constexpr int kPagesPerStep = 1024;

[[noreturn]] void fail(const Bilingual& what, sqlite3* handle, int code)
{
    const QString detail = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(code));
    throw DbError(QString::number(code), text::engineFailure(what, detail));
}

// A SQLite connection of its own, closed however the copy ends.
struct Handle {
    sqlite3* db = nullptr;
    ~Handle() { sqlite3_close(db); }
};

void run(sqlite3* db, const char* sql)
{
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        fail(text::kBackup, db, code);
}

bool hasTable(sqlite3* db, const QString& name)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", -1,
                           &statement, nullptr) != SQLITE_OK)
        fail(text::kBackup, db, sqlite3_errcode(db));
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

// A copy is the office's data: the rows a register or a return in progress
// left in the work tables, and the sessions that own them, are no part of
// it, and their bytes are overwritten rather than left in free pages.
void emptyWorkRows(sqlite3* db)
{
    run(db, "PRAGMA secure_delete = ON");
    run(db, "BEGIN IMMEDIATE");
    for (const QString& table : kWorkTables + QStringList{kSessionTable})
        if (hasTable(db, table)) // the names are the program's own, never typed
            run(db, QStringLiteral("DELETE FROM \"%1\"").arg(table).toUtf8().constData());
    run(db, "COMMIT");
}

void open(Handle& handle, const QString& path, int flags)
{
    const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle.db, flags, nullptr);
    if (code != SQLITE_OK)
        fail(text::opening(QDir::toNativeSeparators(path)), handle.db, code);
}

void copyPages(const QString& source, const QString& target, const BackupProgress& progress)
{
    Handle from;
    Handle to;
    open(from, source, SQLITE_OPEN_READONLY);
    open(to, target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_busy_timeout(from.db, 10000);
    sqlite3_backup* backup = sqlite3_backup_init(to.db, "main", from.db, "main");
    if (!backup)
        fail(text::kBackup, to.db, sqlite3_errcode(to.db));
    int code = SQLITE_OK;
    while (code == SQLITE_OK || code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        code = sqlite3_backup_step(backup, kPagesPerStep);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            sqlite3_sleep(50);
        if (progress) {
            const int total = sqlite3_backup_pagecount(backup);
            progress(total - sqlite3_backup_remaining(backup), total);
        }
    }
    sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE)
        fail(text::kBackup, nullptr, code);
    emptyWorkRows(to.db);
}

QString sameFile(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// A copy whose writer was killed keeps its temporary name; one whose writer
// still runs holds a write lock on it for as long as it copies.
bool beingWritten(const QString& partial)
{
    Handle handle;
    if (sqlite3_open_v2(QFile::encodeName(partial).constData(), &handle.db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        return false;
    return sqlite3_exec(handle.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_BUSY;
}

// The temporary files of copies named by `name` (a pattern) that were never
// finished, with their journals.
void removeAbandoned(QDir folder, const QString& name)
{
    const QRegularExpression abandoned(QStringLiteral("^(%1\\.[0-9a-f]{8}\\.partiel)(-journal|-wal|-shm)?$").arg(name));
    for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = abandoned.match(file);
        if (match.hasMatch() && !beingWritten(folder.filePath(match.captured(1))))
            folder.remove(file);
    }
}

// The copies of one database in its backups folder, and no other file: its
// exact base name, the UTC stamp (fixed width, so that names sort by time),
// the label and its extension. A label has no "_", so the copies of "a.mdb"
// never take those of "a_b.mdb" for theirs.
QString extension(const QFileInfo& database)
{
    return database.suffix().isEmpty() ? QString() : QLatin1Char('.') + database.suffix();
}

QString copyPattern(const QFileInfo& database)
{
    return QStringLiteral("%1_\\d{8}-\\d{6}-\\d{3}Z_[A-Za-z0-9-]*%2")
        .arg(QRegularExpression::escape(database.completeBaseName()), QRegularExpression::escape(extension(database)));
}

} // namespace

void backupSqlite(const QString& source, const QString& target, const BackupProgress& progress)
{
    const QFileInfo targetInfo(target);
    if (!QFileInfo::exists(source))
        throw DbError(QStringLiteral("0"), text::databaseMissing(QDir::toNativeSeparators(source)));
    if (targetInfo.exists() || sameFile(source) == targetInfo.absoluteFilePath() ||
        QFileInfo(source).canonicalFilePath() == targetInfo.canonicalFilePath())
        throw DbError(QStringLiteral("0"), text::copyExists(QDir::toNativeSeparators(target)));
    removeAbandoned(targetInfo.absoluteDir(), QRegularExpression::escape(targetInfo.fileName()));
    const QString partial = QStringLiteral("%1.%2.partiel")
                                .arg(targetInfo.absoluteFilePath())
                                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    try {
        copyPages(source, partial, progress);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    // rename() never replaces a file that appeared meanwhile.
    if (!QFile::rename(partial, targetInfo.absoluteFilePath())) {
        QFile::remove(partial);
        throw DbError(QStringLiteral("0"), text::copyNotNamed(QDir::toNativeSeparators(target)));
    }
}

QString backupsFolder(const QString& databasePath)
{
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("backups"));
}

QString backupBeforeChange(const DbConfig& config, const QString& what, int kept, const QDateTime& now,
                           const BackupProgress& progress)
{
    const QFileInfo database(config.path);
    QDir folder(backupsFolder(config.path));
    if (!folder.mkpath(QStringLiteral(".")))
        throw DbError(QStringLiteral("0"), text::folderNotMade(QDir::toNativeSeparators(folder.path())));
    // Only letters, digits and dashes from `what`, which may carry what was typed.
    QString label = what;
    label.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]+")), QStringLiteral("-"));
    const QString target = folder.filePath(database.completeBaseName() + QLatin1Char('_') +
                                           now.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
                                           QStringLiteral("Z_") + label + extension(database));
    const QString pattern = copyPattern(database);
    removeAbandoned(folder, pattern);
    backupSqlite(database.absoluteFilePath(), target, progress);

    // The oldest go first; the copy just taken stays even when the clock was
    // set back since the last one.
    const QRegularExpression copy(QStringLiteral("^%1$").arg(pattern));
    QStringList copies = folder.entryList(QDir::Files, QDir::Name).filter(copy);
    copies.removeOne(QFileInfo(target).fileName());
    while (copies.size() > qMax(kept, 1) - 1)
        folder.remove(copies.takeFirst());
    return target;
}

Bilingual serverBackupNotice() { return text::serverBackupNotice(); }

} // namespace store
