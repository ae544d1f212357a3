#include "store/backup.h"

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

[[noreturn]] void fail(const QString& what, sqlite3* handle, int code)
{
    const QString detail = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(code));
    throw DbError(QString::number(code), QStringLiteral("%1 : %2").arg(what, detail));
}

// A SQLite connection of its own, closed however the copy ends.
struct Handle {
    sqlite3* db = nullptr;
    ~Handle() { sqlite3_close(db); }
};

void open(Handle& handle, const QString& path, int flags)
{
    const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle.db, flags, nullptr);
    if (code != SQLITE_OK)
        fail(QStringLiteral("Ouverture de %1").arg(QDir::toNativeSeparators(path)), handle.db, code);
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
        fail(QStringLiteral("Copie de sécurité"), to.db, sqlite3_errcode(to.db));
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
        fail(QStringLiteral("Copie de sécurité"), nullptr, code);
}

QString sameFile(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

} // namespace

void backupSqlite(const QString& source, const QString& target, const BackupProgress& progress)
{
    const QFileInfo targetInfo(target);
    if (!QFileInfo::exists(source))
        throw DbError(ErrorNumber::None,
                      QStringLiteral("La base de données %1 n'existe pas.").arg(QDir::toNativeSeparators(source)));
    if (targetInfo.exists() || sameFile(source) == targetInfo.absoluteFilePath() ||
        QFileInfo(source).canonicalFilePath() == targetInfo.canonicalFilePath())
        throw DbError(
            QStringLiteral("0"),
            QStringLiteral("Le fichier %1 existe déjà; il n'est pas remplacé.").arg(QDir::toNativeSeparators(target)));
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
        throw DbError(ErrorNumber::None,
                      QStringLiteral("La copie n'a pu être nommée %1.").arg(QDir::toNativeSeparators(target)));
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
        throw DbError(ErrorNumber::None, QStringLiteral("Le dossier %1 ne peut être créé.")
                                               .arg(QDir::toNativeSeparators(folder.path())));
    // Only letters, digits and dashes from `what`, which may carry what was typed.
    QString label = what;
    label.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]+")), QStringLiteral("-"));
    const QString prefix = database.completeBaseName() + QLatin1Char('_');
    const QString suffix = database.suffix().isEmpty() ? QString() : QLatin1Char('.') + database.suffix();
    const QString target =
        folder.filePath(prefix + now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz_")) + label + suffix);
    backupSqlite(database.absoluteFilePath(), target, progress);

    // The names begin with the date and time, so they sort oldest first.
    QStringList copies = folder.entryList({prefix + QLatin1Char('*') + suffix}, QDir::Files, QDir::Name);
    while (copies.size() > qMax(kept, 1))
        folder.remove(copies.takeFirst());
    return target;
}

QString serverBackupNotice()
{
    return QStringLiteral("La base de données est sur un serveur PostgreSQL : ses copies de sécurité sont celles du "
                          "serveur (pg_dump), voir le README.");
}

} // namespace store
