#include "app/profile.h"
#include "app/userdatabase.h"
#include "shell/commandline.h"
#include "shell/frmgo2.h"
#include "shell/frmlogin.h"
#include "shell/frmsplash.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "store/schemaupgrade.h"
#include "testapp.h"

#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <unistd.h>

class TestStartup : public QObject {
    Q_OBJECT

    // Runs the real start-up to its end and returns the main window, if any.
    static frmGo2* start(TestApp& app)
    {
        Startup startup(app.context);
        QSignalSpy finished(&startup, &Startup::finished);
        startup.start();
        if (!finished.wait(5000))
            return nullptr;
        return finished.first().first().value<frmGo2*>();
    }

private slots:
    // The user's settings and the demo go to Qt's test folders, never the tester's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void languageRule_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("langue");
        QTest::newRow("E") << "E" << int(Langue::Anglais);
        QTest::newRow("e") << "e" << int(Langue::Anglais);
        QTest::newRow("F") << "F" << int(Langue::Francais);
        QTest::newRow("f") << "f" << int(Langue::Francais);
        QTest::newRow("empty") << "" << int(Langue::Autre);
        QTest::newRow("other") << "X" << int(Langue::Autre);
        QTest::newRow("EN") << "EN" << int(Langue::Autre);
    }
    void languageRule()
    {
        QFETCH(QString, code);
        QFETCH(int, langue);
        QCOMPARE(int(langueProfil(code)), langue);
    }

    void versionLabel_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("label");
        QTest::newRow("program") << 2001 << 0 << 0 << "Version 2001";
        QTest::newRow("revision hidden by minor 0") << 1 << 0 << 5 << "Version 1";
        QTest::newRow("minor") << 1 << 2 << 0 << "Version 1.2";
        QTest::newRow("all") << 1 << 2 << 3 << "Version 1.2.3";
    }
    void versionLabel()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, label);
        QCOMPARE(::versionLabel(major, minor, revision), label);
    }

    void splashCountsThirtyTicks()
    {
        ProgramState state;
        frmSplash splash(state, programFolder());
        QSignalSpy finished(&splash, &frmSplash::finished);
        QVERIFY(state.UsagerUnique);
        QVERIFY(finished.wait(2000));
        QCOMPARE(splash.ticks(), 30);
        QCOMPARE(splash.findChild<QProgressBar*>("ProgressBar1")->value(), 30);
        QCOMPARE(splash.findChild<QProgressBar*>("ProgressBar1")->maximum(), 30);
    }

    void opensMainWindowWithProfile_data() { testdb::addEngineRows(); }
    void opensMainWindowWithProfile()
    {
        QFETCH(QString, engine);
        TestApp app(engine, QString());
        {
            store::Connection c(app.context.database);
            c.exec("UPDATE ltcous SET uscomp = ?, uslang = ? WHERE usnom1 = ?", {"TR", "e", "user1"});
        }
        QPointer<frmGo2> main = start(app);
        QVERIFY(main);
        QCOMPARE(main->windowTitle(), QString("LE QUENTARIS DU CAMIONNAGE (MC)   -   TORVA-TAXES  [user1]"));
        QCOMPARE(app.context.state.CompagnieUsager, QString("TR"));
        QCOMPARE(app.context.state.LangueUsager, QString("e"));
        QVERIFY(main->isMaximized());
        QVERIFY(app.desktop.boxes.isEmpty());
        delete main;
    }

    void readOnlyDatabaseIsSaidAtStart_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("language");
        for (const QString& engine : testdb::engines()) {
            const QByteArray e = engine.toUtf8();
            QTest::addRow("%s F", e.constData()) << engine << "F";
            QTest::addRow("%s E", e.constData()) << engine << "E";
        }
    }
    // A database that may only be read opens for looking up and printing, and
    // says so before anything is typed.
    void readOnlyDatabaseIsSaidAtStart()
    {
        QFETCH(QString, engine);
        QFETCH(QString, language);
        TestApp app(engine, language);
        const store::DbConfig& config = app.context.database;
        testdb::exec(config, "UPDATE ltcous SET uslang = ?", {language});
        bool immutable = false;
        if (config.isPostgres()) {
            // The test database's name is made of numbers by the fixture.
            testdb::exec(config, "ALTER DATABASE " + config.name + " SET default_transaction_read_only = on");
        } else if (::geteuid() != 0) {
            QFile::setPermissions(config.path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        } else {
            // The superuser writes through permissions: an immutable file it cannot.
            immutable = QProcess::execute("chattr", {"+i", config.path}) == 0;
            if (!immutable)
                QSKIP("no way to make a file read-only for the superuser here");
        }
        const std::unique_ptr<frmGo2> main(start(app));
        if (immutable)
            QProcess::execute("chattr", {"-i", config.path});
        QVERIFY(main);
        QCOMPARE(app.desktop.boxes.size(), 1);
        const QString text = app.desktop.boxes[0].text;
        QVERIFY2(text.contains(language == "E" ? "is read-only" : "est en lecture seule") &&
                     text.contains(config.describe()),
                 qPrintable(text));
        QVERIFY(main->windowTitle().endsWith(language == "E" ? "(read-only)" : "(lecture seule)"));
    }

    void qtDialogsSpeakTheProfileLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("saveAs");
        QTest::newRow("French") << "F"
                                << "Enregistrer sous";
        QTest::newRow("English") << "E"
                                 << "Save As";
    }
    // Qt's own dialogs (print, save, file choice) follow a French profile.
    void qtDialogsSpeakTheProfileLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, saveAs);
        TestApp app("sqlite", language);
        testdb::exec(app.context.database, "UPDATE ltcous SET uslang = ?", {language});
        const std::unique_ptr<frmGo2> main(start(app));
        QVERIFY(main);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"), saveAs);
    }

    void emptyProfileStillStarts()
    {
        TestApp app;
        {
            store::Connection c(app.context.database);
            c.exec("UPDATE ltcous SET uscomp = NULL, uslang = NULL");
        }
        QPointer<frmGo2> main = start(app);
        QVERIFY(main);
        QVERIFY(app.context.state.LangueUsager.isEmpty());
        QVERIFY(app.context.state.CompagnieUsager.isEmpty());
        QCOMPARE(main->menuBar()->findChild<QAction*>("mnuDispatchQuitter")->text(), QString("Quitter"));
        delete main;
    }

    void missingUser1Ends()
    {
        TestApp app;
        {
            store::Connection c(app.context.database);
            c.exec("DELETE FROM ltcous");
        }
        QVERIFY(!start(app));
        QCOMPARE(app.desktop.boxes.size(), 1);
        QCOMPARE(app.desktop.boxes[0].text, QString("Nom Usager invalide, veuillez réessayer!"));
        QCOMPARE(app.desktop.boxes[0].title, QString("Login"));
        QVERIFY(!QApplication::topLevelWidgets().contains(nullptr));
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    void unopenableDatabaseEnds()
    {
        TestApp app;
        store::Bilingual error;
        app.context.database = store::DbConfig::fromLocation("/nonexistent/folder/torvataxe.mdb", {}, &error);
        QVERIFY(!start(app));
        QCOMPARE(app.desktop.boxes.size(), 1);
        QVERIFY(app.desktop.boxes[0].text.contains("/nonexistent/folder/torvataxe.mdb"));
        QCOMPARE(app.desktop.boxes[0].icon, QMessageBox::Critical);
    }

    void newDatabaseIsCreatedAtFirstStart()
    {
        TestApp app;
        QTemporaryDir dir;
        store::Bilingual error;
        app.context.database = store::DbConfig::fromLocation(dir.filePath("torvataxe.mdb"), {}, &error);
        QPointer<frmGo2> main = start(app);
        QVERIFY(main);
        QVERIFY(QFile::exists(dir.filePath("torvataxe.mdb")));
        QCOMPARE(app.context.state.LangueUsager, QString("F"));
        // An installed program's database lies out of sight: it says where.
        QCOMPARE(app.desktop.texts(), QStringList{"Nouvelle base de données créée : " + dir.filePath("torvataxe.mdb")});
        delete main;
    }

    void loginLowerCasesAndRetries()
    {
        TestApp app;
        frmLogin login(app.context);
        QSignalSpy chosen(&login, &frmLogin::profileChosen);
        auto* name = login.findChild<QLineEdit*>("txtUserName");
        login.show();
        QTest::keyClicks(name, "ABC");
        QCOMPARE(name->text(), QString("abc"));
        QTest::mouseClick(login.findChild<QPushButton*>("cmdConfirmer"), Qt::LeftButton);
        QCOMPARE(app.desktop.texts(), QStringList{"Nom Usager invalide, veuillez réessayer!"});
        QVERIFY(name->text().isEmpty());
        QCOMPARE(chosen.count(), 0);
        QTest::keyClicks(name, "USER1");
        QTest::mouseClick(login.findChild<QPushButton*>("cmdConfirmer"), Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().value<Profile>().usnom1, QString("user1"));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("database");
        using A = CommandLine::Action;
        QTest::newRow("none") << QStringList{} << int(A::Run) << "";
        QTest::newRow("version") << QStringList{"--version"} << int(A::Version) << "";
        QTest::newRow("init") << QStringList{"--init", "--database", "new.mdb"} << int(A::Init) << "new.mdb";
        QTest::newRow("equals") << QStringList{"--database=x.mdb"} << int(A::Run) << "x.mdb";
        QTest::newRow("missing value") << QStringList{"--database"} << int(A::Error) << "";
        // An unset variable in a script must not fall back to the office's database.
        QTest::newRow("empty after =") << QStringList{"--database="} << int(A::Error) << "";
        QTest::newRow("empty value") << QStringList{"--database", ""} << int(A::Error) << "";
        QTest::newRow("batch, empty after =")
            << QStringList{"--import-trips", "t.csv", "--database="} << int(A::Error) << "";
        QTest::newRow("batch, blank value")
            << QStringList{"--database", " ", "--import-rates", "r.csv"} << int(A::Error) << "";
        QTest::newRow("batch") << QStringList{"--import-rates", "r.csv", "--database=w.mdb"} << int(A::Batch)
                               << "w.mdb";
        QTest::newRow("unknown") << QStringList{"-x"} << int(A::Error) << "";
        QTest::newRow("both") << QStringList{"--init", "--version"} << int(A::Error) << "";
        QTest::newRow("help") << QStringList{"--help"} << int(A::Help) << "";
        QTest::newRow("h, over anything else") << QStringList{"--report", "X", "-h"} << int(A::Help) << "";
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        QFETCH(QString, database);
        const CommandLine line = parseCommandLine(args);
        QCOMPARE(int(line.action), action);
        QCOMPARE(line.database, database);
        QCOMPARE(line.error.isEmpty(), action != int(CommandLine::Action::Error));
    }

    void helpAndVersionFromTheProgram()
    {
        const ProgramRun help = runProgram({"--help"});
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.startsWith("usage: torvataxes"));
        QVERIFY(help.err.isEmpty());
        const ProgramRun wrong = runProgram({"--nonsense"});
        QCOMPARE(wrong.code, 2);
        QVERIFY(wrong.out.isEmpty());
        QVERIFY(wrong.err.contains("argument inconnu : --nonsense\nusage: torvataxes"));
        QVERIFY(wrong.err.endsWith('\n'));

        QTemporaryDir dir;
        const ProgramRun version = runProgram({"--version", "--database", dir.filePath("none.mdb")});
        QCOMPARE(version.code, 0);
        const QStringList lines = version.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("TORVA-TAXES Version "));
        QCOMPARE(lines[1], QString("Schéma de base de données : %1").arg(store::latestSchemaVersion()));
        QVERIFY(lines[2].startsWith("Base de données : SQLite ("));
        QVERIFY(!QFile::exists(dir.filePath("none.mdb"))); // told, not opened
    }

    void defaultDatabaseFollowsAWritableFolder()
    {
        QTemporaryDir program;
        QTemporaryDir userData;
        const QString mine = userData.filePath("torvataxes");
        // A copy unpacked by hand keeps its data beside itself.
        QCOMPARE(defaultDatabaseLocation(program.path(), mine), program.filePath("torvataxe.mdb"));
        // An installed program's folder belongs to the system (one that takes
        // no file, whoever runs the test).
        QCOMPARE(defaultDatabaseLocation(program.filePath("not/there"), mine), QDir(mine).filePath("torvataxe.mdb"));
        QVERIFY(QFileInfo(mine).isDir());
        // A database already there stays in use, as it is spelt.
        QFile existing(program.filePath("TORVATAXE.MDB"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        QCOMPARE(defaultDatabaseLocation(program.path(), mine), existing.fileName());
    }

    void initNewThenExisting()
    {
        QTemporaryDir dir;
        store::Bilingual error;
        const store::DbConfig config = store::DbConfig::fromLocation(dir.filePath("new.mdb"), {}, &error);
        QString report;
        QCOMPARE(initialiseDatabase(config, false, &report), 0);
        QVERIFY(report.contains("créée"));
        {
            store::Connection c(config);
            c.exec("INSERT INTO ltcomp (cocomp) VALUES (?)", {"TR"});
        }
        QCOMPARE(initialiseDatabase(config, false, &report), 0);
        QVERIFY(report.contains("existe déjà"));
        store::Connection c(config);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ltcomp").toInt(), 1);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ltetat").toInt(), 58);
    }

    // The demo, another database and the office's from the Help menu: each
    // checked first, remembered for the next start, and said in the title.
    void databaseFromMenu()
    {
        QFile::remove(demoDatabaseFile());
        rememberDatabase({});
        TestApp app;
        const QString office = app.context.database.describe();
        Startup startup(app.context);
        QSignalSpy finished(&startup, &Startup::finished);
        startup.start();
        QVERIFY(finished.wait(5000));
        const auto action = [&startup](const char* name) { return startup.mainWindow()->findChild<QAction*>(name); };
        QVERIFY(!action("mnuAideBaseBureau")->isVisible());

        action("mnuAideDemo")->trigger();
        QCOMPARE(finished.size(), 2);
        QCOMPARE(app.context.database.path, demoDatabaseFile());
        QVERIFY(startup.mainWindow()->windowTitle().endsWith("— base de démonstration"));
        QVERIFY2(app.desktop.texts().last().startsWith("Base de démonstration créée : " + demoDatabaseFile()),
                 qPrintable(app.desktop.texts().join('\n')));
        QCOMPARE(app.context.state.CompagnieUsager, QString("DM"));
        QCOMPARE(rememberedDatabase(), demoDatabaseFile());
        QVERIFY(action("mnuAideBaseBureau")->isVisible());

        // A file that is not a database of the program replaces nothing.
        QTemporaryDir dir;
        app.desktop.databases << dir.filePath("absent.mdb");
        action("mnuAideAutreBase")->trigger();
        QCOMPARE(finished.size(), 2);
        QCOMPARE(app.context.database.path, demoDatabaseFile());
        QVERIFY(app.desktop.texts().last().contains("absent.mdb"));

        action("mnuAideBaseBureau")->trigger();
        QCOMPARE(finished.size(), 3);
        QCOMPARE(app.context.database.describe(), office);
        QVERIFY(!startup.mainWindow()->windowTitle().contains("démonstration"));
        QVERIFY(rememberedDatabase().isEmpty());

        // The demo, kept from the first time, is opened again by its typed path
        // and at the next start.
        app.desktop.databases << demoDatabaseFile();
        action("mnuAideAutreBase")->trigger();
        QCOMPARE(finished.size(), 4);
        QCOMPARE(rememberedDatabase(), demoDatabaseFile());
        TestApp next;
        Startup again(next.context);
        QSignalSpy nextFinished(&again, &Startup::finished);
        again.start(true);
        QVERIFY(nextFinished.wait(5000));
        QCOMPARE(next.context.database.path, demoDatabaseFile());
        rememberDatabase({});
        delete again.mainWindow();
        delete startup.mainWindow();
    }

    void databaseChoice()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("TorvaTaxe.MDB"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        store::Bilingual error;
        Settings settings;
        QCOMPARE(chooseDatabase(CommandLine{}, settings, dir.path(), &error).path, file.fileName());
        settings.databaseLocation = "postgresql://torva@db.local:5433/flotte";
        const store::DbConfig pg = chooseDatabase(CommandLine{}, settings, dir.path(), &error);
        QVERIFY(pg.isPostgres());
        QCOMPARE(pg.port, 5433);
        QCOMPARE(pg.name, QString("flotte"));
        settings.databaseLocation = "postgresql://torva:secret@db.local/flotte";
        chooseDatabase(CommandLine{}, settings, dir.path(), &error);
        QVERIFY(error.french.contains("mot de passe"));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
