/*
 * Runs the built program through runProgram against a store seeded by testdb::marchTrips. The
 * tests cover posting a month's register, listing, exporting, reprinting and undoing postings, the
 * refusals of these commands, and the backup copies taken before a change or on demand. The seeded
 * store holds four ltfuen rows: a posting takes three of them into the journal and leaves one, and
 * an undo puts the three back. on() puts the store on every command line and count() reads a
 * single integer from a query. Code 2 marks a rejected command line and 1 a refusal that depends
 * on the store or the file system.
 */
#include "store/database.h"
#include "marchtrips.h"
#include "store/backup.h"
#include "store/csv.h"
#include "testapp.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Prepends --database and the store's location, so every command under test runs against the given
// store and no other.
ProgramRun on(const store::DbConfig& config, const QStringList& arguments)
{
    return runProgram(QStringList{"--database", config.location()} + arguments);
}

// Reduces a COUNT(*) query to an int for QCOMPARE.
int count(const store::DbConfig& config, const QString& sql) { return testdb::scalar(config, sql).toInt(); }

} // namespace

class TestPostingCommands : public QObject {
    Q_OBJECT
private slots:
    // Posted with a copy taken first, listed, exported, reprinted, undone.
    void postListExportUndo_data() { testdb::addEngineRows(); }
    void postListExportUndo()
    {
        QFETCH(QString, engine);
        const store::DbConfig config = testdb::marchTrips(engine);
        QTemporaryDir dir;
        // --register posts TR's 202403 sheets and writes its two PDFs; with --accept it records
        // register n° 1. A backup copy is taken before anything changes.
        ProgramRun run = on(config, {"--register", "TR", "202403", "--pdf", dir.filePath("p1.pdf"),
                                     dir.filePath("p2.pdf"), "--accept"});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains("registre n° 1 au journal"), qPrintable(run.out));
        // PostgreSQL gets no file copy; the output points to pg_dump instead.
        if (config.isPostgres()) {
            QVERIFY(run.out.contains("pg_dump"));
        } else {
            // The copy holds the store as it was before the posting.
            const QDir backups(QFileInfo(config.path).dir().filePath("backups"));
            const QStringList copies =
                backups.entryList({QFileInfo(config.path).completeBaseName() + "_*registre-TR-202403.mdb"});
            QCOMPARE(copies.size(), 1);
            QVERIFY(run.out.contains(copies[0]));
            store::DbConfig copy = config;
            copy.path = backups.filePath(copies[0]);
            // The copy still has all four ltfuen rows and an empty ltjour, as the store was before
            // posting.
            QCOMPARE(count(copy, "SELECT COUNT(*) FROM ltfuen"), 4);
            QCOMPARE(count(copy, "SELECT COUNT(*) FROM ltjour"), 0);
        }
        // In the store itself, one ltfuen row is left after posting.
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfuen"), 1);

        // The company is given in lower case and still matches TR.
        run = on(config, {"--postings", "tr"});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains("1  TR  202403  ****** à ZZZZZZ") && run.out.contains("3 ligne(s), 2 achat(s)"),
                 qPrintable(run.out));

        const QString csv = dir.filePath("lignes.csv");
        run = on(config, {"--export-postings", "TR", "202401", "202412", "--csv", csv});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        store::Bilingual error;
        // The export holds a header and the three posted lines, 22 columns each. The last record
        // belongs to TR with ennume 2, and its next field is 102.
        const std::vector<store::csv::Record> records = store::csv::readFile(csv, &error);
        QCOMPARE(records.size(), size_t(4));
        QCOMPARE(records[0].fields.mid(0, 4), (QStringList{"jonume", "jodate", "encomp", "ennume"}));
        QCOMPARE(records[0].fields.size(), 22);
        QCOMPARE(records[3].fields.mid(2, 3), (QStringList{"TR", "2", "102"}));

        // The named report takes the register number through --param and lists the posted sheets.
        run = on(config, {"--report", "PostedLinesReport", "--pdf", dir.filePath("lignes.pdf"), "--param", "1"});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        const QString printed = pdfText(dir.filePath("lignes.pdf"));
        QVERIFY2(printed.contains("LISTE DES ENVELOPPES") && printed.contains("102"), qPrintable(printed));

        // Undoing register 1 puts the three lines back in ltfuen and leaves ltfukm and ltfuel
        // empty; afterwards exactly two equipt rows hold eqkmto 900 or 50.
        run = on(config, {"--unpost", "1"});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains("3 ligne(s) remise(s)"), qPrintable(run.out));
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfuen"), 4);
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfukm") + count(config, "SELECT COUNT(*) FROM ltfuel"), 0);
        QCOMPARE(count(config, "SELECT COUNT(*) FROM equipt WHERE eqkmto IN (900, 50)"), 2);

        run = on(config, {"--postings"});
        // The undone register stays in the listing, marked ANNULÉ.
        QVERIFY2(run.out.contains("ANNULÉ le"), qPrintable(run.out));
        // Counts the entries of the backups folder, or 0 on PostgreSQL. Only a before-and-after
        // comparison uses it, so what the count includes does not matter.
        const auto copies = [&] {
            return config.isPostgres() ? qsizetype(0) : QDir(QFileInfo(config.path).dir().filePath("backups")).count();
        };
        const auto copiesBefore = copies();
        // A second undo of the same register is refused with 1.
        run = on(config, {"--unpost", "1"});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains("déjà été annulé"), qPrintable(run.err));
        QCOMPARE(copies(), copiesBefore); // a refused undo takes no copy
        // With everything undone there is nothing to export for the year: the run exits with 1 and
        // writes no file.
        run = on(config, {"--export-postings", "TR", "202401", "202412", "--csv", dir.filePath("vide.csv")});
        QCOMPARE(run.code, 1);
        QVERIFY(!QFile::exists(dir.filePath("vide.csv")));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // A missing or non-numeric register number is a malformed command line, code 2. A register
        // absent from the journal is a refusal, code 1.
        QTest::newRow("unpost without number") << QStringList{"--unpost"} << 2 << "usage : --unpost";
        QTest::newRow("unpost not a number") << QStringList{"--unpost", "un"} << 2 << "usage : --unpost";
        QTest::newRow("unpost unknown") << QStringList{"--unpost", "9"} << 1 << "n'existe pas dans le journal";
        QTest::newRow("postings two companies") << QStringList{"--postings", "TR", "XY"} << 2 << "usage : --postings";
        QTest::newRow("postings none") << QStringList{"--postings", "TR"} << 1 << "Aucun registre accepté";
        QTest::newRow("export without csv")
            << QStringList{"--export-postings", "TR", "202401", "202403"} << 2 << "usage : --export-postings";
        QTest::newRow("export bad period")
            << QStringList{"--export-postings", "TR", "202413", "202403", "--csv", "x.csv"} << 2
            << "n'a pas un mois valide";
        QTest::newRow("export unknown company")
            << QStringList{"--export-postings", "ZZ", "202401", "202403", "--csv", "x.csv"} << 1 << "« ZZ »";
        QTest::newRow("backup without file") << QStringList{"--backup"} << 2 << "usage : --backup";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        const store::DbConfig config = testdb::marchTrips("sqlite");
        QTemporaryDir dir;
        // The current folder becomes the empty temporary folder, so a relative x.csv would land
        // there if it were written; the folder must still be empty afterwards.
        QDir::setCurrent(dir.path());
        const ProgramRun run = on(config, arguments);
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // No refusal changes ltfuen's four rows.
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfuen"), 4);
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // Without its copy, a posting does not run.
    void noPostingWithoutItsCopy()
    {
        QTemporaryDir dir;
        store::DbConfig config = testdb::marchTrips("sqlite");
        // The store is moved into a folder of its own, so the backups path beside it is under the
        // test's control.
        QVERIFY(QFile::rename(config.path, dir.filePath("seul.mdb")));
        config.path = dir.filePath("seul.mdb");
        QFile blocker(dir.filePath("backups"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder goes
        blocker.close();
        const ProgramRun run = on(config, {"--register", "TR", "202403", "--pdf", dir.filePath("p1.pdf"),
                                           dir.filePath("p2.pdf"), "--accept"});
        // The posting is refused with 1, and ltfuen and ltjour are as they were.
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains("La copie de sécurité n'a pu être faite; rien n'a été changé"), qPrintable(run.err));
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltfuen"), 4);
        QCOMPARE(count(config, "SELECT COUNT(*) FROM ltjour"), 0);
    }

    // A copy on demand opens as the store; it never replaces a file, the
    // store itself least of all; PostgreSQL sends the user to pg_dump.
    void backupOnDemand()
    {
        const store::DbConfig config = testdb::marchTrips("sqlite");
        QTemporaryDir dir;
        const QString copy = dir.filePath("copie.mdb");
        ProgramRun run = on(config, {"--backup", copy});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains("Copie de sécurité écrite"), qPrintable(run.out));
        // A script's outputs are no terminal: no progress on either.
        QVERIFY2(!run.out.contains("%") && !run.err.contains("%"), qPrintable(run.out + run.err));
        store::DbConfig copied = config;
        copied.path = copy;
        QCOMPARE(count(copied, "SELECT COUNT(*) FROM ltfuen"), 4);

        // The copy's bytes are kept and the store is then changed, so a second copy written over
        // the first would differ from them.
        const QByteArray before = [&] {
            QFile file(copy);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        testdb::exec(config, "DELETE FROM ltfuen");
        run = on(config, {"--backup", copy});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains("n'est pas remplacé"), qPrintable(run.err));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // No temporary or partial file is left beside the copy.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"copie.mdb"});

        // Runs only when PostgreSQL is among the engines under test: a fresh PostgreSQL store
        // refuses --backup with 1 and names pg_dump.
        if (testdb::engines().contains("postgresql")) {
            run = on(testdb::fresh("postgresql"), {"--backup", dir.filePath("pg.mdb")});
            QCOMPARE(run.code, 1);
            QVERIFY2(run.err.contains("pg_dump"), qPrintable(run.err));
        }
    }

    // The posting export and the copy on demand never write over the store,
    // its journals or its copies, however the path reaches them, and say so
    // as a wrong command line.
    void outputsOverTheStoreOrItsCopies_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("refusal");
        const QStringList exportCsv{"--export-postings", "TR", "202401", "202412", "--csv"};
        const QStringList backup{"--backup"};
        // Each of the two commands gets five rows, one per target, and the target's path is
        // appended as the command's last argument.
        for (const auto& [name, command] : {std::pair{"export", exportCsv}, std::pair{"backup", backup}}) {
            // The targets are the store file, a symbolic link to it, its -wal journal, an existing
            // backup copy, and a file not yet present in the backups folder.
            QTest::addRow("%s, the store", name) << command << "store"
                                                 << "est la base de données";
            QTest::addRow("%s, a link to the store", name) << command << "link"
                                                           << "est la base de données";
            QTest::addRow("%s, its journal", name) << command << "wal"
                                                   << "son journal -wal";
            QTest::addRow("%s, a copy", name) << command << "copy"
                                              << "dossier des copies de sécurité";
            QTest::addRow("%s, beside the copies", name) << command << "new"
                                                         << "dossier des copies de sécurité";
        }
    }
    void outputsOverTheStoreOrItsCopies()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, target);
        QFETCH(QString, refusal);
        const store::DbConfig config = testdb::marchTrips("sqlite");
        QTemporaryDir dir;
        // Takes a real backup copy first, so that the backups folder and a copy in it exist for
        // the copy and new targets.
        const QString copy = store::backupBeforeChange(config, "test", 100, QDateTime::currentDateTime());
        const QString link = dir.filePath("lien.csv");
        // The link must be recognized as the store.
        QVERIFY(QFile::link(config.path, link));
        const QHash<QString, QString> paths{{"store", config.path},
                                            {"link", link},
                                            {"wal", config.path + "-wal"},
                                            {"copy", copy},
                                            {"new", QFileInfo(copy).dir().filePath("nouvelle.mdb")}};
        const auto bytes = [](const QString& file) {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray store = bytes(config.path);
        const QByteArray copied = bytes(copy);
        // << appends the target's path to the fetched command.
        const ProgramRun run = on(config, command << paths[target]);
        // Every target is refused as a command-line error, code 2.
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(refusal), qPrintable(run.err));
        // Neither the store nor the copy has changed, and neither the -wal journal nor the new
        // file has been created.
        QCOMPARE(bytes(config.path), store);
        QCOMPARE(bytes(copy), copied);
        QVERIFY(!QFile::exists(config.path + "-wal") && !QFile::exists(paths["new"]));
        // Removes the copy this row took.
        QFile::remove(copy);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, each _data slot supplying the rows
// of the test slot that follows it.
QTEST_GUILESS_MAIN(TestPostingCommands)
#include "tst_postingcommands.moc"
