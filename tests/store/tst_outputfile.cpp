#include "store/database.h"
#include "store/csv.h"
#include "store/outputfile.h"
#include "testdatabase.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <tuple>
#include <unistd.h>

using namespace store;

namespace {

QByteArray contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Files of this size and beyond cannot be written by this process, as on a
// full disk, until it is undone.
struct FileSizeLimit {
    rlimit before{};
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }
};

} // namespace

// What a command writes for the user, and what it must never write over.
class TestOutputFile : public QObject {
    Q_OBJECT
private slots:
    // A file written whole replaces the one before; one that fails midway
    // (a full disk), or a device, leaves the one before as it was and no
    // half-written file beside it.
    void writtenWholeOrNotAtAll()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("out.pdf");
        Bilingual error;
        put(file, "before");
        QVERIFY2(writeOutput(file, "after", &error), qPrintable(error.french));
        QCOMPARE(contents(file), QByteArray("after"));

        {
            const FileSizeLimit full(4096);
            QVERIFY(!writeOutput(file, QByteArray(100000, 'x'), &error));
        }
        QVERIFY2(error.french.startsWith("Le fichier " + QDir::toNativeSeparators(file) + " n'a pu être écrit"),
                 qPrintable(error.french));
        QCOMPARE(contents(file), QByteArray("after"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.pdf"});

        QVERIFY(!writeOutput("/dev/full", "x", &error));
        QVERIFY2(error.french.contains("pas un fichier ordinaire"), qPrintable(error.french));
        QVERIFY(QFileInfo("/dev/full").exists() && !QFileInfo("/dev/full").isFile());
        QVERIFY(!writeOutput(dir.filePath("absent/out.csv"), "x", &error));
    }

    // The database, its journals, the other outputs and the files read are
    // found however their path is spelled: ".", "..", a symbolic or a hard link.
    void outputsThatWouldDestroySomething_data()
    {
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("english");
        const QStringList none;
        const QStringList track{"t.csv"};
        QTest::newRow("apart") << QStringList{"a.pdf", "b.csv"} << track << ""
                               << "";
        QTest::newRow("the database") << QStringList{"w.mdb"} << none << "w.mdb est la base de données"
                                      << "w.mdb is the database";
        QTest::newRow("dot and dot-dot") << QStringList{"a.pdf", "../d/./w.mdb"} << none << "est la base de données"
                                         << "is the database";
        QTest::newRow("symbolic link") << QStringList{"link.pdf"} << none << "est la base de données"
                                       << "is the database";
        QTest::newRow("hard link") << QStringList{"hard.pdf"} << none << "est la base de données"
                                   << "is the database";
        QTest::newRow("link to a journal to come") << QStringList{"journal.pdf"} << none << "son journal -journal"
                                                   << "its journal -journal";
        QTest::newRow("shared memory") << QStringList{"w.mdb-shm"} << none << "son journal -shm"
                                       << "its journal -shm";
        QTest::newRow("a copy of the store")
            << QStringList{"backups/w_1.mdb"} << none << "dossier des copies de sécurité"
            << "in the backups folder";
        QTest::newRow("into the copies' folder") << QStringList{"tocopies/new.pdf"} << none << "dossier des copies"
                                                 << "in the backups folder";
        QTest::newRow("twice") << QStringList{"same.pdf", "./same.pdf"} << none << "sont le même fichier"
                               << "are the same file";
        QTest::newRow("twice through a link") << QStringList{"a.pdf", "toa.pdf"} << none << "sont le même fichier"
                                              << "are the same file";
        QTest::newRow("a file read") << QStringList{"a.pdf", "../d/t.csv"} << track
                                     << "../d/t.csv est un fichier à lire : il ne sera pas écrasé"
                                     << "../d/t.csv is a file to read: it will not be overwritten";
        QTest::newRow("a file read, through a link") << QStringList{"tot.pdf"} << track << "est un fichier à lire"
                                                     << "is a file to read";
    }
    void outputsThatWouldDestroySomething()
    {
        QFETCH(QStringList, outputs);
        QFETCH(QStringList, inputs);
        QFETCH(QString, french);
        QFETCH(QString, english);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("d"));
        const QString folder = dir.filePath("d");
        put(folder + "/w.mdb", "database");
        put(folder + "/t.csv", "track");
        QVERIFY(QFile::link(folder + "/w.mdb", folder + "/link.pdf"));
        QVERIFY(::link(qPrintable(folder + "/w.mdb"), qPrintable(folder + "/hard.pdf")) == 0);
        QVERIFY(QFile::link(folder + "/w.mdb-journal", folder + "/journal.pdf"));
        QVERIFY(QFile::link(folder + "/a.pdf", folder + "/toa.pdf"));
        QVERIFY(QFile::link(folder + "/t.csv", folder + "/tot.pdf"));
        QVERIFY(QDir(folder).mkdir("backups"));
        put(folder + "/backups/w_1.mdb", "copy");
        QVERIFY(QFile::link(folder + "/backups", folder + "/tocopies"));
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder);
        DbConfig database;
        database.path = folder + "/w.mdb";
        const Bilingual refused = refusedOutputs(outputs, database, inputs).value_or(Bilingual{});
        QDir::setCurrent(before);
        QVERIFY2(french.isEmpty() ? refused.isEmpty() : refused.french.contains(french), qPrintable(refused.french));
        QVERIFY2(english.isEmpty() ? refused.english.isEmpty() : refused.english.contains(english),
                 qPrintable(refused.english));
        QVERIFY2(frenchIn(refused.english).isEmpty(), qPrintable(refused.english));
        QCOMPARE(contents(folder + "/w.mdb"), QByteArray("database"));
        QCOMPARE(contents(folder + "/t.csv"), QByteArray("track"));
    }

    // Text that a spreadsheet would run as a formula is written as text;
    // numbers stay numbers.
    void spreadsheetCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain") << "ESSO"
                               << "ESSO";
        QTest::newRow("equals") << "=1+2"
                                << "'=1+2";
        QTest::newRow("plus") << "+1"
                              << "'+1";
        QTest::newRow("minus") << "-2+3"
                               << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        QTest::newRow("tab") << "\tX"
                             << "'\tX";
        QTest::newRow("carriage return") << "\rX"
                                         << "'\rX";
        QTest::newRow("inside") << "A=B"
                                << "A=B";
        QTest::newRow("empty") << ""
                               << "";
    }
    void spreadsheetCells()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(csv::spreadsheetText(text), cell);
    }

    // A file whose bytes are not UTF-8, or that holds a NUL, is refused with
    // the line and column of each such field.
    void importFileCharacters_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("UTF-8") << QByteArray("a,MONTRÉAL\nb,c\n") << "";
        QTest::newRow("Latin-1") << QByteArray("a,b\nc,MONTR\xC9"
                                               "AL\n")
                                 << "ligne 2, colonne 2 : des octets";
        QTest::newRow("NUL") << QByteArray("a,b\nc,d\ne,f\0g\n", 14) << "ligne 3, colonne 2 : un caractère NUL";
        QTest::newRow("NUL quoted") << QByteArray("\"a\0\",b\n", 7) << "ligne 1, colonne 1 : un caractère NUL";
    }
    void importFileCharacters()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString file = dir.filePath("in.csv");
        put(file, bytes);
        Bilingual error;
        const std::vector<csv::Record> records = csv::readFile(file, &error);
        if (refusal.isEmpty()) {
            QVERIFY2(error.isEmpty(), qPrintable(error.french));
            QCOMPARE(records.back().fields, QStringList({"b", "c"}));
        } else {
            QVERIFY2(error.french.contains(refusal), qPrintable(error.french));
            QVERIFY2(error.english.contains("line ") && frenchIn(error.english).isEmpty(), qPrintable(error.english));
            QVERIFY(records.empty());
        }
    }

    // The address's parameters reach the driver; one it cannot be given is
    // refused rather than dropped, in either language; a password is never
    // shown.
    void addressParameters_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("refusal"); // in both languages; "-" a refusal that quotes nothing
        QTest::addColumn<int>("parameters");
        QTest::newRow("none") << "postgresql://torva@serveur/taxes"
                              << "" << 0;
        QTest::newRow("ssl") << "postgresql://torva@serveur/taxes?sslmode=require&sslrootcert=/etc/ca%20x.pem"
                             << "" << 2;
        QTest::newRow("timeout and name")
            << "postgres://torva@serveur:5433/taxes?connect_timeout=5&application_name=bureau"
            << "" << 2;
        QTest::newRow("unknown") << "postgresql://torva@serveur/taxes?sslcompression=1"
                                 << "sslcompression" << 0;
        QTest::newRow("bad sslmode") << "postgresql://torva@serveur/taxes?sslmode=always"
                                     << "always" << 0;
        QTest::newRow("bad timeout") << "postgresql://torva@serveur/taxes?connect_timeout=soon"
                                     << "soon" << 0;
        QTest::newRow("password in a bad address") << "postgresql://postgres:hunter2@/taxes"
                                                   << "postgresql://postgres:****@/taxes" << 0;
        QTest::newRow("password") << "postgresql://postgres:hunter2@serveur/taxes"
                                  << ".pgpass" << 0;
        QTest::newRow("nothing") << "  "
                                 << "-" << 0;
    }
    void addressParameters()
    {
        QFETCH(QString, location);
        QFETCH(QString, refusal);
        QFETCH(int, parameters);
        Bilingual error;
        const DbConfig config = DbConfig::fromLocation(location, {}, &error);
        const QString both = error.french + '\n' + error.english;
        QCOMPARE(error.french.isEmpty(), refusal.isEmpty());
        QCOMPARE(error.english.isEmpty(), refusal.isEmpty());
        if (refusal != "-")
            QVERIFY2(error.french.contains(refusal) && error.english.contains(refusal), qPrintable(both));
        QVERIFY2(frenchIn(error.english).isEmpty(), qPrintable(both));
        QVERIFY(!both.contains("hunter2"));
        QCOMPARE(config.parameters.size(), parameters);
        if (!error.isEmpty())
            return;
        // Its location reads back into the same configuration.
        const DbConfig again = DbConfig::fromLocation(config.location(), {}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(config.location()));
        QCOMPARE(std::tuple(again.host, again.port, again.name, again.user, again.parameters),
                 std::tuple(config.host, config.port, config.name, config.user, config.parameters));
    }

    // A file given without a folder is in the base folder, even one whose name
    // Qt or SQLite would take for something else.
    void filesInTheBaseFolder_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("path");
        QTest::newRow("name") << "taxes.mdb"
                              << "/srv/torva/taxes.mdb";
        QTest::newRow("absolute") << " /var/data/w.mdb "
                                  << "/var/data/w.mdb";
        QTest::newRow("Qt resource mark") << ":sec|e@db"
                                          << "/srv/torva/:sec|e@db";
        QTest::newRow("SQLite memory") << ":memory:"
                                       << "/srv/torva/:memory:";
    }
    void filesInTheBaseFolder()
    {
        QFETCH(QString, location);
        QFETCH(QString, path);
        Bilingual error;
        const DbConfig config = DbConfig::fromLocation(location, "/srv/torva", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error.french));
        QCOMPARE(config.path, path);
        QCOMPARE(DbConfig::fromLocation(config.location(), "/elsewhere", &error).path, path);
    }

    void passwordsMasked_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no password") << "postgresql://torva@h/db"
                                     << "postgresql://torva@h/db";
        QTest::newRow("password") << "postgresql://u:hunter2@h:5432/db"
                                  << "postgresql://u:****@h:5432/db";
        QTest::newRow("with @") << "postgresql://u:p@ss@h/db"
                                << "postgresql://u:****@h/db";
        QTest::newRow("a file") << "/var/data/w.mdb"
                                << "/var/data/w.mdb";
    }
    void passwordsMasked()
    {
        QFETCH(QString, location);
        QFETCH(QString, shown);
        QCOMPARE(maskedLocation(location), shown);
    }

    // sslmode=require is honoured: the test server, without SSL, is refused
    // as psql would refuse it; sslmode=disable still connects.
    void sslModeReachesTheDriver()
    {
        const QString server = qEnvironmentVariable("TORVA_TEST_PG");
        if (server.isEmpty())
            QSKIP("TORVA_TEST_PG is not set");
        const QString separator = server.contains('?') ? "&" : "?";
        Bilingual error;
        const DbConfig disabled = DbConfig::fromLocation(server + separator + "sslmode=disable", {}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error.french));
        Connection{disabled};
        const DbConfig required = DbConfig::fromLocation(server + separator + "sslmode=require", {}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error.french));
        try {
            Connection{required};
            QFAIL("connected without SSL");
        } catch (const DbError& e) {
            QVERIFY2(e.text().contains("SSL", Qt::CaseInsensitive), qPrintable(e.text()));
        }
    }
};

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_outputfile.moc"
