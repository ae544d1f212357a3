/*
 * Checks that starting a work session sweeps away the work rows of any session not seen for longer
 * than period::kWorkSessionAbandonedSeconds, that a recently refreshed session keeps its rows
 * however old its start is, and that releasing a session removes both its rows and its
 * torva_sessions entry. fill puts one row per table under a session and rows counts them across
 * both tables, so each session reads 2 when full and 0 when cleared. The test runs once per engine
 * row added by testdb::addEngineRows.
 */
#include "period/worksession.h"
#include "store/schema.h"
#include "testdatabase.h"

#include <QDateTime>
#include <QTest>

namespace {

// Sums the matches in both tables, so a filled session gives 2 and a swept or released one gives
// 0.
int rows(const store::DbConfig& config, period::WorkSession session)
{
    int count = 0;
    for (const QString& table : {QStringLiteral("ltfute"), QStringLiteral("t_res")})
        count +=
            testdb::scalar(config, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE wksess = ?").arg(table), {session})
                .toInt();
    return count;
}

void fill(const store::DbConfig& config, period::WorkSession session)
{
    testdb::exec(config, "INSERT INTO ltfute (tecoeq, wksess) VALUES ('T1', ?)", {session});
    testdb::exec(config, "INSERT INTO t_res (etat, wksess) VALUES ('QC', ?)", {session});
}

} // namespace

// The work rows of a program that was killed go once it has not been seen
// for a day; those of a program still running stay, however old it is.
class TestWorkSession : public QObject {
    Q_OBJECT
private slots:
    void abandonedSessionsGo_data() { testdb::addEngineRows(); }
    void abandonedSessionsGo()
    {
        QFETCH(QString, engine);
        const store::DbConfig config = testdb::fresh(engine);
        store::Connection c(config);
        const period::WorkSession killed = 11, running = 22, started = 33;
        period::beginWorkSession(c, killed);
        period::beginWorkSession(c, running);
        fill(config, killed);
        fill(config, running);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Twice the abandoned threshold in the past puts both sessions beyond it, before the
        // update below pulls only the running one back within reach.
        const qint64 twoDaysAgo = now - 2 * period::kWorkSessionAbandonedSeconds;
        testdb::exec(config, "UPDATE torva_sessions SET started = ?, seen = ?", {twoDaysAgo, twoDaysAgo});
        // The one still running refreshed itself an hour ago.
        testdb::exec(config, "UPDATE torva_sessions SET seen = ? WHERE wksess = ?",
                     {now - period::kWorkSessionRefreshSeconds, running});

        // Beginning a third session triggers the sweep. The killed session's rows and entry go, so
        // torva_sessions holds only running and started, which gives a count of 2.
        period::beginWorkSession(c, started);
        QCOMPARE(rows(config, killed), 0);
        QCOMPARE(rows(config, running), 2);
        QCOMPARE(testdb::scalar(config, "SELECT COUNT(*) FROM torva_sessions").toInt(), 2);

        // Release deletes the session's rows and its entry even though it was seen recently.
        period::releaseWorkSession(c, running);
        QCOMPARE(rows(config, running), 0);
        QCOMPARE(testdb::scalar(config, "SELECT COUNT(*) FROM torva_sessions WHERE wksess = ?", {running}).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWorkSession)
#include "tst_worksession.moc"
