#include "shell/batchtexts.h"
#include "shell/commandline.h"
#include "shell/terminalprogress.h"
#include "testapp.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int code = -1;
    QString err;
};

// The built program in an environment of its own: only the locale variables given.
Run run(const QStringList& arguments, const QStringList& locale)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (const QString& variable : locale)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    process.setProcessEnvironment(environment);
    process.start(programFolder() + "/torvataxes", arguments);
    Run outcome;
    if (!process.waitForFinished(60000))
        return outcome;
    outcome.code = process.exitCode();
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

QString progressShown(bool terminal, bool english, const std::vector<std::pair<qint64, qint64>>& steps)
{
    QByteArray bytes;
    {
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
        QTest::newRow("nothing set") << "" << "" << "" << false;
        QTest::newRow("LANG English") << "" << "" << "en_US.UTF-8" << true;
        QTest::newRow("LANG French") << "" << "" << "fr_CA.UTF-8" << false;
        QTest::newRow("LANG C") << "" << "" << "C.UTF-8" << false;
        QTest::newRow("LC_MESSAGES over LANG") << "" << "en_CA" << "fr_CA.UTF-8" << true;
        QTest::newRow("LC_MESSAGES French over LANG") << "" << "fr_CA" << "en_US.UTF-8" << false;
        QTest::newRow("LC_ALL over both") << "fr_FR.UTF-8" << "en_CA" << "en_US" << false;
        QTest::newRow("LC_ALL English") << "en_GB.UTF-8" << "fr_CA" << "" << true;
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
        QVERIFY(parseCommandLine({"--lang", "en", "--register", "TR"}, false).english);
        QVERIFY(!parseCommandLine({"--register", "TR", "--lang=fr"}, true).english);
        QVERIFY(parseCommandLine({"--register", "TR"}, true).english);
        QCOMPARE(parseCommandLine({"--register", "TR", "--lang", "en"}).batchArguments, QStringList{"TR"});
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
        QCOMPARE(progressShown(true, false, {{0, 7}, {1, 7}, {1, 7}, {7, 7}}),
                 QString("\rRegistre : 0 %\rRegistre : 14 %\rRegistre : 100 %\n"));
        QCOMPARE(progressShown(true, true, {{50, 200}}), QString("\rRegister: 25%\n"));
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
        const store::DbConfig db = testdb::fresh("sqlite");
        store::Connection(db).exec("INSERT INTO ltcomp (cocomp, conom1) VALUES ('TR', 'TRANSPORT ROBERGE')");
        QTemporaryDir dir;
        const QString period = QString(QTest::currentDataTag()).contains("period") ? "2024" : "202403";
        const Run outcome = run(QStringList{"--database", db.path, "--register", company, period, "--pdf",
                                            dir.filePath("1.pdf"), dir.filePath("2.pdf")} +
                                    options,
                                locale);
        QVERIFY(outcome.code != 0);
        QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    }
};

QTEST_MAIN(TestBatchLanguage)
#include "tst_batchlanguage.moc"
