/*
 * Tests how the batch program picks English or French and answers in it: the rule over LC_ALL,
 * LC_MESSAGES and LANG, how --lang is parsed, the wording of the progress line, and refusals from
 * the built program. The run helper starts torvataxes with only the locale variables a row gives,
 * and '@' and '#' in a row's arguments become the scratch folder and the database.
 */
#include "shell/batchtexts.h"
#include "shell/commandline.h"
#include "shell/terminalprogress.h"
#include "testapp.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The outcome of one run; code stays -1 and err stays empty when the program does not finish
// within the wait.
struct Run {
    int code = -1;
    QString err;
};

// The built program in an environment of its own: only the locale variables given.
Run run(const QStringList& arguments, const QStringList& locale)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The caller's own locale is removed so it cannot decide the language; each "NAME=value" is
    // then split at its first '=', and the value keeps any later '='.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (const QString& variable : locale)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    process.setProcessEnvironment(environment);
    process.start(programFolder() + "/torvataxes", arguments);
    Run outcome;
    // Waits up to 60 seconds; a program still running gives the default outcome, so any check for
    // a message fails.
    if (!process.waitForFinished(60000))
        return outcome;
    outcome.code = process.exitCode();
    // Standard error and standard output are joined, so a message is found on either stream.
    outcome.err = QString::fromUtf8(process.readAllStandardError() + process.readAllStandardOutput());
    return outcome;
}

void put(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    // Fails the test unless the file opens and every byte is written.
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
}

QString progressShown(bool terminal, bool english, const std::vector<std::pair<qint64, qint64>>& steps)
{
    QByteArray bytes;
    {
        // The inner block ends before the bytes are read, so the stream and the progress are
        // destroyed first and everything they wrote has reached the buffer.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QTextStream stream(&buffer);
        TerminalProgress progress(stream, terminal, batchtext::kRegisterProgress, english);
        for (const auto& [done, total] : steps)
            progress.report(done, total);
    }
    return QString::fromUtf8(bytes);
}

} // namespace

class TestBatchLanguage : public QObject {
    Q_OBJECT
private slots:
    // The first variable set of LC_ALL, LC_MESSAGES and LANG decides.
    void languageRule_data()
    {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("english");
        // With no variable set the answer is French, and a C locale counts as French too.
        QTest::newRow("nothing set") << "" << "" << "" << false;
        QTest::newRow("LANG English") << "" << "" << "en_US.UTF-8" << true;
        QTest::newRow("LANG French") << "" << "" << "fr_CA.UTF-8" << false;
        QTest::newRow("LANG C") << "" << "" << "C.UTF-8" << false;
        QTest::newRow("LC_MESSAGES over LANG") << "" << "en_CA" << "fr_CA.UTF-8" << true;
        QTest::newRow("LC_MESSAGES French over LANG") << "" << "fr_CA" << "en_US.UTF-8" << false;
        QTest::newRow("LC_ALL over both") << "fr_FR.UTF-8" << "en_CA" << "en_US" << false;
        QTest::newRow("LC_ALL English") << "en_GB.UTF-8" << "fr_CA" << "" << true;
        // "ben_IN" contains "en" but does not start with it, so it is not English.
        QTest::newRow("not a prefix") << "" << "" << "ben_IN" << false;
    }
    void languageRule()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(bool, english);
        QCOMPARE(englishLocale(lcAll, lcMessages, lang), english);
    }

    // --lang overrides the environment, wherever it stands, and is not given
    // to the command; any other value is refused.
    void languageOption()
    {
        // The second argument stands for the environment's choice: --lang en wins over French, and
        // --lang=fr placed at the end wins over English.
        QVERIFY(parseCommandLine({"--lang", "en", "--register", "TR"}, false).english);
        QVERIFY(!parseCommandLine({"--register", "TR", "--lang=fr"}, true).english);
        QVERIFY(parseCommandLine({"--register", "TR"}, true).english);
        // --lang and its value are taken out, and --register is the action, which leaves only TR
        // for the command.
        QCOMPARE(parseCommandLine({"--register", "TR", "--lang", "en"}).batchArguments, QStringList{"TR"});
        // An unknown language turns the whole line into an error, reported here in French.
        const CommandLine wrong = parseCommandLine({"--lang", "de", "--init"});
        QCOMPARE(wrong.action, CommandLine::Action::Error);
        QCOMPARE(wrong.error, QString("--lang demande en ou fr"));
        QVERIFY(usageText(true).contains("--ifta COMPANY FROM TO"));
        QVERIFY(usageText(false).contains("--ifta COMPAGNIE DEBUT FIN"));
    }

    // On a terminal, each new whole percentage over the last, then a new line;
    // elsewhere nothing at all.
    void progress()
    {
        // 0 of 7 shows 0 %, and 1 of 7 shows 14 % because the fraction is cut down. The repeated 1
        // of 7 writes nothing, and 7 of 7 shows 100 %. Each value starts with a carriage return so
        // it overwrites the one before.
        QCOMPARE(progressShown(true, false, {{0, 7}, {1, 7}, {1, 7}, {7, 7}}),
                 QString("\rRegistre : 0 %\rRegistre : 14 %\rRegistre : 100 %\n"));
        // English drops the spaces before the colon and the percent sign; the newline still ends
        // the output at 25 %.
        QCOMPARE(progressShown(true, true, {{50, 200}}), QString("\rRegister: 25%\n"));
        // A total of zero shows 100 % rather than dividing by it.
        QCOMPARE(progressShown(true, false, {{3, 0}}), QString("\rRegistre : 100 %\n"));
        QCOMPARE(progressShown(false, false, {{0, 7}, {7, 7}}), QString());
        QCOMPARE(progressShown(true, false, {}), QString());
    }

    // The register's refusals in the environment's language, or --lang's.
    void registerRefusal_data()
    {
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("message");
        QTest::newRow("French by default") << QStringList{} << QStringList{} << "ZZ"
                                           << "La compagnie « ZZ » n'existe pas.";
        QTest::newRow("English LANG") << QStringList{"LANG=en_US.UTF-8"} << QStringList{} << "ZZ"
                                      << "The company \"ZZ\" does not exist.";
        QTest::newRow("--lang en in French") << QStringList{"LANG=fr_CA.UTF-8"} << QStringList{"--lang", "en"} << "TR"
                                             << "No trip sheet to enter in the register TR 202403";
        QTest::newRow("--lang fr in English") << QStringList{"LC_ALL=en_US.UTF-8"} << QStringList{"--lang", "fr"}
                                              << "TR" << "Aucune enveloppe à inscrire au registre TR 202403";
        QTest::newRow("a wrong period, in English")
            << QStringList{"LC_MESSAGES=en_CA"} << QStringList{} << "TR" << "The period \"2024\" must be six digits";
    }
    void registerRefusal()
    {
        QFETCH(QStringList, locale);
        QFETCH(QStringList, options);
        QFETCH(QString, company);
        QFETCH(QString, message);
        // A fresh SQLite store holding only company TR, so ZZ does not exist and TR has no trip
        // sheet to enter.
        const store::DbConfig db = testdb::fresh("sqlite");
        store::Connection(db).exec("INSERT INTO ltcomp (cocomp, conom1) VALUES ('TR', 'TRANSPORT ROBERGE')");
        QTemporaryDir dir;
        // Only the row whose tag mentions a period passes 2024, four digits, to reach the
        // six-digit rule; all the other rows pass 202403.
        const QString period = QString(QTest::currentDataTag()).contains("period") ? "2024" : "202403";
        // The row's options go last, so --lang is tried at the end of the line.
        const Run outcome = run(QStringList{"--database", db.path, "--register", company, period, "--pdf",
                                            dir.filePath("1.pdf"), dir.filePath("2.pdf")} +
                                    options,
                                locale);
        QVERIFY(outcome.code != 0);
        QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    }

    // Each family of refusals, from the rules to the store, answers wholly in
    // the language asked; the French answer is the French one.
    void refusalsInEitherLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "@" is the scratch folder, "#" the database
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("french");
        const QStringList trips{"--import-trips", "@/trips.csv"};
        QTest::newRow("trip rows") << trips << "line 1: 2 field(s) instead of 15"
                                   << "ligne 1 : 2 champ(s)";
        QTest::newRow("trip file not UTF-8")
            << QStringList{"--import-trips", "@/latin1.csv"} << "line 1, column 9: bytes that are not UTF-8"
            << "des octets";
        QTest::newRow("trip file a folder") << QStringList{"--import-trips", "@"} << "is not a regular file"
                                            << "n'est pas un fichier ordinaire";
        QTest::newRow("rate rows") << QStringList{"--import-rates", "@/rates.csv"} << "line 2: unknown jurisdiction ZZ"
                                   << "juridiction ZZ inconnue";
        QTest::newRow("rate file quote") << QStringList{"--import-rates", "@/quote.csv"}
                                         << "line 1: a quote opened and never closed"
                                         << "guillemet ouvert";
        QTest::newRow("output is the database") << QStringList{"--backup", "#"} << "is the database"
                                                << "est la base de données";
        QTest::newRow("outputs the same file")
            << QStringList{"--register", "TR", "202403", "--pdf", "@/1.pdf", "@/./1.pdf"} << "are the same file"
            << "sont le même fichier";
        QTest::newRow("backup over a file") << QStringList{"--backup", "@/rates.csv"} << "already exists"
                                            << "existe déjà";
    }
    void refusalsInEitherLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, english);
        QFETCH(QString, french);
        const store::DbConfig db = testdb::fresh("sqlite");
        store::Connection c(db);
        c.exec("INSERT INTO ltcomp (cocomp, conom1) VALUES ('TR', 'TRANSPORT ROBERGE')");
        c.exec("INSERT INTO ltchau (chnume, chnomc) VALUES (12, 'BOUCHARD')");
        c.exec("INSERT INTO equipt (eqcode, eqodom, eqkmto) VALUES ('T100', 'K', 98000)");
        QTemporaryDir dir;
        const QByteArray header = "TR,T100,12,05/08/2026,202608,";
        put(dir.filePath("trips.csv"),
            "TR,T100\n"
            "ZZ,T100,12,05/08/2026,202608,MI,,,QC,,02/08/2026,,5200,,\n"
            "TR,T999,12,05/08/2026,202608,MI,,,QC,,02/08/2026,,5200,,\n"
            "TR,T100,77,05/08/2026,202608,MI,,,QC,,02/08/2026,,5200,,\n" +
                header + "MI,,,XX,,02/08/2026,,5200,,\n" + header + "CA,PETRO,LAVAL,QC,F-1,02/08/2026,abc,,,\n" +
                header + "CA,PETRO,LAVAL,QC,F-1,02/08/2026,2000,,,\n" + header +
                "CA,PETRO,LAVAL,QC,F-1,02/08/2026,10,1.5,99,\n" + header + "CA,,LAVAL,QC,F-1,02/08/2026,10,1.5,,\n" +
                header + "CA,PETRO,LAVAL,QC,F-1,02/08/2026,-4,1.5,,\n" + header +
                "CA,PETRO,LAVAL,QC,F-1,31/02/2026,10,1.5,,\n" + header + "CA,PETRO,LAVAL,QC,F-1,02/08/2026,10,500,,\n" +
                header + "MI,,,QC,,02/08/2026,,,,\n" + header + "MI,,,QC,,02/08/2026,99000,98500,,\n");
        // The ninth field, after the five header fields, MI and two empty ones, holds a byte that
        // is not valid UTF-8; that is column 9 in the message.
        put(dir.filePath("latin1.csv"), header + "MI,,,QU\xC9" "BEC,,02/08/2026,,5200,,\n");
        put(dir.filePath("rates.csv"), "QC,abc,0\nZZ,0.1,0\nQC,-1,0\nQC,9,0.1234567\nQC\n");
        // A quote opens before 0.1, and the line ends without closing it.
        put(dir.filePath("quote.csv"), "QC,\"0.1,0\n");
        // Works on a copy of the arguments, replacing '@' with the scratch folder and '#' with the
        // database path.
        const auto placed = [&](QStringList list) {
            for (QString& argument : list)
                argument.replace('@', dir.path()).replace('#', db.path);
            return list;
        };
        // No locale variables are set, so only --lang chooses the language.
        const Run inEnglish = run(placed(arguments) + QStringList{"--database", db.path, "--lang", "en"}, {});
        QVERIFY2(inEnglish.code != 0 && inEnglish.err.contains(english), qPrintable(inEnglish.err));
        // The English answer must leave frenchIn's result empty; otherwise that result is shown
        // with the whole message.
        const QString frenchWord = frenchIn(inEnglish.err);
        QVERIFY2(frenchWord.isEmpty(), qPrintable(frenchWord + " in: " + inEnglish.err));
        const Run inFrench = run(placed(arguments) + QStringList{"--database", db.path, "--lang", "fr"}, {});
        QVERIFY2(inFrench.code != 0 && inFrench.err.contains(french), qPrintable(inFrench.err));
    }
};

QTEST_MAIN(TestBatchLanguage)
#include "tst_batchlanguage.moc"
