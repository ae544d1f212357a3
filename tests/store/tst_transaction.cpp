#include "store/database.h"
#include "testdatabase.h"

#include <QTest>
#include <thread>

using store::Connection;
using store::TransactionGuard;

class TestTransaction : public QObject {
    Q_OBJECT
private slots:
    // Two programs that read then write at once: the second waits for the
    // first to finish rather than fail as busy, and both writes land.
    void writersWaitForEachOther_data() { testdb::addEngineRows(); }
    void writersWaitForEachOther()
    {
        QFETCH(QString, engine);
        const store::DbConfig db = testdb::fresh(engine);
        testdb::exec(db, "INSERT INTO ltcomp (cocomp) VALUES ('A')");
        std::thread first([db] {
            Connection c(db);
            TransactionGuard transaction(c);
            c.exec("UPDATE ltcomp SET conom1 = 'first' WHERE cocomp = 'A'");
            QThread::msleep(400);
            transaction.commit();
        });
        QThread::msleep(100);
        QString failure;
        try {
            Connection c(db);
            TransactionGuard transaction(c);
            QVERIFY(c.exists("SELECT 1 FROM ltcomp WHERE cocomp = 'A'"));
            c.exec("UPDATE ltcomp SET conom2 = 'second' WHERE cocomp = 'A'");
            transaction.commit();
        } catch (const store::Error& e) {
            failure = e.text();
        }
        first.join();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(testdb::scalar(db, "SELECT conom1 || conom2 FROM ltcomp WHERE cocomp = 'A'").toString(),
                 QString("firstsecond"));
    }

    // A limit on SQLite's pages holds while it lives and gives the connection
    // back its own amount afterwards, also when the work within it failed.
    void pageCacheLimitIsGivenBack()
    {
        const store::DbConfig db = testdb::fresh(QStringLiteral("sqlite"), false);
        Connection c(db);
        const qint64 own = c.scalar("PRAGMA cache_size").toLongLong();
        QVERIFY(own != -500);
        {
            const store::PageCacheLimit limit(c, 500);
            QCOMPARE(c.scalar("PRAGMA cache_size").toLongLong(), qint64(-500));
        }
        QCOMPARE(c.scalar("PRAGMA cache_size").toLongLong(), own);
        try {
            const store::PageCacheLimit limit(c, 500);
            c.exec("SELECT * FROM no_such_table");
        } catch (const store::DbError&) {
        }
        QCOMPARE(c.scalar("PRAGMA cache_size").toLongLong(), own);
    }
};

QTEST_GUILESS_MAIN(TestTransaction)
#include "tst_transaction.moc"
