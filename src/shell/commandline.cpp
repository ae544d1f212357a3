#include "shell/commandline.h"

QString usageText(bool english)
{
    QString text = batchtext::usageHead().in(english);
    for (const BatchCommand& command : batchCommands())
        text += QStringLiteral("\n       torvataxes %1 [--database ...] [--lang en|fr]").arg(command.usage.in(english));
    return text;
}

const BatchCommand* findBatchCommand(const QString& option)
{
    for (const BatchCommand& command : batchCommands())
        if (command.option == option)
            return &command;
    return nullptr;
}

namespace {

const QStringList kValueOptions = {QStringLiteral("--database"), QStringLiteral("--report"), QStringLiteral("--pdf"),
                                   QStringLiteral("--csv"),      QStringLiteral("--title"),  QStringLiteral("--param")};

CommandLine refused(const QString& error, bool english)
{
    CommandLine line;
    line.english = english;
    line.action = CommandLine::Action::Error;
    line.error = error;
    return line;
}

} // namespace

namespace {

// A batch command owns every argument after its option, but --database, which
// chooses the store for every action alike.
CommandLine parseBatch(const QStringList& arguments, int start, bool english)
{
    CommandLine line;
    line.english = english;
    line.action = CommandLine::Action::Batch;
    line.batch = arguments[start];
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--database") || arg.startsWith(QLatin1String("--database="))) {
            // An empty value is refused: falling back to the installation's
            // database would put a script's data where it was never meant to go.
            const bool joined = arg.contains(QLatin1Char('='));
            if (!joined && i + 1 >= arguments.size())
                return refused(batchtext::databaseValue().in(english), english);
            line.database = joined ? arg.mid(arg.indexOf(QLatin1Char('=')) + 1) : arguments[++i];
            if (line.database.trimmed().isEmpty())
                return refused(batchtext::databaseValue().in(english), english);
        } else if (i < start) {
            return refused(batchtext::onlyWithDatabase(line.batch).in(english), english);
        } else if (i > start) {
            line.batchArguments << arg;
        }
    }
    return line;
}

} // namespace

CommandLine parseCommandLine(const QStringList& typed, bool englishByDefault)
{
    // --lang goes with every action, and is taken off before the rest is read.
    bool english = englishByDefault;
    bool languageKnown = true;
    QStringList arguments;
    for (int i = 0; i < typed.size(); ++i) {
        const QString& arg = typed[i];
        if (arg != QLatin1String("--lang") && !arg.startsWith(QLatin1String("--lang="))) {
            arguments << arg;
            continue;
        }
        const QString value = arg.contains(QLatin1Char('=')) ? arg.mid(arg.indexOf(QLatin1Char('=')) + 1)
                                                             : typed.value(++i);
        languageKnown = value == QLatin1String("en") || value == QLatin1String("fr");
        if (languageKnown)
            english = value == QLatin1String("en");
    }
    // Asking for help wins over anything else on the line, as in other tools.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        CommandLine line;
        line.english = english;
        line.action = CommandLine::Action::Help;
        return line;
    }
    if (!languageKnown)
        return refused(batchtext::languageValue().in(english), english);
    for (int i = 0; i < arguments.size(); ++i)
        if (findBatchCommand(arguments[i]))
            return parseBatch(arguments, i, english);
    CommandLine line;
    line.english = english;
    bool init = false;
    bool version = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        const QString option = arg.section(QLatin1Char('='), 0, 0);
        if (arg == QLatin1String("--version")) {
            version = true;
        } else if (arg == QLatin1String("--init")) {
            init = true;
        } else if (kValueOptions.contains(option)) {
            QString value;
            bool given = true;
            if (arg.contains(QLatin1Char('=')))
                value = arg.mid(arg.indexOf(QLatin1Char('=')) + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                given = false;
            // A parameter or a title may be empty; a name or a file may not.
            const bool mayBeEmpty = option == QLatin1String("--param") || option == QLatin1String("--title");
            if (!given || (value.trimmed().isEmpty() && !mayBeEmpty)) {
                if (option == QLatin1String("--database"))
                    return refused(batchtext::databaseValue().in(english), english);
                return refused(batchtext::valueNeeded(option).in(english), english);
            }
            if (option == QLatin1String("--database"))
                line.database = value;
            else if (option == QLatin1String("--report"))
                line.report = value;
            else if (option == QLatin1String("--pdf"))
                line.pdf = value;
            else if (option == QLatin1String("--csv"))
                line.csv = value;
            else if (option == QLatin1String("--title"))
                line.title = value;
            else
                line.parameters << value;
        } else {
            return refused(batchtext::unknownArgument(arg).in(english), english);
        }
    }
    const bool report = !line.report.isEmpty() || !line.pdf.isEmpty() || !line.csv.isEmpty() || !line.title.isEmpty() ||
                        !line.parameters.isEmpty();
    if (version && init)
        return refused(batchtext::versionWithInit().in(english), english);
    if (report && (version || init))
        return refused(batchtext::reportWithVersionOrInit().in(english), english);
    if (report && (line.report.isEmpty() || (line.pdf.isEmpty() && line.csv.isEmpty())))
        return refused(batchtext::reportOutputs().in(english), english);
    if (report) {
        line.action = CommandLine::Action::Report;
    } else if (version) {
        line.action = CommandLine::Action::Version;
    } else if (init) {
        line.action = CommandLine::Action::Init;
    }
    return line;
}
