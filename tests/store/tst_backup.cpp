#include "store/backup.h"
#include "testdatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestBackup : public QObject {
    Q_OBJECT
private slots:
    // The copy opens as a database with the rows of the store, the progress
    // ends on every page copied, and no partial file stays behind.
    void copyOpensWithTheRows()
    {
        const store::DbConfig config = testdb::fresh("sqlite");
        testdb::exec(config, "INSERT INTO ltcomp (cocomp, conom1) VALUES ('TR', 'TRANSPORT ROBERGE')");
        QTemporaryDir dir;
        const QString target = dir.filePath("copie.mdb");
        int copied = -1;
        int total = 0;
        store::backupSqlite(config.path, target, [&](int done, int of) {
            QVERIFY(done >= copied);
            copied = done;
            total = of;
        });
        QVERIFY(total > 0);
        QCOMPARE(copied, total);
        store::DbConfig copy = config;
        copy.path = target;
        QCOMPARE(testdb::scalar(copy, "SELECT conom1 FROM ltcomp").toString(), QString("TRANSPORT ROBERGE"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"copie.mdb"});
    }

    // Named by date and time and what was about to run, in "backups" beside
    // the store; only the newest are kept.
    void copiesBeforeAChangeAreKept()
    {
        QTemporaryDir dir;
        store::DbConfig config;
        config.path = dir.filePath("bureau.mdb");
        testdb::exec(config, "CREATE TABLE t (a INTEGER)");
        QFile other(dir.filePath("backups/autre_20240101-000000-000_x.mdb"));
        QVERIFY(QDir(dir.path()).mkpath("backups") && other.open(QIODevice::WriteOnly));
        other.close();
        QStringList made;
        for (int i = 0; i < 5; ++i)
            made << store::backupBeforeChange(config, QString("registre TR/2024%1").arg(i), 3,
                                              QDateTime(QDate(2024, 4, 1), QTime(9, i, 0)));
        QCOMPARE(QFileInfo(made[0]).fileName(), QString("bureau_20240401-090000-000_registre-TR-20240.mdb"));
        QCOMPARE(QFileInfo(made[0]).absolutePath(), QDir(dir.filePath("backups")).absolutePath());
        QStringList kept;
        for (const QString& path : made.mid(2))
            kept << QFileInfo(path).fileName();
        QCOMPARE(QDir(dir.filePath("backups")).entryList({"bureau_*"}, QDir::Files, QDir::Name), kept);
        QVERIFY(other.exists());
    }
};

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
