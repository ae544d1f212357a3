#include "store/database.h"
#include "store/backup.h"
#include "testapp.h"

#include <QDir>
#include <QFileInfo>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

void write(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

int tripLines(const store::DbConfig& config) { return testdb::scalar(config, "SELECT COUNT(*) FROM ltfuen").toInt(); }

// A store where trip sheets of TR's unit T100 and driver 12 can be imported.
store::DbConfig withTripReferences(const QString& engine)
{
    const store::DbConfig config = testdb::fresh(engine);
    testdb::exec(config, "INSERT INTO ltcomp (cocomp, conom1) VALUES ('TR', 'TRANSPORT ROY')");
    testdb::exec(config, "INSERT INTO ltchau (chnume, chnomc) VALUES (12, 'BOUCHARD')");
    testdb::exec(config, "INSERT INTO equipt (eqcode, eqodom) VALUES ('T100', 'K')");
    return config;
}

} // namespace

// Import files that are not what they should be, a database another program
// holds, and a database left unnamed: each refused with what happened.
class TestBatchInputs : public QObject {
    Q_OBJECT
private slots:
    // A file with nothing to import reads as a failure, never as success.
    void nothingToImport_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("bytes");
        for (const QString& engine : testdb::engines()) {
            const QByteArray name = engine.toUtf8();
            QTest::addRow("%s, trips, empty", name.constData()) << engine << "--import-trips" << QByteArray();
            QTest::addRow("%s, trips, header alone", name.constData())
                << engine << "--import-trips" << QByteArray("company,equipment,driver\n\n");
            QTest::addRow("%s, rates, empty", name.constData()) << engine << "--import-rates" << QByteArray("\n");
            QTest::addRow("%s, rates, header alone", name.constData())
                << engine << "--import-rates" << QByteArray("etcode,ettxfc,ettxfa\n");
        }
    }
    void nothingToImport()
    {
        QFETCH(QString, engine);
        QFETCH(QString, option);
        QFETCH(QByteArray, bytes);
        const store::DbConfig config = testdb::fresh(engine);
        QTemporaryDir dir;
        const QString file = dir.filePath("in.csv");
        write(file, bytes);
        ProgramRun run = runProgram({option, file, "--database", config.location()});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains("Rien à importer : le fichier " + file), qPrintable(run.err));
        // A device or a pipe is no file to import: refused at once, never
        // read (/dev/zero and a pipe would never end).
        const QString pipe = dir.filePath("pipe");
        QCOMPARE(::mkfifo(qPrintable(pipe), 0600), 0);
        for (const QString& path : {QString("/dev/null"), QString("/dev/zero"), pipe}) {
            run = runProgram({option, path, "--database", config.location()});
            QCOMPARE(run.code, 1);
            QVERIFY2(run.err.contains(path + " n'est pas un fichier ordinaire"), qPrintable(run.err));
        }
    }

    // An import takes its copy of the store once the file has passed its
    // checks, and only when it is about to change something: refused files
    // never push the older copies out.
    void copyOnlyBeforeAChange_data() { testdb::addEngineRows(); }
    void copyOnlyBeforeAChange()
    {
        QFETCH(QString, engine);
        const store::DbConfig config = withTripReferences(engine);
        QTemporaryDir dir;
        const QString file = dir.filePath("in.csv");
        const QDir backups(store::backupsFolder(config.path));
        const QStringList ours{QFileInfo(config.path).completeBaseName() + "_2*"};
        const struct {
            const char* option;
            QByteArray bytes;
            int code;
            bool copied;
        } steps[] = {
            {"--import-rates", "QC,0.2,0\nON,abc,0\n", 1, false},
            {"--import-rates", "QC,0.2,0\n", 0, true},
            {"--import-rates", "QC,0.2,0\n", 0, false}, // nothing changes
            {"--import-rates", "QC,0.2,0\nON,9,0\n", 1, false},
            {"--import-trips", "TR,T100,12,01/08/2026,202608,CB,ESSO,ALBANY,ZZ,F-1,03/08/2026,40,1,,\n", 1, false},
            {"--import-trips", "TR,T100,12,01/08/2026,202608,CB,ESSO,ALBANY,NY,F-1,03/08/2026,40,1,,\n", 0, true},
        };
        for (const auto& step : steps) {
            write(file, step.bytes);
            const qsizetype before = backups.entryList(ours, QDir::Files).size();
            const ProgramRun run = runProgram({step.option, file, "--database", config.location()});
            QVERIFY2(run.code == step.code, qPrintable(step.bytes + run.err));
            const bool copied = config.isPostgres() ? run.out.contains("pg_dump")
                                                    : backups.entryList(ours, QDir::Files).size() == before + 1;
            QVERIFY2(copied == step.copied, qPrintable(step.bytes + run.out));
        }
        QCOMPARE(tripLines(config), 1);
    }

    // Bytes that are not UTF-8 and a NUL are refused with their line, and
    // nothing is stored, on either engine.
    void charactersRefused_data() { testdb::addEngineRows(); }
    void charactersRefused()
    {
        QFETCH(QString, engine);
        const store::DbConfig config = withTripReferences(engine);
        QTemporaryDir dir;
        const QString file = dir.filePath("trips.csv");
        const QByteArray good = "TR,T100,12,01/08/2026,202608,CB,ESSO,ALBANY,NY,F-1,03/08/2026,40,1,,\n";
        const QByteArray nul =
            QByteArray("TR,T100,12,01/08/2026,202608,CB,ES#SO,ALBANY,NY,F-3,03/08/2026,40,1,,\n").replace('#', '\0');
        write(file, good +
                        "TR,T100,12,01/08/2026,202608,CB,ESSO,MONTR\xC9"
                        "AL,QC,F-2,03/08/2026,40,1,,\n" +
                        nul);
        const ProgramRun run = runProgram({"--import-trips", file, "--database", config.location()});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains("ligne 2, colonne 8 : des octets qui ne sont pas du texte UTF-8"),
                 qPrintable(run.err));
        QVERIFY2(run.err.contains("ligne 3, colonne 7 : un caractère NUL"), qPrintable(run.err));
        QCOMPARE(tripLines(config), 0);
        write(file, good);
        QCOMPARE(runProgram({"--import-trips", file, "--database", config.location()}).code, 0);
        QCOMPARE(tripLines(config), 1);
    }

    // While another program holds the database locked, the commands say it
    // is busy, not that its tables are missing or of no known version.
    void busyDatabase_data() { testdb::addEngineRows(); }
    void busyDatabase()
    {
        QFETCH(QString, engine);
        const store::DbConfig config = testdb::fresh(engine);
        QTemporaryDir dir;
        const QString rates = dir.filePath("rates.csv");
        write(rates, "QC,0.2,0\n");
        store::Connection holder(config);
        if (config.isPostgres()) {
            holder.exec("BEGIN");
            holder.exec("LOCK TABLE torva_schema IN ACCESS EXCLUSIVE MODE");
        } else {
            holder.exec("BEGIN EXCLUSIVE");
        }
        const std::vector<ProgramRun> runs =
            runPrograms({{"--import-rates", rates, "--database", config.location()},
                         {"--init", "--database", config.location()}});
        holder.exec("ROLLBACK");
        for (const ProgramRun& run : runs) {
            QCOMPARE(run.code, 1);
            QVERIFY2(run.err.contains("est occupée par un autre programme; réessayez dans un moment."),
                     qPrintable(run.err));
        }
        QCOMPARE(runProgram({"--import-rates", rates, "--database", config.location()}).code, 0);
    }

    // A script whose variable is unset gives an empty value: refused before
    // any database is opened.
    void emptyDatabaseRefused()
    {
        QTemporaryDir dir;
        const QString rates = dir.filePath("rates.csv");
        write(rates, "QC,0.2,0\n");
        for (const QStringList& arguments :
             {QStringList{"--import-rates", rates, "--database="},
              QStringList{"--database", "", "--import-rates", rates}, QStringList{"--init", "--database="}}) {
            const ProgramRun run = runProgram(arguments);
            QCOMPARE(run.code, 2);
            QVERIFY2(run.err.contains("--database demande un fichier ou une adresse"), qPrintable(run.err));
        }
    }
};

QTEST_GUILESS_MAIN(TestBatchInputs)
#include "tst_batchinputs.moc"
