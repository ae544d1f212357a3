#pragma once

#include "period/worksession.h"
#include "report/reportpages.h"
#include "shell/commandline.h"
#include "shell/terminalprogress.h"
#include "store/backup.h"
#include "store/csv.h"
#include "store/database.h"

#include <QTextStream>
#include <functional>
#include <memory>
#include <optional>

// Exit codes of every command run without a window: a command line that does
// not make a request, and a request refused or with nothing to do or report.
constexpr int kWrongCommandLine = 2;
constexpr int kRefused = 1;

// Reads the arguments as the command declares them and runs it. A command
// line that does not make a request (refused by the reader or by the
// command's own checks, thrown as WrongArguments) is told with the command's
// usage, and the exit code says so.
int runCommand(const BatchCommand& command, const QStringList& arguments, const BatchEnvironment& environment);

// Refuses (WrongArguments) a range of codes whose first comes after its last,
// in byte order; a range open at either end is not.
void requireCodeRange(const QString& first, const QString& last);

// Refuses, before anything is written, outputs that are the database, one of
// its journals, each other or one of the files the command reads: the exit
// code, after saying why. An output not asked for is an empty name, passed over.
std::optional<int> refuseOutputs(QStringList outputs, const BatchEnvironment& environment,
                                 const QStringList& inputs = {});

// An import that found nothing to store: a file empty or truncated must not
// read like a success. Returns the exit code.
int nothingToImport(const BatchEnvironment& environment, const QString& file);

// What to tell of a database that failed as it was opened or checked: that
// it is busy when another program holds it locked, `otherwise` (which takes
// the database and the engine's text) when it is not.
QString databaseFailure(const store::DbConfig& database, const store::Error& error, const QString& otherwise,
                        bool english);

// A connection to the database a batch command works on, which must exist
// already with this program's tables: a command that adds to the office's data
// never creates an empty store by mistake. nullptr, with the reason written to
// the error output, otherwise.
std::unique_ptr<store::Connection> openExistingDatabase(const BatchEnvironment& environment);
// The same for any database, the reason in `why`: the window checks with it a
// database the user chose before it replaces the one open.
std::unique_ptr<store::Connection> openExisting(const store::DbConfig& database, bool english, QString* why);

// The records of a CSV file to import, or nothing with the reason told.
std::optional<std::vector<store::csv::Record>> readImportFile(const QString& path, const BatchEnvironment& environment);

// A file refused whole: the heading, then each reason on a line of its own.
// Returns the exit code of a refusal.
int refuseFile(const BatchEnvironment& environment, const store::Bilingual& heading,
               const QList<store::Bilingual>& reasons);

// The copy of the store a command takes before it changes it (see
// store::backupBeforeChange), as many kept as the installation's settings
// say; on PostgreSQL, the notice that copies are the server's. False, with the
// reason written to the error output, when the copy failed: the command then
// changes nothing.
bool backupBeforeCommand(const BatchEnvironment& environment, const QString& what);

// What the body of a batch command works with, once its store is open.
struct BatchContext {
    const BatchEnvironment& environment;
    store::Connection& connection;
    // The command's own rows of the work tables, when it asked for them.
    period::WorkSession session = 0;

    QTextStream& out() const { return environment.out; }
    QTextStream& err() const { return environment.err; }
    bool english() const { return environment.english; }

    // False, after saying so, when the company is not in the store.
    bool companyExists(const QString& company) const;
    // Writes the document, or the bytes; false, after telling the user, when
    // the file was not written whole.
    bool writePdf(const store::report::Document& document, const QString& file) const;
    bool writeFile(const QString& file, const QByteArray& bytes) const;
};

struct BatchOptions {
    // The body writes rows of the work tables: they are its own and are
    // released however it ends.
    bool workSession = false;
    // How a failure of the engine is told, %1 its text.
    store::Bilingual failure{QStringLiteral("%1"), QStringLiteral("%1")};
};

// The steps every batch command shares: opens the existing store (or says why
// not), begins the work session when asked and releases it on every path, runs
// the body, and tells a refusal of the rules or a failure of the engine in the
// user's language with the exit code of a refusal. The body returns the exit
// code.
int runBatch(const BatchEnvironment& environment, const BatchOptions& options,
             const std::function<int(BatchContext&)>& body);
