#include "period/worksession.h"

#include "store/schema.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace period {

WorkSession newWorkSession()
{
    // Random rather than counted: programs on other workstations take theirs
    // without asking anyone. Positive, so that it reads the same everywhere.
    return WorkSession(QRandomGenerator::system()->generate64() >> 1);
}

namespace {

void deleteRows(store::Connection& connection, const QString& where, const QVariantList& values)
{
    for (const QString& table : store::kWorkTables)
        connection.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where), values);
    connection.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(store::kSessionTable, where), values);
}

qint64 now() { return QDateTime::currentSecsSinceEpoch(); }

// False when the session was never begun, or was taken for abandoned.
bool refreshWorkSession(store::Connection& connection, WorkSession session)
{
    return connection
               .exec(
                   QStringLiteral("UPDATE %1 SET seen = ? WHERE %2 = ?").arg(store::kSessionTable, store::kWorkSession),
                   {now(), session})
               .numRowsAffected() > 0;
}

// Removes the sessions not seen since `before` (seconds since 1970, UTC) with
// their work rows.
void removeAbandonedWorkSessions(store::Connection& connection, qint64 before)
{
    store::TransactionGuard transaction(connection);
    const int abandoned =
        connection.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE seen < ?").arg(store::kSessionTable), {before})
            .toInt();
    if (abandoned > 0)
        deleteRows(
            connection,
            QStringLiteral("%1 IN (SELECT %1 FROM %2 WHERE seen < ?)").arg(store::kWorkSession, store::kSessionTable),
            {before});
    transaction.commit();
}

} // namespace

void beginWorkSession(store::Connection& connection, WorkSession session)
{
    const qint64 started = now();
    removeAbandonedWorkSessions(connection, started - kWorkSessionAbandonedSeconds);
    // A session begun again (a long-running program, a second start) is refreshed.
    if (refreshWorkSession(connection, session))
        return;
    connection.exec(QStringLiteral("INSERT INTO %1 (%2, started, seen) VALUES (?, ?, ?)")
                        .arg(store::kSessionTable, store::kWorkSession),
                    {session, started, started});
}

void releaseWorkSession(store::Connection& connection, WorkSession session)
{
    store::TransactionGuard transaction(connection);
    deleteRows(connection, QStringLiteral("%1 = ?").arg(store::kWorkSession), {session});
    transaction.commit();
}

} // namespace period
