#include "store/database.h"
#include "shell/commandline.h"
#include "testapp.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestReportExport : public QObject {
    Q_OBJECT
private slots:
    // --param is repeated and may be empty, typed apart or after "=";
    // --report goes with no other action.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("error");
        QTest::newRow("report") << QStringList{"EtatReport", "--pdf", "e.pdf", "--param", "AA", "--param="}
                                << QStringList{"AA", ""} << "";
        QTest::newRow("no output") << QStringList{"EtatReport"} << QStringList{}
                                   << "il faut au moins une de ces options : --pdf, --csv";
        QTest::newRow("with init") << QStringList{"--init", "R", "--pdf", "e.pdf"} << QStringList{}
                                   << "argument inconnu : --init";
        QTest::newRow("param without value")
            << QStringList{"R", "--pdf", "e.pdf", "--param"} << QStringList{} << "--param demande 1 valeur(s)";
        QTest::newRow("pdf empty") << QStringList{"R", "--pdf="} << QStringList{} << "--pdf demande une valeur";
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, parameters);
        QFETCH(QString, error);
        QString refusal;
        const std::optional<ArgumentValues> values =
            readArguments(findBatchCommand("--report")->arguments, args, false, &refusal);
        QCOMPARE(refusal, error);
        if (values)
            QCOMPARE(values->values("--param"), parameters);
        QCOMPARE(parseCommandLine({"--pdf", "e.pdf"}).action, CommandLine::Action::Error);
    }

    // From the command line to the text of the PDF.
    void writesAListingToPdf_data() { testdb::addEngineRows(); }
    void writesAListingToPdf()
    {
        QFETCH(QString, engine);
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "pdftotext (poppler-utils) is needed");
        const store::DbConfig config = testdb::fresh(engine);
        {
            store::Connection c(config);
            c.exec("INSERT INTO ltfour (frcomp, frcode, frnom1, frcon1, frspec, fresco, frnbjr, fradr1, frvill) "
                   "VALUES ('TR', ?, ?, ?, ?, ?, ?, ?, ?)",
                   {"PET01", "PETRO-NORD", "JEAN TREMBLAY", "AA", 2.5, 30, "12 RUE DU PORT", "RIMOUSKI"});
        }
        QTemporaryDir dir;
        const QString pdf = dir.filePath("fournisseurs.pdf");
        const QString database = config.location();
        const ProgramRun run =
            runProgram({"--report", "FournisseurReport_D", "--pdf", pdf, "--database", database, "--param", "AAAAAA",
                        "--param", "ZZZZZZ", "--param", "AA", "--param", "ZZ", "--title", "Copie du bureau"});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY(run.out.contains("1 page"));
        const QString text = pdfText(pdf);
        for (const char* expected :
             {"RAPPORT DÉTAILLÉ DES FOURNISSEURS", "Copie du bureau", "PET01", "PETRO-NORD", "JEAN TREMBLAY",
              "Escompte :", "2,5", "Nb. Jours :", "30", "12 RUE DU PORT", "RIMOUSKI"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(text.contains(QRegularExpression("\\b1 ?/ ?1\\b")));

        // What the user is told when the request is wrong.
        ProgramRun wrong = runProgram({"--report", "Absent", "--pdf", pdf, "--database", database});
        QCOMPARE(wrong.code, 2);
        QVERIFY(wrong.err.contains("EtatReport"));
        wrong = runProgram({"--report", "ChauffeurReport_S", "--pdf", pdf, "--database", database, "--param", "TR",
                            "--param", "I", "--param", "0", "--param", "douze"});
        QCOMPARE(wrong.code, 2);
        QVERIFY(wrong.err.contains("douze"));
        wrong = runProgram({"--report", "EtatReport", "--pdf", pdf, "--database", database, "--param", "AA"});
        QCOMPARE(wrong.code, 2);
        QVERIFY(wrong.err.contains("DebutCode, FinCode"));

        // Never over the database, nor the PDF over the CSV; a device that
        // takes no byte is a failure, not a success.
        const QStringList values{"--param", "AA", "--param", "ZZ", "--database", database};
        if (!config.isPostgres()) {
            wrong = runProgram(QStringList{"--report", "EtatReport", "--csv", config.path} + values);
            QCOMPARE(wrong.code, 2);
            QVERIFY2(wrong.err.contains("est la base de données"), qPrintable(wrong.err));
            QCOMPARE(testdb::scalar(config, "SELECT COUNT(*) FROM ltfour").toInt(), 1);
        }
        wrong = runProgram(QStringList{"--report", "EtatReport", "--pdf", pdf, "--csv", pdf} + values);
        QCOMPARE(wrong.code, 2);
        QVERIFY2(wrong.err.contains("sont le même fichier"), qPrintable(wrong.err));
        wrong = runProgram(QStringList{"--report", "EtatReport", "--pdf", "/dev/full"} + values);
        QCOMPARE(wrong.code, 1);
        QVERIFY2(wrong.err.contains("Le fichier /dev/full n'a pu être écrit"), qPrintable(wrong.err));
    }
};

QTEST_GUILESS_MAIN(TestReportExport)
#include "tst_reportexport.moc"
