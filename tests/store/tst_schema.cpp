/*
 * Checks the schema layer on each engine. After testdb::fresh the store is at latestSchemaVersion,
 * every table and column that schemaTables lists exists, and the seed rows are present. The tests
 * also check that ensureSchema keeps existing rows, that unique keys refuse duplicates, and that
 * TransactionGuard rolls back unless committed. Two tests stand apart: one builds a PostgreSQL
 * database with an ICU locale to check that code ranges compare by bytes, and one points a config
 * at a file of junk and expects a DbError. Queries go through Connection::exec and scalar with
 * positional ? parameters.
 */
#include "store/recordset.h"
#include "store/schema.h"
#include "store/schemaupgrade.h"
#include "testdatabase.h"

#include <QSqlRecord>
#include <QTest>

using namespace store;

class TestSchema : public QObject {
    Q_OBJECT
private slots:
    void everyTableAndColumn_data() { testdb::addEngineRows(); }
    void everyTableAndColumn()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        Connection c(config);
        QCOMPARE(schemaVersion(c), latestSchemaVersion());
        for (const Table& table : schemaTables()) {
            // The record for a missing table is empty, so this both proves the table exists and
            // gives the columns to check.
            const QSqlRecord record = c.db().record(table.name);
            QVERIFY2(!record.isEmpty(), qPrintable(table.name));
            for (const Column& column : table.columns)
                QVERIFY2(record.contains(column.name), qPrintable(table.name + "." + column.name));
        }
        // The names the rest of the program relies on, spelled out once more.
        const QStringList expected = {"ltetat", "ltcomp", "equipt", "ltchau", "ltfour", "ltfuty",   "ltcous", "ltfuen",
                                      "ltfute", "ltfudi", "ltfukm", "ltfuel", "t_usa",  "t_calcul", "t_res"};
        // findTable is used as a pointer that must be non-null for each listed name.
        for (const QString& name : expected)
            QVERIFY2(findTable(name), qPrintable(name));
        // Column counts of two tables are pinned, so an added or dropped column shows up here.
        QCOMPARE(findTable("ltfuen")->columns.size(), size_t(20));
        QCOMPARE(findTable("t_res")->columns.size(), size_t(11));
    }

    void seedRows_data() { testdb::addEngineRows(); }
    void seedRows()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        // The seed holds 10 rows with etpays C and 48 with U, 58 in all, the figure the
        // transaction test starts from.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ltetat WHERE etpays = ?", {"C"}).toInt(), 10);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ltetat WHERE etpays = ?", {"U"}).toInt(), 48);
        // No seeded state has ettxfc set; the record-set tests rely on it being null.
        QVERIFY(c.scalar("SELECT COUNT(*) FROM ltetat WHERE ettxfc IS NOT NULL").toInt() == 0);
        QSqlQuery q = c.exec("SELECT uslang, uscomp FROM ltcous WHERE usnom1 = ?", {"user1"});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("F"));
        // user1 is seeded with language F and no company.
        QVERIFY(q.value(1).isNull());
    }

    void secondRunKeepsRows_data() { testdb::addEngineRows(); }
    void secondRunKeepsRows()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        Connection c(config);
        c.exec("INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"TR", "TRANSPORT"});
        // On a store already at the latest version ensureSchema reports UpToDate and keeps the row
        // inserted just before.
        QCOMPARE(ensureSchema(c), SchemaResult::UpToDate);
        QCOMPARE(c.scalar("SELECT conom1 FROM ltcomp WHERE cocomp = ?", {"TR"}).toString(), QString("TRANSPORT"));
    }

    void uniqueKeysRefuseDuplicates_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("values");
        for (const QString& engine : testdb::engines()) {
            // Each row is an insert whose key already exists after seeding, except the ltfukm row,
            // which the test inserts once first.
            QTest::addRow("%s etcode", qPrintable(engine))
                << engine << "INSERT INTO ltetat (etcode) VALUES (?)" << QVariantList{"QC"};
            QTest::addRow("%s usnom1", qPrintable(engine))
                << engine << "INSERT INTO ltcous (usnom1) VALUES (?)" << QVariantList{"user1"};
            QTest::addRow("%s ltfukm", qPrintable(engine))
                << engine << "INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi) VALUES (?, ?, ?, ?)"
                << QVariantList{"TR", "T1", "QC", 202601};
        }
    }
    void uniqueKeysRefuseDuplicates()
    {
        QFETCH(QString, engine);
        QFETCH(QString, sql);
        QFETCH(QVariantList, values);
        Connection c(testdb::fresh(engine));
        // ltfukm has no seeded row, so the first insert succeeds and only the second, identical
        // one must throw.
        if (sql.startsWith("INSERT INTO ltfukm"))
            c.exec(sql, values);
        QVERIFY_THROWS_EXCEPTION(DbError, c.exec(sql, values));
    }

    void transactionRollsBackUnlessCommitted_data() { testdb::addEngineRows(); }
    void transactionRollsBackUnlessCommitted()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        {
            TransactionGuard t(c);
            // The guard leaves scope without commit, so the delete of all 58 rows is rolled back.
            c.exec("DELETE FROM ltetat");
        }
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ltetat").toInt(), 58);
        {
            TransactionGuard t(c);
            c.exec("DELETE FROM ltetat WHERE etcode = ?", {"QC"});
            t.commit();
        }
        // Only the committed delete of QC stays: 58 becomes 57.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ltetat").toInt(), 57);
    }

    void codeRangesInByteOrderWhateverTheServerLocale()
    {
        // Runs only when PostgreSQL is among the engines; the admin config comes from the
        // TORVA_TEST_PG variable.
        if (!testdb::engines().contains("postgresql"))
            QSKIP("no PostgreSQL test server");
        store::Bilingual error;
        const DbConfig admin = DbConfig::fromLocation(qEnvironmentVariable("TORVA_TEST_PG"), {}, &error);
        DbConfig config = admin;
        // The process id keeps the name apart from concurrent runs; the database is dropped first
        // in case an earlier run left it behind.
        config.name = QStringLiteral("torva_icu_%1").arg(QCoreApplication::applicationPid());
        {
            Connection c(admin);
            c.exec("DROP DATABASE IF EXISTS " + config.name);
            // A language collation ignores punctuation at first, so "*" would not sort first.
            c.exec("CREATE DATABASE " + config.name +
                   " TEMPLATE template0 LOCALE_PROVIDER icu ICU_LOCALE 'en-US' LOCALE 'C'");
        }
        Connection c(config);
        ensureSchema(c);
        c.exec("DELETE FROM ltetat");
        // In byte order '*' comes before digits and capitals before lower case, so ab falls
        // outside the range from ** to ZZ while the other four fall inside.
        for (const char* code : {"AB", "*X", "1A", "ab", "Z*"})
            c.exec("INSERT INTO ltetat (etcode) VALUES (?)", {code});
        QSqlQuery q = c.exec("SELECT etcode FROM ltetat WHERE etcode BETWEEN ? AND ? ORDER BY etcode", {"**", "ZZ"});
        QStringList codes;
        while (q.next())
            codes << q.value(0).toString();
        // The expected list holds only when etcode compares by bytes rather than by the ICU
        // ordering the database was created with.
        QCOMPARE(codes, (QStringList{"*X", "1A", "AB", "Z*"}));
    }

    void notADatabaseIsReported()
    {
        QTemporaryDir dir;
        QFile junk(dir.filePath("torvataxe.mdb"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' make a file with a database's name and no database content.
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        store::Bilingual error;
        // fromLocation accepts the path; the failure is expected later, when the connection opens
        // or the schema is read.
        const DbConfig config = DbConfig::fromLocation(junk.fileName(), {}, &error);
        // Told as the connection opens or as the schema is read, never taken.
        QVERIFY_THROWS_EXCEPTION(DbError, {
            Connection c(config);
            ensureSchema(c);
        });
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
