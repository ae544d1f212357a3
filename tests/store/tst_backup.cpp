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

    // Named by the UTC date and time and what was about to run, in "backups"
    // beside the store; only the newest copies of that store are pruned,
    // never another database's whose name begins the same, never the copy
    // just taken when the clock was set back.
    void copiesBeforeAChangeAreKept()
    {
        QTemporaryDir dir;
        const auto database = [&](const char* name) {
            store::DbConfig config;
            config.path = dir.filePath(name);
            testdb::exec(config, "CREATE TABLE t (a INTEGER)");
            return config;
        };
        const store::DbConfig bureau = database("bureau.mdb");
        const store::DbConfig other = database("bureau_b.mdb");
        const QDir backups(dir.filePath("backups"));
        const auto names = [&](const char* pattern) { return backups.entryList({pattern}, QDir::Files, QDir::Name); };
        const QDateTime utc(QDate(2024, 4, 1), QTime(13, 0), Qt::UTC);
        for (int i = 0; i < 3; ++i)
            store::backupBeforeChange(other, "x", 3, utc.addSecs(3600 + i));
        const QStringList others = names("bureau_b_*");

        QStringList made;
        for (int i = 0; i < 5; ++i)
            made << store::backupBeforeChange(bureau, QString("registre TR/2024%1").arg(i), 3,
                                              utc.addSecs(60 * i).toOffsetFromUtc(-4 * 3600));
        QCOMPARE(QFileInfo(made[0]).fileName(), QString("bureau_20240401-130000-000Z_registre-TR-20240.mdb"));
        QCOMPARE(QFileInfo(made[0]).absolutePath(), backups.absolutePath());
        QStringList kept;
        for (const QString& path : made.mid(2))
            kept << QFileInfo(path).fileName();
        QCOMPARE(names("bureau_2*"), kept);
        QCOMPARE(names("bureau_b_*"), others);

        const QString earlier = store::backupBeforeChange(bureau, "after-the-clock", 1, utc.addDays(-1));
        QCOMPARE(names("bureau_2*"), QStringList{QFileInfo(earlier).fileName()});
        QCOMPARE(names("bureau_b_*"), others);
    }

    // What a killed copy left is removed by the next copy, but not the file
    // of a copy still being written; a copy leaves out the work rows.
    void abandonedCopiesAndWorkRows()
    {
        const store::DbConfig config = testdb::fresh("sqlite");
        testdb::exec(config, "INSERT INTO ltfudi (dicoeq, wksess) VALUES ('T1', 7)");
        testdb::exec(config, "INSERT INTO ltfute (tecoeq, wksess) VALUES ('T1', 7)");
        testdb::exec(config, "INSERT INTO torva_sessions (wksess, started, seen) VALUES (7, 1, 1)");
        testdb::exec(config, "INSERT INTO ltcomp (cocomp, conom1) VALUES ('TR', 'TRANSPORT ROBERGE')");
        QTemporaryDir dir;
        const QString stamp = "_20240101-000000-000Z_x.mdb";
        const QString base = QFileInfo(config.path).completeBaseName();
        const QDir backups(store::backupsFolder(config.path));
        QVERIFY(backups.mkpath("."));
        const QStringList abandoned{dir.filePath("copie.mdb.0123abcd.partiel"),
                                    dir.filePath("copie.mdb.0123abcd.partiel-journal"),
                                    backups.filePath(base + stamp + ".89abcdef.partiel"),
                                    backups.filePath(base + stamp + ".89abcdef.partiel-journal")};
        for (const QString& file : abandoned) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString busy = dir.filePath("copie.mdb.fedcba98.partiel");
        store::DbConfig writing;
        writing.path = busy;
        store::Connection holder(writing);
        holder.exec("CREATE TABLE t (a INTEGER)");
        holder.exec("BEGIN IMMEDIATE");

        const QString target = dir.filePath("copie.mdb");
        store::backupSqlite(config.path, target);
        const QString before = store::backupBeforeChange(config, "x", 100, QDateTime::currentDateTime());
        for (const QString& file : abandoned)
            QVERIFY2(!QFile::exists(file), qPrintable(file));
        QVERIFY(QFile::exists(busy));
        holder.exec("ROLLBACK");

        for (const QString& path : {target, before}) {
            store::DbConfig copy = config;
            copy.path = path;
            QCOMPARE(testdb::scalar(copy, "SELECT COUNT(*) FROM ltcomp").toInt(), 1);
            for (const char* table : {"ltfudi", "ltfute", "torva_sessions"})
                QCOMPARE(testdb::scalar(copy, QString("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 0);
        }
        QCOMPARE(testdb::scalar(config, "SELECT COUNT(*) FROM ltfudi").toInt(), 1);
        QFile::remove(before);
    }
};

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
