#include "store/database.h"

#include "store/texts.h"

#include <QDir>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>
#include <atomic>

namespace store {

QString DbConfig::describe() const
{
    if (isPostgres())
        return QStringLiteral("postgresql://%1@%2:%3/%4").arg(user, host).arg(port).arg(name);
    return QDir::toNativeSeparators(path);
}

QString maskedLocation(const QString& location)
{
    // The user part ends at the last "@" before the path; what follows its
    // first ":" is the password, however it is spelled.
    const qsizetype scheme = location.indexOf(QLatin1String("://"));
    if (scheme < 0)
        return location;
    const qsizetype start = scheme + 3;
    const qsizetype slash = location.indexOf(QLatin1Char('/'), start);
    const qsizetype at = location.lastIndexOf(QLatin1Char('@'), slash < 0 ? -1 : slash);
    if (at < start)
        return location;
    const qsizetype colon = location.indexOf(QLatin1Char(':'), start);
    if (colon < 0 || colon > at)
        return location;
    return location.left(colon + 1) + QLatin1String("****") + location.mid(at);
}

namespace {

// The most memory a SQLite connection keeps of the file's pages, in KiB.
constexpr int kSqliteCacheKib = 32768;

const QStringList kSslModes = {QStringLiteral("disable"), QStringLiteral("allow"),     QStringLiteral("prefer"),
                               QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};

// Why the driver cannot be given this parameter as it is; empty when it can.
Bilingual parameterRefusal(const QString& name, const QString& value)
{
    static const QStringList known = {QStringLiteral("sslmode"), QStringLiteral("sslrootcert"),
                                      QStringLiteral("connect_timeout"), QStringLiteral("application_name")};
    if (!known.contains(name))
        return text::parameterUnsupported(name, known.join(QStringLiteral(", ")));
    bool number = false;
    const bool valid = name == QLatin1String("sslmode")           ? kSslModes.contains(value)
                       : name == QLatin1String("connect_timeout") ? (value.toUInt(&number), number)
                                                                  : !value.isEmpty();
    // The driver takes its options separated by ";".
    if (!valid || value.contains(QLatin1Char(';')))
        return text::parameterValueInvalid(name, value);
    return {};
}

// A value as libpq reads it in a connection string: quoted, its quotes and
// backslashes escaped.
QString connectionValue(QString value)
{
    value.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    value.replace(QLatin1String("'"), QLatin1String("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

} // namespace

DbConfig DbConfig::fromLocation(const QString& location, const QString& baseFolder, Bilingual* error)
{
    DbConfig config;
    const QString trimmed = location.trimmed();
    if (trimmed.startsWith(QLatin1String("postgres://")) || trimmed.startsWith(QLatin1String("postgresql://"))) {
        const QUrl url(trimmed);
        if (!url.isValid() || url.host().isEmpty() || url.path().size() < 2) {
            *error = text::addressInvalid(maskedLocation(trimmed));
            return {};
        }
        if (!url.password().isEmpty()) {
            *error = text::passwordInAddress();
            return {};
        }
        config.engine = Engine::PostgreSQL;
        config.host = url.host();
        config.port = url.port(5432);
        config.name = url.path().mid(1);
        config.user = url.userName();
        for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
            *error = parameterRefusal(name, value);
            if (!error->isEmpty())
                return {};
            config.parameters.append({name, value});
        }
        return config;
    }
    if (trimmed.isEmpty()) {
        *error = text::noDatabaseGiven();
        return {};
    }
    // Qt takes a leading ":" for one of its resources, and SQLite ":memory:"
    // for a database that vanishes on closing: here it is a file name like
    // any other, in the base folder.
    if (trimmed.startsWith(QLatin1Char(':')))
        config.path = QDir(baseFolder).absolutePath() + QLatin1Char('/') + trimmed;
    else
        config.path = QDir::isAbsolutePath(trimmed) ? trimmed : QDir(baseFolder).absoluteFilePath(trimmed);
    return config;
}

DbError::DbError(const QSqlError& error)
    : DbError(error.nativeErrorCode().isEmpty() ? QString::number(int(error.type())) : error.nativeErrorCode(),
              error.text().trimmed())
{}

QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

Connection::Connection(const DbConfig& config) : m_config(config)
{
    static std::atomic<int> counter{0};
    m_name = QStringLiteral("torva-%1").arg(++counter);
    if (config.isPostgres()) {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        m_db.setHostName(config.host);
        m_db.setPort(config.port);
        m_db.setDatabaseName(config.name);
        m_db.setUserName(config.user);
        QStringList options;
        for (const auto& [name, value] : config.parameters)
            options << name + QLatin1Char('=') + connectionValue(value);
        m_db.setConnectOptions(options.join(QLatin1Char(';')));
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(config.path);
        // Several screens hold connections to the same file at once.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    }
    if (!m_db.isValid()) {
        const QString driver = config.isPostgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw DbError(ErrorNumber::None, QStringLiteral("Pilote de base de données absent : %1").arg(driver));
    }
    if (!m_db.open()) {
        const QSqlError error = m_db.lastError();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw DbError(error);
    }
    // A posting or an import changes tens of megabytes in one transaction.
    // Within SQLite's default 2 MB of pages, those changed spill to the file
    // long before the commit, the rollback journal synced first, and are read
    // back as the indexes are updated in another order: deleting the posted
    // lines took three times as long. The cache grows only as far as a
    // transaction needs it.
    if (!config.isPostgres())
        exec(QStringLiteral("PRAGMA cache_size = %1").arg(-kSqliteCacheKib));
}

Connection::~Connection()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QSqlQuery Connection::exec(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // PostgreSQL cannot prepare schema statements, and a statement without
    // values has nothing to bind.
    if (values.isEmpty()) {
        if (!query.exec(sql))
            throw DbError(query.lastError());
        return query;
    }
    if (!query.prepare(sql))
        throw DbError(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw DbError(query.lastError());
    return query;
}

QVariant Connection::scalar(const QString& sql, const QVariantList& values)
{
    QSqlQuery query = exec(sql, values);
    return query.next() ? query.value(0) : QVariant();
}

bool Connection::exists(const QString& sql, const QVariantList& values)
{
    QSqlQuery query = exec(sql, values);
    return query.next();
}

TransactionGuard::TransactionGuard(Connection& connection, Access access) : m_connection(connection)
{
    if (access == Access::Write && !m_connection.config().isPostgres()) {
        m_connection.exec(QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    if (!m_connection.db().transaction())
        throw DbError(m_connection.db().lastError());
}

TransactionGuard::~TransactionGuard()
{
    if (!m_done)
        m_connection.db().rollback();
}

void TransactionGuard::commit()
{
    if (!m_connection.db().commit())
        throw DbError(m_connection.db().lastError());
    m_done = true;
}

PageCacheLimit::PageCacheLimit(Connection& connection, int kib) : m_connection(connection)
{
    if (connection.config().isPostgres())
        return;
    m_before = connection.scalar(QStringLiteral("PRAGMA cache_size"));
    connection.exec(QStringLiteral("PRAGMA cache_size = %1").arg(-kib));
}

PageCacheLimit::~PageCacheLimit()
{
    // The pragma takes no bound value; the one read back is a number.
    if (m_before.isValid())
        QSqlQuery(m_connection.db()).exec(QStringLiteral("PRAGMA cache_size = %1").arg(m_before.toLongLong()));
}

} // namespace store
