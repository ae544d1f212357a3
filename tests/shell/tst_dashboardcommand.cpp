#include "demoposting.h"
#include "postedrows.h"
#include "testapp.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The dashboard through the program itself, as a script runs it: its charts
// need the whole application even without a screen.
class TestDashboardCommand : public QObject {
    Q_OBJECT
    store::DbConfig db;

private slots:
    // The demo with its quarter posted, read by every run.
    void initTestCase()
    {
        db = testdb::fresh("sqlite");
        store::Connection c(db);
        testdb::postDemo(c);
    }

    // The demo's quarter into a PDF and a picture; no work row left.
    void demoQuarter()
    {
        QTemporaryDir dir;
        const ProgramRun run = runProgram({"--dashboard", "DM", "202607", "202609", "--pdf", dir.filePath("t.pdf"),
                                           "--png", dir.filePath("t.png"), "--database", db.path});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains("Tableau du trimestre - DM 202607-202609 : écrit dans"), qPrintable(run.out));
        const QString text = pdfText(dir.filePath("t.pdf")).simplified();
        QVERIFY2(text.contains("Tableau du trimestre") && text.contains("Distance et carburant par juridiction") &&
                     text.contains("Consommation par unité") && text.contains("Distance et carburant par mois"),
                 qPrintable(text));
        QVERIFY(!QImage(dir.filePath("t.png")).isNull());
        QCOMPARE(testdb::scalar(db, "SELECT COUNT(*) FROM t_res").toInt(), 0);
    }

    // A quarter with nothing posted is refused with the message, and a file
    // already at the output's place is left as it was; so is a command line
    // without its PDF, and a company unknown.
    void refused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty quarter") << QStringList{"DM", "202610", "202612", "--pdf", "t.pdf", "--png", "t.png"} << 1
                                       << "Aucune donnée reportée pour ce trimestre.";
        QTest::newRow("no pdf") << QStringList{"DM", "202607", "202609", "--png", "t.png"} << 2
                                << "--pdf FICHIER est demandé";
        QTest::newRow("periods reversed") << QStringList{"DM", "202609", "202607", "--pdf", "t.pdf"} << 2
                                          << "La période de début 202609 est après la période de fin 202607.";
        QTest::newRow("unknown company") << QStringList{"ZZ", "202607", "202609", "--pdf", "t.pdf"} << 1
                                         << "La compagnie « ZZ » n'existe pas.";
    }
    void refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QFile before(dir.filePath("t.pdf"));
        QVERIFY(before.open(QIODevice::WriteOnly) && before.write("before") == 6);
        before.close();
        for (QString& arg : arguments)
            if (arg.startsWith("t."))
                arg = dir.filePath(arg);
        const ProgramRun run = runProgram(QStringList{"--dashboard"} + arguments + QStringList{"--database", db.path});
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QFile after(dir.filePath("t.pdf"));
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), QByteArray("before"));
        QVERIFY(!QFile::exists(dir.filePath("t.png")));
    }
};

QTEST_GUILESS_MAIN(TestDashboardCommand)
#include "tst_dashboardcommand.moc"
