#include "store/database.h"
#include "marchtrips.h"
#include "testapp.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int code = -1;
    QString out;
    QString err;
};

// The built program on the database, with the arguments after --register.
Run registerRun(const store::DbConfig& config, const QStringList& arguments)
{
    QProcess process;
    const QString database = config.location();
    process.start(programFolder() + "/torvataxes", QStringList{"--database", database, "--register"} + arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.code = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

int count(const store::DbConfig& config, const QString& sql) { return testdb::scalar(config, sql).toInt(); }

} // namespace

class TestRegisterCommand : public QObject {
    Q_OBJECT
private slots:
    // Every refusal says why, exits non-zero and changes nothing.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QStringList pdfs{"--pdf", "p1.pdf", "p2.pdf"};
        QTest::newRow("nothing") << QStringList{} << 2 << "il manque COMPAGNIE PERIODE";
        QTest::newRow("no period") << QStringList{"TR"} + pdfs << 2 << "il manque PERIODE";
        QTest::newRow("no pdf") << QStringList{"TR", "202403", "--accept"} << 2
                                << "--pdf PARTIE1.pdf PARTIE2.pdf est demandé";
        QTest::newRow("one pdf") << QStringList{"TR", "202403", "--pdf", "p1.pdf", "--accept"} << 2
                                 << "--pdf demande 2 valeur(s)";
        QTest::newRow("from without code")
            << QStringList{"TR", "202403", "--from"} + pdfs << 2 << "--from demande 1 valeur(s)";
        QTest::newRow("unknown option") << QStringList{"TR", "202403", "--vite"} + pdfs << 2
                                        << "argument inconnu : --vite";
        QTest::newRow("unknown company") << QStringList{"ZZ", "202403", "--accept"} + pdfs << 1
                                         << "La compagnie « ZZ » n'existe pas.";
        QTest::newRow("bad period") << QStringList{"TR", "202413", "--accept"} + pdfs << 2
                                    << "La période « 202413 » n'a pas un mois valide";
        QTest::newRow("from after to") << QStringList{"TR", "202403", "--from", "999", "--to", "000", "--accept"} + pdfs
                                       << 2 << "« 999 » suit « 000 »";
        QTest::newRow("nothing to post") << QStringList{"TR", "202405", "--accept"} + pdfs << 1
                                         << "Aucune enveloppe à inscrire";
        QTest::newRow("same file twice") << QStringList{"TR", "202403", "--accept", "--pdf", "same.pdf", "./same.pdf"}
                                         << 2 << "sont le même fichier";
        QTest::newRow("pdf not writable")
            << QStringList{"TR", "202403", "--accept", "--pdf", "/nonexistent/p1.pdf", "p2.pdf"} << 1
            << "Rien n'a été mis à jour.";
        // Part 1 is written whole; part 2 cannot be, so nothing is posted.
        QTest::newRow("part 2 on a full device")
            << QStringList{"TR", "202403", "--accept", "--pdf", "p1.pdf", "/dev/full"} << 1
            << "Le fichier /dev/full n'a pu être écrit";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        const store::DbConfig config = testdb::marchTrips("sqlite");
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        const Run run = registerRun(config, arguments);
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY2(!run.out.contains("postée"), qPrintable(run.out));
        QVERIFY(!QFile::exists("same.pdf"));
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfuen"), 4);
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfukm"), 0);
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfute"), 0);
    }

    void missingDatabase()
    {
        QTemporaryDir dir;
        store::DbConfig config;
        config.path = dir.filePath("absente.mdb");
        const Run run = registerRun(config, {"TR", "202403", "--pdf", "p1.pdf", "p2.pdf"});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains("n'existe pas"), qPrintable(run.err));
        QVERIFY(!QFile::exists(config.path));
    }

    // An output that is the database, one of its journals, or a link to it
    // is refused before anything is written: the database stays as it was.
    void outputsNeverOverTheDatabase_data()
    {
        QTest::addColumn<QString>("part1");
        QTest::addColumn<QString>("part2");
        QTest::addColumn<QString>("message");
        QTest::newRow("the database") << "w.mdb"
                                      << "p2.pdf"
                                      << "est la base de données";
        QTest::newRow("through ./ and ..") << "p1.pdf"
                                           << "../d/./w.mdb"
                                           << "est la base de données";
        QTest::newRow("a link to it") << "link.pdf"
                                      << "p2.pdf"
                                      << "est la base de données";
        QTest::newRow("its journal") << "w.mdb-journal"
                                     << "p2.pdf"
                                     << "son journal -journal";
        QTest::newRow("its wal") << "p1.pdf"
                                 << "w.mdb-wal"
                                 << "son journal -wal";
    }
    void outputsNeverOverTheDatabase()
    {
        QFETCH(QString, part1);
        QFETCH(QString, part2);
        QFETCH(QString, message);
        const store::DbConfig seededConfig = testdb::marchTrips("sqlite");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("d"));
        QDir::setCurrent(dir.filePath("d"));
        QVERIFY(QFile::copy(seededConfig.path, "w.mdb"));
        QVERIFY(QFile::link("w.mdb", "link.pdf"));
        store::DbConfig config;
        config.path = dir.filePath("d/w.mdb");
        QFile before(config.path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        const Run run = registerRun(config, {"TR", "202403", "--accept", "--pdf", part1, part2});
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QFile after(config.path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
        QVERIFY(!QFile::exists("p1.pdf") && !QFile::exists("p2.pdf") && !QFile::exists("w.mdb-wal"));
    }

    // Without --accept the reports are written and nothing is posted; with
    // it, the register is posted; the two PDFs read back.
    void writesAndPosts_data() { testdb::addEngineRows(); }
    void writesAndPosts()
    {
        QFETCH(QString, engine);
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "pdftotext (poppler-utils) is needed");
        const store::DbConfig config = testdb::marchTrips(engine);
        QTemporaryDir dir;
        const QString part1 = dir.filePath("part1.pdf");
        const QString part2 = dir.filePath("part2.pdf");

        Run run = registerRun(config, {"TR", "202403", "--pdf", part1, part2});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY(run.out.contains("3 ligne(s)"));
        QVERIFY(run.out.contains("Sans --accept"));
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfuen"), 4);
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfukm"), 0);
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfute"), 0);
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfudi"), 0);

        const QString text1 = pdfText(part1);
        for (const char* expected : {"Milage / Équipement", "Période:", "202403", "Distance parcourue en", "Kilomètres",
                                     "QUEBEC", "160,9", " 100 ", "NEW YORK", "20", " G", " L"})
            QVERIFY2(text1.contains(QString::fromUtf8(expected)), expected);
        const QString text2 = pdfText(part2);
        for (const char* expected :
             {"Registre des enveloppes", "# Facture", "Qté/Base", "ESSO", "1,15", "57,5", "SHELL", "3,5", "202403"})
            QVERIFY2(text2.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!text2.contains("202404"));

        // Unit 101 alone, accepted.
        run = registerRun(config, {"TR", "202403", "--from", "101", "--to", "101", "--accept", "--pdf", part1, part2});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains("2 ligne(s) postée(s), 1 achat(s), 1 odomètre(s)"), qPrintable(run.out));
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfuen"), 2);
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfuen WHERE encoeq = '102'"), 1);
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfukm WHERE kmcoeq = '101'"), 1);
        QCOMPARE(count(config, "SELECT eqkmto FROM equipt WHERE eqcode = '101'"), 500);
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfute"), 0);

        // The rest of the period; then nothing is left to post.
        run = registerRun(config, {"TR", "202403", "--accept", "--pdf", part1, part2});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY(run.out.contains("1 ligne(s) postée(s)"));
        run = registerRun(config, {"TR", "202403", "--accept", "--pdf", part1, part2});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains("Aucune enveloppe à inscrire au registre TR 202403"), qPrintable(run.err));
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfuen"), 1);
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfukm"), 2);
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfuel"), 2);
    }
};

QTEST_GUILESS_MAIN(TestRegisterCommand)
#include "tst_registercommand.moc"
