#pragma once

#include "store/error.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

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

    bool isPostgres() const { return engine == Engine::PostgreSQL; }
    QString describe() const;

    // A file path, or a URL postgresql://user@host:port/database. A password in
    // the URL is refused: it belongs in the server's password file.
    static DbConfig fromLocation(const QString& location, const QString& baseFolder, QString* error);
};

// An error reported by the engine, with the number and text shown to the user.
class DbError : public Error {
public:
    using Error::Error;
    explicit DbError(const class QSqlError& error);
};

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
class TransactionGuard {
public:
    explicit TransactionGuard(Connection& connection); // throws DbError
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;
    void commit(); // throws DbError

private:
    Connection& m_connection;
    bool m_done = false;
};

} // namespace store
