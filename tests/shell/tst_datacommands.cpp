/*
 * Runs the program itself through `runProgram`, as a newcomer would: it creates the demo database,
 * imports trips and rates, runs the checks, and writes a report as CSV and PDF. Every step after
 * the first reads and changes the same database file, so the steps must run in this order. The
 * helpers write text files and count the rows of `ltfuen`, which tells whether an import stored
 * anything.
 */
#include "shell/commandline.h"
#include "store/csv.h"
#include "testapp.h"
#include "testdatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// `QVERIFY` returns from this helper when the file cannot be opened, so the calling test goes on
// with the file left unwritten.
void write(const QString& file, const QString& text)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// Only `path` is set on the config, which is enough to open the database file that was created.
int lines(const QString& database)
{
    store::DbConfig config;
    config.path = database;
    return testdb::scalar(config, "SELECT COUNT(*) FROM ltfuen").toInt();
}

} // namespace

// The newcomer's road from the command line: the demo database, a trip and a
// rate import, the checks, and a report as CSV.
class TestDataCommands : public QObject {
    Q_OBJECT
private slots:
    void fromDemoToCsv()
    {
        QTemporaryDir dir;
        const QString demo = dir.filePath("demo.mdb");
        ProgramRun run = runProgram({"--demo", demo});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY(run.out.contains("Compagnie DM, périodes 202607 à 202609"));
        const int stored = lines(demo);
        QVERIFY(stored > 300);
        // A second `--demo` onto the same file is refused with code 2 instead of overwriting it.
        run = runProgram({"--demo", demo}); // never over an existing file
        QCOMPARE(run.code, 2);
        QVERIFY(run.err.contains("existe déjà"));

        // A file with one bad row stores nothing and names it; mended, it is stored.
        const QString trips = dir.filePath("trips.csv");
        const QString good =
            "DM,T101,101,28/09/2026,202609,MI,,,QC,,2026-09-26,,,312,\n"
            "DM,T101,101,28/09/2026,202609,CA,PETRO,\"KINGSTON, ON\",QC,K-1,2026-09-26,402.5,1.719,,\n";
        // The third row's date 2026-09-31 is invalid; the whole file is refused, and the row count
        // below shows the two good rows were not stored either.
        write(trips, good + "DM,T101,101,28/09/2026,202609,CA,PETRO,LEVIS,QC,K-2,2026-09-31,40,1.7,,\n");
        run = runProgram({"--import-trips", trips, "--database", demo});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains("ligne 3 : Le format de la date entrée n'est pas correct"), qPrintable(run.err));
        QCOMPARE(lines(demo), stored);
        write(trips, good);
        // The same two good rows, now without the bad one and with `--company`, are stored as one
        // envelope.
        run = runProgram({"--import-trips", trips, "--company", "DM", "--database", demo});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY(run.out.contains("2 ligne(s) enregistrée(s) en 1 enveloppe(s)."));
        QCOMPARE(lines(demo), stored + 2);

        const QString rates = dir.filePath("rates.csv");
        // A file with a header row changes ON's rate from 0.143 to 0.147.
        write(rates, "etcode,ettxfc,ettxfa\nON,0.147,0\n");
        run = runProgram({"--import-rates", rates, "--database", demo});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY(run.out.contains("ON : taux 0.143 -> 0.147, surtaxe 0 -> 0"));
        // A negative rate is refused with code 1.
        write(rates, "ON,-1,0\n");
        QCOMPARE(runProgram({"--import-rates", rates, "--database", demo}).code, 1);

        run = runProgram({"--check", "DM", "202607", "202609", "--database", demo});
        // Code 3 reports the envelope just imported as not posted.
        QCOMPARE(run.code, 3);
        QVERIFY(run.out.contains("enveloppe(s) non reportée(s)"));
        // A four-digit period and a reversed range are command-line errors (code 2); an unknown
        // company is code 1.
        QCOMPARE(runProgram({"--check", "DM", "202607", "2026", "--database", demo}).code, 2);
        QCOMPARE(runProgram({"--check", "DM", "202609", "202607", "--database", demo}).code, 2);
        QCOMPARE(runProgram({"--check", "ZZ", "202607", "202609", "--database", demo}).code, 1);
        // Importing into a database that does not exist fails and does not create the file.
        QCOMPARE(runProgram({"--import-trips", trips, "--database", dir.filePath("absent.mdb")}).code, 1);
        QVERIFY(!QFile::exists(dir.filePath("absent.mdb")));

        // A report as CSV beside its PDF.
        const QString csv = dir.filePath("etats.csv");
        run = runProgram({"--report", "EtatReport", "--csv", csv, "--pdf", dir.filePath("etats.pdf"), "--param", "ON",
                          "--param", "QC", "--database", demo});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        store::Bilingual error;
        const auto records = store::csv::readFile(csv, &error);
        // The CSV must hold at least three records; its exact contents are not checked.
        QVERIFY(records.size() >= 3);
        QVERIFY(QFile::exists(dir.filePath("etats.pdf")));
    }
};

QTEST_GUILESS_MAIN(TestDataCommands)
#include "tst_datacommands.moc"
