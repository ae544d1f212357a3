/*
 * Runs the period commands (the fuel-tax return, the purchase and mileage listings, rate import,
 * filing, listing and reprinting of returns) in process through runBatchCommand. Each run checks
 * the exit code, the messages, the text of the PDF, the bytes of the CSV and what the run leaves
 * in the store. Every test except program starts from a store seeded by postedQuarter; program
 * runs the built executable instead. The filing tests chain commands: a return is filed with
 * --file, then compared, listed and reprinted by its number, so each step depends on rows the step
 * before it wrote. Code 2 marks a command line that is rejected, and 1 a refusal that depends on
 * the data or the file system.
 */
#include "batchrun.h"
#include "shell/commandline.h"
#include "store/schema.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

store::DbConfig postedQuarter(const QString& engine)
{
    const store::DbConfig db = testdb::fresh(engine);
    // The connection is a local, so it is destroyed at return, before the caller runs any command
    // on the same store.
    store::Connection c(db);
    c.exec("INSERT INTO ltcomp (cocomp, conom1) VALUES ('TR', 'TRANSPORT ROBERGE')");
    // One parameterized statement serves all three rows; the values bind in column order, kmcomp
    // through kmdist.
    const QString km = "INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) VALUES (?, ?, ?, ?, ?, ?)";
    c.exec(km, {"TR", "T1", "QC", 202402, 300, 1000});
    c.exec(km, {"TR", "T1", "ON", 202402, 700, 1500});
    c.exec(km, {"TR", "T2", "ON", 202405, 70, 150});
    c.exec("INSERT INTO ltfuel (elcomp, elcoeq, elprov, elperi, elfour, elnume, elnufa, ellieu, elquan) "
           "VALUES ('TR', 'T1', 'QC', 202402, 'ESSO', 1, 'F-1', 'LEVIS', 300)");
    // These are UPDATEs, so they change only the QC and ON rows the fresh store already holds.
    // ettxfa gives QC a second rate, which the return prints as its own QUEBEC (surtaxe) line.
    c.exec("UPDATE ltetat SET ettxfc = 0.15, ettxfa = 0.05 WHERE etcode = 'QC'");
    c.exec("UPDATE ltetat SET ettxfc = 0.2 WHERE etcode = 'ON'");
    return db;
}

// Reads a whole file as UTF-8. An absent or unreadable file gives an empty string, so a comparison
// against it fails instead of aborting the test.
QString read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestPeriodCommands : public QObject {
    Q_OBJECT
private slots:
    // Both parts of the return in one PDF, the totals page first; the lines of
    // t_res in the CSV; nothing left in the work tables.
    void iftaToPdfAndCsv_data() { testdb::addEngineRows(); }
    void iftaToPdfAndCsv()
    {
        QFETCH(QString, engine);
        const store::DbConfig db = postedQuarter(engine);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("ifta.pdf");
        const QString csv = dir.filePath("ifta.csv");
        // The state range AA..ZZ and the unit range ******..ZZZZZZ take in QC, ON, T1 and T2, so
        // the periods alone decide which rows count: the 202402 rows do and T2's 202405 row does
        // not. The expected figures trace from the seed. 2500 / 1000 gives the 2.50 average. ON
        // needs 1500 / 2.50 = 600 but bought 700, so -100 at 0.2 is -20.00. QC needs 400 and
        // bought 300, so 100 at 0.15 is 15.00.
        const BatchOutcome run = runBatchCommand("--ifta",
                                                 {"TR", "202401", "202403", "--states", "AA", "ZZ", "--equipment",
                                                  "******", "ZZZZZZ", "--pdf", pdf, "--csv", csv},
                                                 db);
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY(run.out.contains("2 page(s)"));
        // simplified() collapses the line breaks and runs of spaces in the extracted PDF text, so
        // a phrase spread over layout cells matches as one string; amounts print with a decimal
        // comma.
        const QString text = pdfText(pdf).simplified();
        QVERIFY2(
            text.contains("Distance totale parcourue: 2500 C Total fuel acheté: 1000 D Consomation moyenne: 2,50 E"),
            qPrintable(text));
        QVERIFY2(text.contains("entre les périodes: 202401 et 202403"), qPrintable(text));
        QVERIFY2(text.contains("QUEBEC (surtaxe) 400 0,05 20,00 $"), qPrintable(text));
        // The totals text must come before the first state line, which places the totals page
        // first.
        QVERIFY2(text.indexOf("Consomation") < text.indexOf("QUEBEC"), qPrintable(text));
        // The CSV uses decimal points where the PDF uses commas. The surcharge line leaves the
        // distance and paid columns empty and taxes the whole 400 at 0.05 for 20.00. rate_source
        // 'current' marks rates read from ltetat, where a filed return's lines end with the
        // quarter, 2024Q1.
        QCOMPARE(read(csv),
                 QString("etat,kmparc,kmtaxa,taux,fueltx,fuelpa,sumpar,tauxtx,montpa,montnul,montto,rate_source\n"
                         "ONTARIO,1500,1500,2.50,600,700,-100,0.2,-20.00,0,-20.00,current\n"
                         "QUEBEC,1000,1000,2.50,400,300,100,0.15,15.00,0,15.00,current\n"
                         "QUEBEC (surtaxe),,,,400,,,0.05,20.00,0,20.00,current\n"));
        QVERIFY2(text.contains("Taux courants (table des états)"), qPrintable(text));
        // Each of the three work tables must be empty once the command is done, on every engine.
        for (const char* table : {"t_usa", "t_calcul", "t_res"})
            QCOMPARE(testdb::scalar(db, QString("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 0);
    }

    void purchasesAndMileage_data() { testdb::addEngineRows(); }
    void purchasesAndMileage()
    {
        QFETCH(QString, engine);
        const store::DbConfig db = postedQuarter(engine);
        QTemporaryDir dir;
        // The purchase listing prints the one ltfuel row and its total of 300.
        const BatchOutcome purchases =
            runBatchCommand("--purchases", {"TR", "202401", "202403", "--pdf", dir.filePath("a.pdf")}, db);
        QVERIFY2(purchases.code == 0, qPrintable(purchases.err));
        QVERIFY(pdfText(dir.filePath("a.pdf")).simplified().contains("T1 ESSO 1 F-1 LEVIS 300 Total: 300"));
        // Over 202401..202406 but only for unit T2, the mileage report shows T2's 202405 ON row
        // (70 and 150) followed by the same figures as its total; no QUEBEC appears, because only
        // T1 has QC rows.
        const BatchOutcome mileage = runBatchCommand(
            "--mileage", {"TR", "202401", "202406", "--equipment", "T2", "T2", "--pdf", dir.filePath("m.pdf")}, db);
        QVERIFY2(mileage.code == 0, qPrintable(mileage.err));
        const QString text = pdfText(dir.filePath("m.pdf")).simplified();
        QVERIFY2(text.contains("pour les périodes entre 202401 et 202406"), qPrintable(text));
        QVERIFY2(text.contains("ON ONTARIO Equipement Carburant Distance T2 70 150 70 150"), qPrintable(text));
        QVERIFY2(!text.contains("QUEBEC"), qPrintable(text));
    }

    // The office's quarter: rates imported for it, the return filed, a late
    // total posted, the amended return compared with the filed one, and the
    // filed one reprinted as filed after the rates changed.
    void filedReturns_data() { testdb::addEngineRows(); }
    void filedReturns()
    {
        QFETCH(QString, engine);
        const store::DbConfig db = postedQuarter(engine);
        QTemporaryDir dir;
        const auto file = [&dir](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
        // One line per state: its code and two numbers. QC's first number, 0.202, later shows as
        // QC's rate on the filed return.
        QFile rates(file("q1.csv"));
        QVERIFY(rates.open(QIODevice::WriteOnly));
        rates.write("QC,0.202,0.011\nON,0.147,0\n");
        rates.close();
        const BatchOutcome imported = runBatchCommand("--import-rates", {file("q1.csv"), "--quarter", "2024Q1"}, db);
        QVERIFY2(imported.code == 0, qPrintable(imported.err));
        // Importing a quarter's rates leaves ltetat as it was: QC's current rate is still 0.15.
        QCOMPARE(testdb::scalar(db, "SELECT ettxfc FROM ltetat WHERE etcode = 'QC'").toDouble(), 0.15);

        // Comparing before any return is filed is refused with 1.
        const BatchOutcome nothingFiled = runBatchCommand(
            "--ifta", {"TR", "202401", "202403", "--pdf", file("a.pdf"), "--compare", file("c.pdf")}, db);
        QCOMPARE(nothingFiled.code, 1);
        QVERIFY2(nothingFiled.err.contains("rien à comparer"), qPrintable(nothingFiled.err));
        // --file records the return as n° 1 and prices it with the 2024T1 rates instead of
        // ltetat's. QC's 100 at 0.202 gives the 20.20 checked on the reprint.
        const BatchOutcome filed = runBatchCommand(
            "--ifta", {"TR", "202401", "202403", "--pdf", file("f.pdf"), "--csv", file("f.csv"), "--file"}, db);
        QVERIFY2(filed.code == 0, qPrintable(filed.err));
        QVERIFY2(filed.out.contains("Déclaration n° 1 produite"), qPrintable(filed.out));
        QVERIFY2(pdfText(file("f.pdf")).contains("Taux du trimestre 2024T1"), qPrintable(pdfText(file("f.pdf"))));
        QVERIFY(read(file("f.csv")).contains("\nQUEBEC,1000,1000,2.50,400,300,100,0.202,"));
        // The last column of each line names the quarter whose rates were used.
        QVERIFY(read(file("f.csv")).endsWith(",2024Q1\n"));

        // Changes the current rates, drops the imported quarter rates and adds 455 in kmdist in ON
        // for a new unit T9 in 202403. The recomputed return then differs from the filed one, and
        // the reprint can be checked against rates that no longer match it.
        testdb::exec(db, "UPDATE ltetat SET ettxfc = 0.9 WHERE etcode IN ('QC', 'ON')");
        testdb::exec(db, "DELETE FROM quarter_rates");
        testdb::exec(db, "INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) "
                         "VALUES ('TR', 'T9', 'ON', 202403, 120.5, 455)");
        // --compare sets the recomputed figures against filed return n° 1. The comparison CSV line
        // for ONTARIO gives the filed 1500, the new 1955 (1500 + 455) and the 455 difference.
        const BatchOutcome amended = runBatchCommand("--ifta",
                                                     {"TR", "202401", "202403", "--pdf", file("n.pdf"), "--compare",
                                                      file("c.pdf"), "--compare-csv", file("c.csv")},
                                                     db);
        QVERIFY2(amended.code == 0, qPrintable(amended.err));
        QVERIFY(read(file("c.csv")).contains("\nONTARIO,1500,1955,455,"));
        const QString comparison = pdfText(file("c.pdf")).simplified();
        QVERIFY2(comparison.contains("Comparée à : Déclaration produite le"), qPrintable(comparison));
        QVERIFY2(comparison.contains("ONTARIO Déclarée 1500 "), qPrintable(comparison));

        // A return filed without --states records the default state range, listed as ** to ZZ,
        // together with its unit range and its rate source.
        const BatchOutcome list = runBatchCommand("--returns", {"TR"}, db);
        QCOMPARE(list.code, 0);
        QVERIFY2(list.out.startsWith("1  TR  202401 à 202403  États ** à ZZ, unités ****** à ZZZZZZ  Taux du "
                                     "trimestre 2024T1"),
                 qPrintable(list.out));
        // Reprinting by number gives the filed figures: the CSV equals the one written at filing,
        // and QC keeps 0.202 and 20.20 although ltetat now holds 0.9 and quarter_rates is empty.
        const BatchOutcome reprint =
            runBatchCommand("--return", {"1", "--pdf", file("r.pdf"), "--csv", file("r.csv")}, db);
        QVERIFY2(reprint.code == 0, qPrintable(reprint.err));
        QCOMPARE(read(file("r.csv")), read(file("f.csv")));
        const QString text = pdfText(file("r.pdf")).simplified();
        QVERIFY2(text.contains("Déclaration produite le"), qPrintable(text));
        QVERIFY2(text.contains("QUEBEC 1000 1000 2,50 400 300 100 0,202 20,20 $"), qPrintable(text));
        // Reprinted in English, its body speaks English too.
        QCOMPARE(runBatchCommand("--return", {"1", "--pdf", file("e.pdf")}, db, true).code, 0);
        // With the fourth argument true the run is in English; the check requires frenchIn to find
        // nothing in the English text.
        const QString english = pdfText(file("e.pdf")).simplified();
        QVERIFY2(english.contains("Fuel Taxes Report (IFTA)") && english.contains("Return filed on") &&
                     frenchIn(english).isEmpty(),
                 qPrintable(frenchIn(english) + " in: " + english));
        // Two runs of the program reprint the same file, byte for byte.
        if (!db.isPostgres()) {
            // Two separate processes each write the reprint, and their bytes must be equal. This
            // runs only on a file store, because --database is given db.path. Each file is removed
            // after it is read, so the second run writes a new file instead of finding the first
            // one there.
            QByteArray copies[2];
            for (QByteArray& copy : copies) {
                QProcess process;
                process.start(programFolder() + "/torvataxes",
                              {"--return", "1", "--pdf", file("p.pdf"), "--database", db.path});
                // Waits at most 60 seconds for the child process.
                QVERIFY(process.waitForFinished(60000));
                QCOMPARE(process.exitCode(), 0);
                QFile pdf(file("p.pdf"));
                QVERIFY(pdf.open(QIODevice::ReadOnly));
                copy = pdf.readAll();
                pdf.close();
                QVERIFY(pdf.remove());
            }
            // Two empty outputs would compare equal, so an empty first copy is ruled out first.
            QVERIFY(!copies[0].isEmpty());
            QVERIFY(copies[0] == copies[1]);
        }
        // Return 7 was never filed and company XY does not exist; both are refused with 1.
        QCOMPARE(runBatchCommand("--return", {"7", "--pdf", file("x.pdf")}, db).code, 1);
        QCOMPARE(runBatchCommand("--returns", {"XY"}, db).code, 1);
    }

    // --file makes the checks before filing: a part of a return, a trip sheet
    // not posted and a selection filed before are refused with exit 1 and
    // nothing written, unless --force and --amended ask for them; each is
    // recorded, and the comparison is with the same selection alone.
    void fileChecks_data() { testdb::addEngineRows(); }
    void fileChecks()
    {
        QFETCH(QString, engine);
        const store::DbConfig db = postedQuarter(engine);
        testdb::exec(db, "UPDATE ltetat SET ettxfc = 0.2 WHERE etcode = 'ON'");
        // An ltfuen row for T1 in 202403 is the one trip sheet not posted, which the refusal
        // counts as 1 enveloppe.
        testdb::exec(
            db, "INSERT INTO ltfuen (encomp, ennume, encoeq, enperi, entype) VALUES ('TR', 4, 'T1', 202403, 'MI')");
        QTemporaryDir dir;
        const QString csv = dir.filePath("f.csv");
        // Every call shares the company, the quarter and the CSV path; only the extra options
        // differ.
        const auto ifta = [&](QStringList more) {
            return runBatchCommand("--ifta", QStringList{"TR", "202401", "202403", "--csv", csv} + more, db);
        };
        // AA..MZ leaves ON and QC out, so this selection is only part of a return.
        const BatchOutcome part = ifta({"--states", "AA", "MZ", "--file"});
        QCOMPARE(part.code, 1);
        QVERIFY2(part.err.contains("Seule une déclaration entière peut être produite"), qPrintable(part.err));
        const BatchOutcome unposted = ifta({"--file"});
        QCOMPARE(unposted.code, 1);
        QVERIFY2(unposted.err.contains("--force") && unposted.err.contains("1 enveloppe"), qPrintable(unposted.err));
        // Neither refusal writes the CSV or a filed_returns row.
        QVERIFY(!QFile::exists(csv));
        QCOMPARE(testdb::scalar(db, "SELECT COUNT(*) FROM filed_returns").toInt(), 0);
        // --force without --file is a command-line error, code 2.
        QCOMPARE(ifta({"--force"}).code, 2); // only with --file

        // With --force the sheet that is not posted is accepted and n° 1 is filed. Filing the same
        // selection again is refused and names n° 1, until --amended files it as n° 2.
        QCOMPARE(ifta({"--file", "--force"}).code, 0);
        const BatchOutcome again = ifta({"--file", "--force"});
        QCOMPARE(again.code, 1);
        QVERIFY2(again.err.contains("déjà été produite (n° 1 le"), qPrintable(again.err));
        const BatchOutcome amended = ifta({"--file", "--force", "--amended"});
        QVERIFY2(amended.code == 0 && amended.out.contains("n° 2"), qPrintable(amended.err + amended.out));
        // The listing notes after each return which checks were overridden: n° 1 as forced, n° 2
        // as amended and forced.
        const QString list = runBatchCommand("--returns", {"TR"}, db).out;
        QVERIFY2(list.contains("user1 (produite malgré les vérifications)\n2  TR") &&
                     list.contains("user1 (modifiée, produite malgré les vérifications)"),
                 qPrintable(list));

        // Only 202401..202402 is selected here, and no return was filed for that selection, so
        // there is nothing to compare it with.
        const BatchOutcome other = runBatchCommand(
            "--ifta", {"TR", "202401", "202402", "--csv", dir.filePath("o.csv"), "--compare", dir.filePath("c.pdf")},
            db);
        QCOMPARE(other.code, 1);
        QVERIFY2(other.err.contains("rien à comparer"), qPrintable(other.err));
        // The same selection is compared with its latest filing, the amended n° 2.
        const BatchOutcome same = ifta({"--compare", dir.filePath("c.pdf")});
        QVERIFY2(same.code == 0, qPrintable(same.err));
        QVERIFY2(pdfText(dir.filePath("c.pdf")).contains("(n° 2, modifiée"),
                 qPrintable(pdfText(dir.filePath("c.pdf"))));
    }

    // --check opens on the next return due; --returns marks it while it is not filed.
    void dueReminder()
    {
        // The fifth argument of each run supplies today, so the due date does not depend on the
        // clock. On 20 April 2024 the next return due is 2024Q1, due 30 April.
        const store::DbConfig db = postedQuarter("sqlite");
        const QDate today(2024, 4, 20);
        const BatchOutcome check = runBatchCommand("--check", {"TR", "202401", "202403"}, db, false, today);
        QVERIFY2(check.out.startsWith("Déclaration 2024T1 due le 30 avril 2024 — non produite\n"),
                 qPrintable(check.out));
        // The English listing marks the unfiled due return with * and exits with 1 while it is not
        // filed.
        BatchOutcome list = runBatchCommand("--returns", {"TR"}, db, true, today);
        QCOMPARE(list.code, 1);
        QCOMPARE(list.out, QString("* TR  Return 2024Q1 due April 30, 2024 — not filed\n"));

        QTemporaryDir dir;
        const BatchOutcome filed = runBatchCommand(
            "--ifta", {"TR", "202401", "202403", "--csv", dir.filePath("f.csv"), "--file"}, db, false, today);
        QVERIFY2(filed.code == 0, qPrintable(filed.err));
        // Once 2024Q1 is filed, no line starts with *. Without a company the listing covers every
        // company and exits with 0.
        list = runBatchCommand("--returns", {}, db, false, today);
        QCOMPARE(list.code, 0);
        QVERIFY2(!list.out.startsWith("* ") && !list.out.contains("\n* "), qPrintable(list.out));
        // From 1 May the next return due is 2024Q2, due 31 July, and it is marked again.
        list = runBatchCommand("--returns", {}, db, false, QDate(2024, 5, 1));
        QVERIFY2(list.out.endsWith("* TR  Déclaration 2024T2 due le 31 juillet 2024 — non produite\n"),
                 qPrintable(list.out));
    }

    // Every refusal tells why and ends with a non-zero code, writing nothing.
    void refusals_data()
    {
        // Each row gives the command, its arguments, the expected exit code and a part of the
        // error message. Code 2 rows are malformed command lines; code 1 rows are well formed but
        // refused by the data or the file system.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("no pdf") << "--ifta" << QStringList{"TR", "202401", "202403"} << 2 << "--pdf FICHIER";
        QTest::newRow("two periods missing")
            << "--mileage" << QStringList{"TR", "--pdf", "@"} << 2 << "il manque DEBUT FIN";
        QTest::newRow("unknown option") << "--purchases"
                                        << QStringList{"TR", "202401", "202403", "--pdf", "@", "--compare", "x"} << 2
                                        << "argument inconnu : --compare";
        QTest::newRow("half a range") << "--ifta"
                                      << QStringList{"TR", "202401", "202403", "--pdf", "@", "--states", "QC"} << 2
                                      << "--states demande 2 valeur(s)";
        QTest::newRow("bad period") << "--ifta" << QStringList{"TR", "2024", "202403", "--pdf", "@"} << 2
                                    << "La période « 2024 » doit avoir six chiffres";
        QTest::newRow("bad period, purchases")
            << "--purchases" << QStringList{"TR", "202401", "202413", "--pdf", "@"} << 2 << "La période « 202413 »";
        // The check that the start period comes after the end period gets one row for each of the
        // three report commands.
        for (const char* option : {"--ifta", "--purchases", "--mileage"})
            QTest::newRow(qPrintable(QStringLiteral("from after to, %1").arg(option)))
                << option << QStringList{"TR", "202403", "202401", "--pdf", "@"} << 2
                << "La période de début 202403 est après la période de fin 202401.";
        QTest::newRow("states reversed") << "--ifta"
                                         << QStringList{"TR", "202401", "202403", "--states", "ZZ", "AA", "--pdf", "@"}
                                         << 2 << "« ZZ » suit « AA »";
        // The seed holds nothing in 202301..202312, so these runs exit with 1.
        QTest::newRow("nothing posted, purchases")
            << "--purchases" << QStringList{"TR", "202301", "202312", "--pdf", "@"} << 1 << "Aucune donnée";
        QTest::newRow("nothing posted, mileage")
            << "--mileage" << QStringList{"TR", "202301", "202312", "--pdf", "@"} << 1 << "Aucune donnée";
        // Aiming either output at the store file, or both outputs at one file, is refused as a
        // command-line error.
        QTest::newRow("pdf over the database")
            << "--ifta" << QStringList{"TR", "202401", "202403", "--pdf", "DB"} << 2 << "est la base de données";
        QTest::newRow("csv over the database")
            << "--ifta" << QStringList{"TR", "202401", "202403", "--pdf", "@", "--csv", "DB"} << 2
            << "est la base de données";
        QTest::newRow("csv over the pdf")
            << "--ifta" << QStringList{"TR", "202401", "202403", "--pdf", "@", "--csv", "@"} << 2
            << "sont le même fichier";
        // /dev/full opens but fails every write, so a failure to write, not only a failure to
        // open, must be reported.
        QTest::newRow("pdf on a full device")
            << "--mileage" << QStringList{"TR", "202401", "202403", "--pdf", "/dev/full"} << 1
            << "Le fichier /dev/full n'a pu être écrit";
        QTest::newRow("unknown company") << "--ifta" << QStringList{"ZZ", "202401", "202403", "--pdf", "@"} << 1
                                         << "La compagnie « ZZ » n'existe pas.";
        QTest::newRow("unknown company, mileage") << "--mileage" << QStringList{"ZZ", "202401", "202403", "--pdf", "@"}
                                                  << 1 << "La compagnie « ZZ » n'existe pas.";
        QTest::newRow("no data") << "--ifta" << QStringList{"TR", "202301", "202312", "--pdf", "@"} << 1
                                 << "Aucune donnée n'est disponible pour créer le rapport";
        QTest::newRow("pdf not writable")
            << "--ifta" << QStringList{"TR", "202401", "202403", "--pdf", "/nonexistent/x.pdf"} << 1
            << "n'a pu être écrit";
        QTest::newRow("compare-csv without compare")
            << "--ifta" << QStringList{"TR", "202401", "202403", "--pdf", "@", "--compare-csv", "x"} << 2
            << "--compare-csv va avec --compare";
        // --file belongs to --ifta; --mileage rejects it as an unknown argument.
        QTest::newRow("--file is the return's")
            << "--mileage" << QStringList{"TR", "202401", "202403", "--pdf", "@", "--file"} << 2
            << "argument inconnu : --file";
        QTest::newRow("bad quarter") << "--import-rates" << QStringList{"r.csv", "--quarter", "2024Q5"} << 2
                                     << "n'est pas un trimestre";
        QTest::newRow("no return number") << "--return" << QStringList{"--pdf", "@"} << 2 << "usage : --return";
        QTest::newRow("csv not writable")
            << "--ifta" << QStringList{"TR", "202401", "202403", "--pdf", "@", "--csv", "/nonexistent/x.csv"} << 1
            << "Le fichier /nonexistent/x.csv n'a pu être écrit";
    }
    void refusals()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        const store::DbConfig db = postedQuarter("sqlite");
        QTemporaryDir dir;
        // Before running, every @ in the arguments becomes a PDF path in the temporary folder and
        // every DB becomes the store's own path.
        arguments.replaceInStrings("@", dir.filePath("out.pdf"));
        arguments.replaceInStrings("DB", db.path);
        // The store's bytes are read before the run. Rows whose arguments name the store then
        // check that it is byte for byte unchanged.
        QFile database(db.path);
        QVERIFY(database.open(QIODevice::ReadOnly));
        const QByteArray stored = database.readAll();
        database.close();
        const BatchOutcome run = runBatchCommand(option, arguments, db);
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(database.open(QIODevice::ReadOnly));
        if (arguments.contains(db.path))
            QVERIFY(database.readAll() == stored);
        // The csv-not-writable row has a valid PDF path, so it is the only one not checked for a
        // PDF; every other refusal must write none.
        if (!message.contains("x.csv"))
            QVERIFY(!QFile::exists(dir.filePath("out.pdf")));
        // No refusal may leave rows in t_res.
        QCOMPARE(testdb::scalar(db, "SELECT COUNT(*) FROM t_res").toInt(), 0);
    }

    // A CSV alone is enough for the reports that write one; it is written and
    // no PDF is.
    void csvOnly_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("header");
        QTest::newRow("return") << "--ifta" << QStringList{"TR", "202401", "202403"} << "etat,kmparc";
        QTest::newRow("return, a range of states")
            << "--ifta" << QStringList{"TR", "202401", "202403", "--states", "ON", "QC"} << "etat,kmparc";
        QTest::newRow("reprint") << "--return" << QStringList{"1"} << "etat,kmparc";
    }
    void csvOnly()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, arguments);
        QFETCH(QString, header);
        const store::DbConfig db = postedQuarter("sqlite");
        QTemporaryDir dir;
        // A return is filed first so that the reprint row has a return 1 to print; this also
        // writes filed.csv in the same folder.
        QVERIFY(runBatchCommand("--ifta", {"TR", "202401", "202403", "--csv", dir.filePath("filed.csv"), "--file"}, db)
                    .code == 0);
        const QString csv = dir.filePath("only.csv");
        const BatchOutcome run = runBatchCommand(option, arguments + QStringList{"--csv", csv}, db);
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY2(read(csv).startsWith(header), qPrintable(read(csv)));
        // With no PDF written, the output says nothing of pages.
        QVERIFY2(!run.out.contains("page"), qPrintable(run.out));
        // The folder then holds exactly filed.csv and only.csv, which rules out a PDF.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
        // Neither a PDF nor a CSV: the command line is wrong.
        const BatchOutcome neither = runBatchCommand(option, arguments, db);
        QCOMPARE(neither.code, 2);
        QVERIFY2(neither.err.contains("--pdf"), qPrintable(neither.err));
    }

    // An error of the engine that escapes the return, after its work rows were
    // written, still leaves none of them behind.
    void iftaFailureLeavesNoWorkRows()
    {
        // Without filed_return_lines, --file fails on the missing table while the return is being
        // recorded.
        const store::DbConfig db = postedQuarter("sqlite");
        {
            store::Connection c(db);
            c.exec("DROP TABLE filed_return_lines");
        }
        QTemporaryDir dir;
        const BatchOutcome run =
            runBatchCommand("--ifta", {"TR", "202401", "202403", "--csv", dir.filePath("i.csv"), "--file"}, db);
        QCOMPARE(run.code, 1);
        // The error message is prefixed with the option that failed.
        QVERIFY2(run.err.startsWith("--ifta : "), qPrintable(run.err));
        // The session table is checked along with the three work tables.
        for (const QString& table : QStringList{"t_usa", "t_calcul", "t_res", store::kSessionTable})
            QCOMPARE(testdb::scalar(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 0);
        // No filed_returns row is kept either, so a failed filing records nothing.
        QCOMPARE(testdb::scalar(db, "SELECT COUNT(*) FROM filed_returns").toInt(), 0);
    }

    // Through the program itself: the option is found, a missing store is
    // refused with its code.
    void program()
    {
        // Runs the built executable from programFolder(), with --database naming a file that does
        // not exist.
        QTemporaryDir dir;
        QProcess process;
        process.start(programFolder() + "/torvataxes",
                      {"--ifta", "TR", "202401", "202403", "--pdf", dir.filePath("i.pdf"), "--database",
                       dir.filePath("absent.mdb")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains("n'existe pas"));
        // The refused run must not create the missing store file.
        QVERIFY(!QFile::exists(dir.filePath("absent.mdb")));
    }
};

// QTEST_MAIN runs every private slot in declaration order, each _data slot supplying the rows of
// the test slot that follows it.
QTEST_MAIN(TestPeriodCommands)
#include "tst_periodcommands.moc"
