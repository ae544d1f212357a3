/*
 * Tests how the batch commands read and refuse their arguments. Each refusal is run in both
 * languages; the test checks the exit code, the message in the chosen language only, the usage
 * line and that no output file was written. Runs go through `runBatchCommand` in the same process,
 * against one SQLite demo database that is posted once in `initTestCase`. Other tests check that a
 * lower-case company code behaves like its upper-case form, and that the help text names every
 * option of every command.
 */
#include "batchrun.h"
#include "demoposting.h"
#include "shell/batchsupport.h"
#include "testapp.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Splits off the first element as the command option and passes the rest as its arguments;
// `arguments` is a copy, so the caller's list keeps its first element, and an empty list would
// leave nothing to take. The fixed date means every run sees the same day.
BatchOutcome runLine(const store::DbConfig& database, QStringList arguments, bool english)
{
    const QString option = arguments.takeFirst();
    return runBatchCommand(option, arguments, database, english, QDate(2026, 10, 5));
}

} // namespace

// Every command reads its arguments the same way, and says in the user's
// language what is wrong with them.
class TestCommandArgs : public QObject {
    Q_OBJECT
    store::DbConfig demo;
    // One directory for all rows: `refusals` rewrites the placeholder "x" to a path inside it, so
    // a refused command that still wrote its CSV would leave a file there.
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // A fresh SQLite database with the demo posted, shared by every test slot and every data
        // row.
        demo = testdb::fresh("sqlite");
        store::Connection c(demo);
        testdb::postDemo(c);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("english");
        QTest::newRow("unknown option") << QStringList{"--check", "dm", "202607", "202609", "--vite"} << 2
                                        << "--check : argument inconnu : --vite"
                                        << "--check: unknown argument: --vite";
        // `--states` gets only "QC" before the line ends, so it falls one value short of the two
        // it needs.
        QTest::newRow("missing value") << QStringList{"--ifta", "DM", "202607",   "202609",
                                                      "--csv",  "x",  "--states", "QC"}
                                       << 2 << "--states demande 2 valeur(s)"
                                       << "--states needs 2 value(s)";
        // "--csv" starts with dashes, so it is not taken as the file for `--pdf`, which is then
        // left without its one value.
        QTest::newRow("an option for a value")
            << QStringList{"--return", "1", "--pdf", "--csv", "x.csv"} << 2 << "--pdf demande 1 valeur(s)"
            << "--pdf needs 1 value(s)";
        QTest::newRow("given twice") << QStringList{"--return", "1", "--pdf", "a.pdf", "--pdf", "b.pdf"} << 2
                                     << "--pdf est donné deux fois"
                                     << "--pdf is given twice";
        // The "--csv=" form with nothing after the sign must be refused like a missing value.
        QTest::newRow("empty value") << QStringList{"--export-postings", "DM", "202607", "202609", "--csv="} << 2
                                     << "--csv demande une valeur"
                                     << "--csv needs a value";
        // `--postings` takes only a company, so "xy" is one positional too many.
        QTest::newRow("too many positionals") << QStringList{"--postings", "dm", "xy"} << 2 << "argument de trop : xy"
                                              << "one argument too many: xy";
        QTest::newRow("positionals missing")
            << QStringList{"--dashboard", "dm", "--pdf", "t.pdf"} << 2 << "il manque DEBUT FIN"
            << "FROM TO missing";
        QTest::newRow("required option") << QStringList{"--dashboard", "dm", "202607", "202609"} << 2
                                         << "--pdf FICHIER est demandé"
                                         << "--pdf FILE is needed";
        // Neither `--pdf` nor `--csv` is given, and `--purchases` needs at least one of them.
        QTest::newRow("no output") << QStringList{"--purchases", "dm", "202607", "202609"} << 2
                                   << "il faut au moins une de ces options : --pdf, --csv"
                                   << "at least one of these options is needed: --pdf, --csv";
        QTest::newRow("bad period") << QStringList{"--dashboard", "dm", "2026", "202609", "--pdf", "t.pdf"} << 2
                                    << "La période « 2026 » doit avoir six chiffres"
                                    << "The period \"2026\" must be six digits";
        // `--register` takes a single period, and `--pdf` takes two files here; month 13 is
        // refused.
        QTest::newRow("bad month") << QStringList{"--register", "dm", "202613", "--pdf", "a.pdf", "b.pdf"} << 2
                                   << "La période « 202613 » n'a pas un mois valide"
                                   << "The period \"202613\" has no valid month";
        QTest::newRow("reversed range") << QStringList{"--export-postings", "dm", "202609", "202607", "--csv", "x"} << 2
                                        << "La période de début 202609 est après la période de fin 202607."
                                        << "The first period 202609 is after the last period 202607.";
        QTest::newRow("not a number") << QStringList{"--unpost", "un"} << 2 << "« un » n'est pas un numéro"
                                      << "\"un\" is not a number";
        // The parser accepts `--force`, and the refusal comes from `--ifta`'s own rule afterwards.
        QTest::newRow("a command's own check")
            << QStringList{"--ifta", "dm", "202607", "202609", "--csv", "x", "--force"} << 2
            << "--amended et --force ne s'emploient qu'avec --file."
            << "--amended and --force are only used with --file.";
        // Both GPS commands get the same refusal for the unit "ft". Each row is named from its
        // command word, so the names differ.
        for (const QStringList& gps :
             {QStringList{"--gps-distance", "t.csv", "--csv", "x"},
              QStringList{"--gps-trips", "t.csv", "--company", "DM", "--period", "202609", "--driver", "104"}})
            QTest::newRow(qPrintable(gps[0] + " odometer unit"))
                << gps + QStringList{"--odometer-unit", "ft"} << 2 << "--odometer-unit prend km ou mi"
                << "--odometer-unit takes km or mi";
        // The expected texts stop at "Reports:" because `refusals` only checks `contains`, so the
        // list of reports that follows is not pinned.
        QTest::newRow("unknown report") << QStringList{"--report", "Absent", "--csv", "x"} << 2
                                        << "Rapport inconnu : Absent. Rapports : "
                                        << "Unknown report: Absent. Reports: ";
        QTest::newRow("report parameters") << QStringList{"--report", "EtatReport", "--csv", "x", "--param", "AA"} << 2
                                           << "EtatReport attend 2 valeur(s) --param : DebutCode, FinCode"
                                           << "EtatReport takes 2 --param value(s): DebutCode, FinCode";
        // Four `--param` values are given, the last one "douze". Only the start of the message is
        // checked, so the parameter it names is not pinned.
        QTest::newRow("report parameter")
            << QStringList{"--report", "ChauffeurReport_S", "--csv", "x",       "--param", "TR", "--param",
                           "I",        "--param",           "0",     "--param", "douze"}
            << 2 << "Valeur invalide pour "
            << "Invalid value for ";
        // An unknown company is exit code 1, not a command-line error, so no usage line is
        // expected; the message shows the code as "ZZ" although "zz" was typed.
        QTest::newRow("unknown company") << QStringList{"--check", "zz", "202607", "202609"} << 1
                                         << "La compagnie « ZZ » n'existe pas."
                                         << "The company \"ZZ\" does not exist.";
    }
    // A refusal says what is wrong, then how the command is used, in the
    // user's language only.
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, french);
        QFETCH(QString, english);
        // Rewrites every "x" into the temporary directory so the check at the end of this slot can
        // look for the file.
        for (QString& argument : arguments)
            if (argument == "x")
                argument = dir.filePath("x.csv");
        // Every row runs twice, first in French and then in English.
        for (const bool inEnglish : {false, true}) {
            const BatchOutcome answer = runLine(demo, arguments, inEnglish);
            QCOMPARE(answer.code, code);
            QVERIFY2(answer.err.contains(inEnglish ? english : french), qPrintable(answer.err));
            // A usage line appears exactly when the code is `kWrongCommandLine`; the French form
            // has a space before the colon.
            QVERIFY2(answer.err.contains(inEnglish ? "usage: " + arguments[0] : "usage : " + arguments[0]) ==
                         (code == kWrongCommandLine),
                     qPrintable(answer.err));
            // The message must not also appear in the other language.
            QVERIFY2(!answer.err.contains(inEnglish ? french : english), qPrintable(answer.err));
            QVERIFY(answer.out.isEmpty());
        }
        // A refused command leaves no CSV behind, in either language.
        QVERIFY(!QFile::exists(dir.filePath("x.csv")));
    }

    // A company typed in lower case is the company of the screens, on every
    // command that takes one.
    void lowerCaseCompany_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // "@" stands for the company and is replaced in each run.
        QTest::newRow("check") << QStringList{"--check", "@", "202607", "202609"};
        QTest::newRow("ifta") << QStringList{"--ifta", "@", "202607", "202609", "--csv", "out.csv"};
        QTest::newRow("purchases") << QStringList{"--purchases", "@", "202607", "202609", "--csv", "out.csv"};
        QTest::newRow("mileage") << QStringList{"--mileage", "@", "202607", "202609", "--csv", "out.csv"};
        QTest::newRow("dashboard") << QStringList{"--dashboard", "@", "202607", "202609", "--pdf", "out.pdf"};
        QTest::newRow("register") << QStringList{"--register", "@", "202607", "--pdf", "1.pdf", "2.pdf"};
        QTest::newRow("export-postings") << QStringList{
            "--export-postings", "@", "202607", "202609", "--csv", "out.csv"};
        QTest::newRow("postings") << QStringList{"--postings", "@"};
        QTest::newRow("returns") << QStringList{"--returns", "@"};
    }
    void lowerCaseCompany()
    {
        QFETCH(QStringList, arguments);
        // Makes a temporary directory the current one, so relative outputs such as out.csv land
        // there and are removed with it.
        QTemporaryDir out;
        QVERIFY(QDir::setCurrent(out.path()));
        const auto as = [&](const QString& company) {
            return runLine(demo, QStringList(arguments).replaceInStrings("@", company), true);
        };
        const BatchOutcome upper = as("DM");
        // The upper-case run must get past the company check; if "DM" were refused, matching the
        // lower-case run would prove nothing.
        QVERIFY2(upper.code != kWrongCommandLine && !upper.err.contains("does not exist"), qPrintable(upper.err));
        const BatchOutcome lower = as("dm");
        // The same exit code and error text as with "DM" show that "dm" was taken as the same
        // company.
        QCOMPARE(lower.code, upper.code);
        QCOMPARE(lower.err, upper.err);
    }

    // --help tells every option each command reads, in both languages.
    void helpListsEveryOption()
    {
        for (const bool english : {false, true}) {
            const QString help = usageText(english);
            for (const BatchCommand& command : batchCommands()) {
                const QString line = usageOf(command, english);
                // Each command's usage line must appear in the help text after the program name
                // and followed by a space.
                QVERIFY2(help.contains("torvataxes " + line + " "), qPrintable(line));
                // Each option's name must appear in its usage line, followed by a space when the
                // option takes values (`count()` nonzero).
                for (const Option& option : command.arguments.options)
                    QVERIFY2(line.contains(option.name + (option.count() ? " " : "")), qPrintable(line));
            }
        }
        // Pins the exact start of one English line and one French line, including the placeholder
        // words and the brackets around optional parts.
        QVERIFY(usageOf(*findBatchCommand("--ifta"), true)
                    .startsWith("--ifta COMPANY FROM TO [--states A B] [--equipment A B] [--pdf FILE] [--csv FILE]"));
        QVERIFY(usageOf(*findBatchCommand("--register"), false)
                    .startsWith("--register COMPAGNIE PERIODE [--from EQUIP] [--to EQUIP] "
                                "--pdf PARTIE1.pdf PARTIE2.pdf [--accept]"));
    }
};

QTEST_MAIN(TestCommandArgs)
#include "tst_commandargs.moc"
