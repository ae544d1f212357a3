#pragma once

#include "store/error.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <utility>

namespace store {

// Where the data lives: a SQLite file (the default) or a PostgreSQL database
// shared by the workstations of an office.
struct DbConfig {
    enum class Engine { SQLite, PostgreSQL };
    Engine engine = Engine::SQLite;
    QString path; // SQLite file
    QString host; // PostgreSQL
    int port = 5432;
    QString name;
    QString user;
    // The address's parameters the driver is given as they are: sslmode,
    // sslrootcert, connect_timeout, application_name.
    QList<std::pair<QString, QString>> parameters;

    bool isPostgres() const { return engine == Engine::PostgreSQL; }
    QString describe() const;

    // A file path, or a URL postgresql://user@host:port/database[?name=value&...].
    // A password in the URL is refused: it belongs in the server's password
    // file; a parameter the driver cannot be given is refused too, rather
    // than dropped (a dropped sslmode=require would connect without SSL).
    // A refusal is set in *error, in both languages; left empty otherwise.
    static DbConfig fromLocation(const QString& location, const QString& baseFolder, Bilingual* error);
    // The location fromLocation reads back into this configuration.
    QString location() const;
};

// The location as it may be shown: a password in it replaced by "****".
QString maskedLocation(const QString& location);

// An error reported by the engine, with the number and text shown to the user.
class DbError : public Error {
public:
    using Error::Error;
    explicit DbError(const class QSqlError& error);
};

// How long a connection waits on another program's lock before it says the
// database is busy.
constexpr int kBusyTimeoutMs = 10000;

// "?, ?, ?": one positional marker per value of a statement.
QString placeholders(int count);

// One connection, opened for an operation or for a screen's life, closed when
// it goes out of scope.
class Connection {
public:
    explicit Connection(const DbConfig& config); // throws DbError
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase& db() { return m_db; }
    const DbConfig& config() const { return m_config; }

    // Runs a statement with its values bound in order; throws DbError.
    QSqlQuery exec(const QString& sql, const QVariantList& values = {});
    // First column of the first row, or an invalid QVariant when there is none.
    QVariant scalar(const QString& sql, const QVariantList& values = {});
    bool exists(const QString& sql, const QVariantList& values = {});

private:
    DbConfig m_config;
    QString m_name;
    QSqlDatabase m_db;
};

// Makes a multi-step write all or nothing: rolls back unless committed.
// A writer takes SQLite's write lock as it begins, so that two programs
// writing at once wait on each other for the busy timeout instead of failing
// when the second tries to turn its read lock into a write lock.
class TransactionGuard {
public:
    enum class Access { Write, Read };
    explicit TransactionGuard(Connection& connection, Access access = Access::Write); // throws DbError
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;
    void commit(); // throws DbError

private:
    Connection& m_connection;
    bool m_done = false;
};

// While it lives, a SQLite connection keeps at most `kib` KiB of the file's
// pages, then goes back to what it kept before; nothing on PostgreSQL. For a
// write that goes through far more pages than it reads again, such as an
// import: its memory then stays the same whatever the file's size.
class PageCacheLimit {
public:
    PageCacheLimit(Connection& connection, int kib); // throws DbError
    ~PageCacheLimit();
    PageCacheLimit(const PageCacheLimit&) = delete;
    PageCacheLimit& operator=(const PageCacheLimit&) = delete;

private:
    Connection& m_connection;
    QVariant m_before;
};

} // namespace store
