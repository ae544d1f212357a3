/*
 * Runs the program from its command line. Errors and help are answered before any Qt application
 * exists. The application type is then chosen by the action, and the database is chosen next.
 * After that the program either answers at once (version, init), runs one batch command, or starts
 * the windowed program. In the windowed case the event loop runs until Startup's main window is
 * gone, and the run's work session is released after the loop ends.
 */
#include "shell/program.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "app/settings.h"
#include "period/worksession.h"
#include "shell/batchsupport.h"
#include "shell/commandline.h"
#include "shell/frmgo2.h"
#include "shell/startup.h"
#include "store/schemaupgrade.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QTextStream>
#include <memory>
#include <unistd.h>

store::DbConfig chooseDatabase(const CommandLine& line, const Settings& settings, const QString& programFolder,
                               store::Bilingual* error)
{
    // A location from the command line is resolved against the current directory, one from the
    // settings against the program's folder.
    if (!line.database.isEmpty())
        return store::DbConfig::fromLocation(line.database, QDir::currentPath(), error);
    if (!settings.databaseLocation.isEmpty())
        return store::DbConfig::fromLocation(settings.databaseLocation, programFolder, error);
    // The user's data folder is handed to defaultDatabaseLocation, which chooses between it and
    // the program's folder.
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return store::DbConfig::fromLocation(defaultDatabaseLocation(programFolder, userData), programFolder, error);
}

int initialiseDatabase(const store::DbConfig& config, bool english, QString* report)
{
    try {
        // Opening the connection and ensureSchema may both throw store::Error; either way *report
        // is always set, and failures return kRefused.
        store::Connection connection(config);
        *report = batchtext::initialised(store::ensureSchema(connection), config.describe()).in(english);
        return 0;
    } catch (const store::Error& e) {
        *report = databaseFailure(config, e, batchtext::notInitialised().in(english), english);
        return kRefused;
    }
}

QString versionText(const store::DbConfig& database, bool english)
{
    // Said without opening the database: a support call starts here, often
    // because the database cannot be opened.
    return batchtext::versionLines(programVersionLabel(), store::latestSchemaVersion(),
                                   database.isPostgres() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"),
                                   database.describe())
        .in(english);
}

namespace {

// Skips argv[0] and decodes each argument with the local 8-bit encoding.
QStringList argumentsOf(int argc, char** argv)
{
    QStringList list;
    for (int i = 1; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

} // namespace

int runProgram(int argc, char** argv)
{
    const CommandLine line = parseCommandLine(argumentsOf(argc, argv), englishEnvironment());
    QTextStream out(stdout);
    QTextStream err(stderr);
    // An error prints the usage after its message and exits with kWrongCommandLine.
    if (line.action == CommandLine::Action::Error) {
        err << line.error << '\n' << usageText(line.english) << '\n';
        return kWrongCommandLine;
    }
    if (line.action == CommandLine::Action::Help) {
        out << usageText(line.english) << '\n';
        return 0;
    }

    std::unique_ptr<QCoreApplication> app;
    // Version and init show no window, so a QCoreApplication is enough.
    if (line.action == CommandLine::Action::Init || line.action == CommandLine::Action::Version) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else if (line.action == CommandLine::Action::Batch) {
        // Writing a PDF needs fonts but no screen: it must work on a server too.
        // The dashboard's charts are drawn by widgets, which need the whole
        // application even off screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QApplication>(argc, argv);
    }
    // applicationDirPath needs the application object, so the settings and the database are
    // resolved only after it exists.
    const QString folder = QCoreApplication::applicationDirPath();
    const Settings settings = Settings::load(QDir(folder).filePath(kSettingsFile));
    store::Bilingual error;
    const store::DbConfig database = chooseDatabase(line, settings, folder, &error);
    // A refused location exits with code 2 before any action reaches the database.
    if (!error.isEmpty()) {
        err << error.in(line.english) << '\n';
        return 2;
    }
    if (line.action == CommandLine::Action::Version) {
        out << versionText(database, line.english) << '\n';
        return 0;
    }
    if (line.action == CommandLine::Action::Batch) {
        const BatchEnvironment environment{
            database, folder, out, err, line.english, isatty(STDERR_FILENO) == 1, QDate::currentDate()};
        return runCommand(*findBatchCommand(line.batch), line.batchArguments, environment);
    }
    if (line.action == CommandLine::Action::Init) {
        QString report;
        const int code = initialiseDatabase(database, line.english, &report);
        (code == 0 ? out : err) << report << '\n';
        return code;
    }

    // Quitting is left to the handlers below, since Startup may close one main window and open
    // another.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QDir(folder).filePath(QStringLiteral("logo.png"))));
    SystemDesktop desktop;
    AppContext context{ProgramState{}, settings, database, desktop, folder, {}, period::newWorkSession()};
    Startup startup(context);
    // finished hands over the main window, or null when there is none; null ends the loop with
    // exit code 1.
    QObject::connect(&startup, &Startup::finished, app.get(), [&app, &startup](frmGo2* main) {
        if (!main)
            app->exit(1);
        else
            // A window closed to reopen the program on another database is not the end.
            QObject::connect(main, &QObject::destroyed, app.get(), [&app, &startup](QObject* closed) {
                // Quit only when not reopening, and only when the closed object is the current
                // main window or no main window is left.
                if (!startup.reopening() && (!startup.mainWindow() || startup.mainWindow() == closed))
                    app->quit();
            });
    });
    startup.start(line.database.isEmpty());
    const int code = app->exec();
    // A register left unposted is of no use to anyone once its program is gone.
    try {
        // A new connection releases the work session after the loop; a database error is
        // swallowed, so the exit code stays the loop's.
        store::Connection connection(database);
        period::releaseWorkSession(connection, context.workSession);
    } catch (const store::Error&) {
        // Out of reach now: the rows stay, read by no other program.
    }
    return code;
}
