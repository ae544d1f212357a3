/*
 * Makes throwaway databases for tests on SQLite or, when TORVA_TEST_PG gives an admin address, on
 * PostgreSQL too, and runs single statements on them. SQLite files go in one temporary folder kept
 * for the whole process. PostgreSQL databases are named from the process id and a counter, so each
 * call of fresh gets a name of its own. exec and scalar open a connection for each call, so every
 * setup or check stands alone.
 */
#include "testdatabase.h"

#include "store/schemaupgrade.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

namespace testdb {

namespace {

QString postgresAdminUrl() { return qEnvironmentVariable("TORVA_TEST_PG"); }

QTemporaryDir& folder()
{
    // Made on first use and removed, with every SQLite file in it, when the process ends.
    static QTemporaryDir dir;
    return dir;
}

int nextNumber()
{
    // One counter serves both engines and starts at 1, so SQLite files run db1.mdb, db2.mdb, and
    // with pid 4321 PostgreSQL names run torva_t4321_1, torva_t4321_2.
    static int n = 0;
    return ++n;
}

} // namespace

QStringList engines()
{
    QStringList list{QStringLiteral("sqlite")};
    // With CI set to true and no server address, the run stops rather than quietly testing SQLite
    // alone.
    if (!postgresAdminUrl().isEmpty())
        list << QStringLiteral("postgresql");
    else if (qEnvironmentVariable("CI") == QLatin1String("true"))
        qFatal("TORVA_TEST_PG is not set: the CI run must test PostgreSQL too");
    return list;
}

void addEngineRows()
{
    QTest::addColumn<QString>("engine");
    for (const QString& engine : engines())
        QTest::newRow(qPrintable(engine)) << engine;
}

store::DbConfig fresh(const QString& engine, bool withSchema)
{
    store::Bilingual error;
    store::DbConfig config;
    if (engine == QLatin1String("postgresql")) {
        const store::DbConfig admin = store::DbConfig::fromLocation(postgresAdminUrl(), {}, &error);
        // Database names cannot be bound; this one is made here from numbers only.
        const QString name = QStringLiteral("torva_t%1_%2").arg(QCoreApplication::applicationPid()).arg(nextNumber());
        {
            store::Connection connection(admin);
            // Dropping first clears a database left by an earlier process that had the same pid
            // and number.
            connection.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + name);
            connection.exec(QStringLiteral("CREATE DATABASE ") + name);
        }
        // Keeps the admin address's host, port and user, and changes only the database.
        config = admin;
        config.name = name;
    } else {
        config =
            store::DbConfig::fromLocation(folder().filePath(QStringLiteral("db%1.mdb").arg(nextNumber())), {}, &error);
    }
    // The schema is made on its own connection, which closes before the config is returned.
    if (withSchema) {
        store::Connection connection(config);
        store::ensureSchema(connection);
    }
    return config;
}

void exec(const store::DbConfig& config, const QString& sql, const QVariantList& values)
{
    store::Connection connection(config);
    connection.exec(sql, values);
}

QVariant scalar(const store::DbConfig& config, const QString& sql, const QVariantList& values)
{
    store::Connection connection(config);
    return connection.scalar(sql, values);
}

} // namespace testdb
