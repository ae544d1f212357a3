/*
 * Shared plumbing of the batch commands: reading a command's arguments and printing its usage on
 * error, refusing outputs, opening an existing database, reading import files, backing up before a
 * change, and running a command's body. Each helper writes its message to the environment's error
 * or output stream in the chosen language. It then returns kRefused, kWrongCommandLine, false or
 * an empty result, so a command can simply return early. runBatch opens the database, sets up the
 * optional work rows, hands the body a BatchContext and turns store refusals and errors into
 * messages.
 */
#include "shell/batchsupport.h"

#include "app/backupbeforechange.h"
#include "reference/recherches.h"
#include "report/reportpainter.h"
#include "store/dialect.h"
#include "store/outputfile.h"
#include "store/schemaupgrade.h"

#include <QDir>
#include <QFileInfo>

int runCommand(const BatchCommand& command, const QStringList& arguments, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    QString error;
    // A WrongArguments thrown by the parser or by command.run itself, as requireCodeRange throws,
    // ends like a parse failure reported through error: a refusal line, then the usage.
    try {
        if (const std::optional<ArgumentValues> values = readArguments(command.arguments, arguments, english, &error))
            return command.run(*values, environment);
    } catch (const WrongArguments& wrong) {
        error = wrong.text.in(english);
    }
    environment.err << batchtext::commandRefused(command.option, error).in(english) << '\n'
                    << batchtext::usageOf(usageOf(command, false), usageOf(command, true)).in(english) << '\n';
    return kWrongCommandLine;
}

void requireCodeRange(const QString& first, const QString& last)
{
    // An empty end leaves the range open on that side. Two codes are compared by QString code-unit
    // order: "B" to "A" is refused, and "a" to "B" is refused too, since lower case sorts after
    // upper case.
    if (!first.isEmpty() && !last.isEmpty() && first > last)
        throw WrongArguments{batchtext::rangeReversed(first, last)};
}

std::optional<int> refuseOutputs(QStringList outputs, const BatchEnvironment& environment, const QStringList& inputs)
{
    // Empty names stand for outputs not asked for, so refusedOutputs never sees them.
    outputs.removeAll(QString());
    const std::optional<store::Bilingual> refusal = store::refusedOutputs(outputs, environment.database, inputs);
    if (!refusal)
        return std::nullopt;
    environment.err << refusal->in(environment.english) << '\n';
    return kWrongCommandLine;
}

int nothingToImport(const BatchEnvironment& environment, const QString& file)
{
    environment.err << batchtext::nothingToImport(file).in(environment.english) << '\n';
    return kRefused;
}

QString databaseFailure(const store::DbConfig& database, const store::Error& error, const QString& otherwise,
                        bool english)
{
    // A busy database gets its own message. Otherwise, otherwise must hold %1 for the database's
    // description and %2 for the error text.
    if (store::dialect::isBusy(error))
        return batchtext::databaseBusy(database.describe()).in(english);
    return otherwise.arg(database.describe(), error.text(english));
}

std::unique_ptr<store::Connection> openExisting(const store::DbConfig& database, bool english, QString* why)
{
    // A missing SQLite file is reported before any connection is tried. A server database has no
    // file to check.
    if (!database.isPostgres() && !QFileInfo::exists(database.path)) {
        *why = batchtext::databaseMissing(database.describe()).in(english);
        return nullptr;
    }
    try {
        auto connection = std::make_unique<store::Connection>(database);
        // Version 0 means the database lacks the program's tables, so it is refused; ensureSchema
        // runs only on a database that already has them.
        if (store::schemaVersion(*connection) == 0) {
            *why = batchtext::databaseWithoutTables(database.describe()).in(english);
            return nullptr;
        }
        store::ensureSchema(*connection);
        return connection;
    } catch (const store::Error& e) {
        *why = databaseFailure(database, e, batchtext::databaseNotOpened().in(english), english);
        return nullptr;
    }
}

std::unique_ptr<store::Connection> openExistingDatabase(const BatchEnvironment& environment)
{
    QString why;
    std::unique_ptr<store::Connection> connection = openExisting(environment.database, environment.english, &why);
    if (!connection)
        environment.err << why << '\n';
    return connection;
}

std::optional<std::vector<store::csv::Record>> readImportFile(const QString& path, const BatchEnvironment& environment)
{
    store::Bilingual error;
    std::vector<store::csv::Record> records = store::csv::readFile(path, &error);
    // Failure is read from a non-empty error, not from an empty result, so a file without records
    // and without error gives an empty vector.
    if (!error.isEmpty()) {
        environment.err << error.in(environment.english) << '\n';
        return std::nullopt;
    }
    return records;
}

int refuseFile(const BatchEnvironment& environment, const store::Bilingual& heading,
               const QList<store::Bilingual>& reasons)
{
    environment.err << heading.in(environment.english) << '\n';
    // Each reason is indented two spaces under the heading.
    for (const store::Bilingual& reason : reasons)
        environment.err << "  " << reason.in(environment.english) << '\n';
    return kRefused;
}

bool backupBeforeCommand(const BatchEnvironment& environment, const QString& what)
{
    // A server database is not copied: the notice goes to the output and true lets the command go
    // on.
    if (environment.database.isPostgres()) {
        environment.out << store::serverBackupNotice().in(environment.english) << '\n';
        return true;
    }
    try {
        QString copy;
        {
            TerminalProgress progress(environment.err, environment.terminal, batchtext::kBackupProgress,
                                      environment.english);
            copy = store::backupBeforeChange(environment.database, what, backupsKept(environment.programFolder),
                                             QDateTime::currentDateTime(),
                                             [&progress](int copied, int total) { progress.report(copied, total); });
        }
        environment.out << batchtext::backupWritten(copy).in(environment.english) << '\n';
        return true;
    } catch (const store::Error& e) {
        environment.err << batchtext::backupBeforeFailed().in(environment.english).arg(e.text(environment.english))
                        << '\n';
        // Returns false so the caller can stop before making the change.
        return false;
    }
}

bool BatchContext::companyExists(const QString& company) const
{
    // The company is looked up trimmed, but the message names the text as given.
    if (reference::nomCompagnie(connection, company.trimmed()))
        return true;
    err() << batchtext::companyMissing(company).in(english()) << '\n';
    return false;
}

bool BatchContext::writePdf(const store::report::Document& document, const QString& file) const
{
    store::Bilingual error;
    if (store::report::writePdf(document, file, &error))
        return true;
    err() << error.in(english()) << '\n';
    return false;
}

bool BatchContext::writeFile(const QString& file, const QByteArray& bytes) const
{
    store::Bilingual error;
    if (store::writeOutput(file, bytes, &error))
        return true;
    err() << error.in(english()) << '\n';
    return false;
}

namespace {

// The command's rows of the work tables, begun as it starts and emptied
// however it ends: once it has ended, no one reads them.
class WorkRows {
public:
    // Without a work session the id is 0 and nothing is begun or released.
    WorkRows(store::Connection& connection, bool wanted)
        : m_connection(connection), m_active(wanted), m_session(wanted ? period::newWorkSession() : 0)
    {
        if (m_active)
            period::beginWorkSession(m_connection, m_session);
    }
    ~WorkRows()
    {
        if (!m_active)
            return;
        // An exception must not leave a destructor that may run during stack unwinding, or the
        // program would terminate, so release errors are swallowed.
        try {
            period::releaseWorkSession(m_connection, m_session);
        } catch (const store::Error&) {
            // Left behind, they are read by no other program, and removed
            // by the next one to start a day later.
        }
    }
    // A copy would release the same session twice.
    WorkRows(const WorkRows&) = delete;
    WorkRows& operator=(const WorkRows&) = delete;
    period::WorkSession session() const { return m_session; }

private:
    store::Connection& m_connection;
    bool m_active;
    period::WorkSession m_session;
};

} // namespace

int runBatch(const BatchEnvironment& environment, const BatchOptions& options,
             const std::function<int(BatchContext&)>& body)
{
    // The connection lives outside the try, so it outlives WorkRows, whose destructor still uses
    // it; the work rows are released before any catch handler prints its message.
    const std::unique_ptr<store::Connection> connection = openExistingDatabase(environment);
    if (!connection)
        return kRefused;
    try {
        const WorkRows rows(*connection, options.workSession);
        BatchContext context{environment, *connection, rows.session()};
        return body(context);
    } catch (const store::Refusal& refusal) {
        environment.err << refusal.texts().in(environment.english) << '\n';
    } catch (const store::Error& e) {
        environment.err << options.failure.in(environment.english).arg(e.text(environment.english)) << '\n';
    }
    // Reached only after a caught exception; otherwise the body's own result is returned.
    return kRefused;
}
