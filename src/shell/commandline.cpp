#include "shell/commandline.h"

#include <optional>

QString usageText(bool english)
{
    QString text = batchtext::usageHead().in(english);
    for (const BatchCommand& command : batchCommands())
        text += QStringLiteral("\n       torvataxes %1 [--database ...] [--lang en|fr]").arg(usageOf(command, english));
    return text;
}

QString usageOf(const BatchCommand& command, bool english)
{
    return usageLine(command.option, command.arguments, english);
}

const BatchCommand* findBatchCommand(const QString& option)
{
    for (const BatchCommand& command : batchCommands())
        if (command.option == option)
            return &command;
    return nullptr;
}

namespace {

CommandLine refused(const QString& error, bool english)
{
    CommandLine line;
    line.english = english;
    line.action = CommandLine::Action::Error;
    line.error = error;
    return line;
}

// The value of `option` at arguments[i], typed as "--option value" or
// "--option=value"; moves i past it. Null when it is missing.
QString optionValue(const QStringList& arguments, int& i)
{
    const QString& arg = arguments[i];
    if (arg.contains(QLatin1Char('=')))
        return arg.mid(arg.indexOf(QLatin1Char('=')) + 1);
    return ++i < arguments.size() ? arguments[i] : QString();
}

bool isOption(const QString& arg, QLatin1String option)
{
    return arg == option || (arg.startsWith(option) && arg.mid(option.size()).startsWith(QLatin1Char('=')));
}

} // namespace

CommandLine parseCommandLine(const QStringList& typed, bool englishByDefault)
{
    // --lang and --database go with every action, and are taken off before
    // the rest is read.
    bool english = englishByDefault;
    bool languageKnown = true;
    std::optional<QString> database;
    QStringList arguments;
    for (int i = 0; i < typed.size(); ++i) {
        if (isOption(typed[i], QLatin1String("--lang"))) {
            const QString value = optionValue(typed, i);
            languageKnown = value == QLatin1String("en") || value == QLatin1String("fr");
            if (languageKnown)
                english = value == QLatin1String("en");
        } else if (isOption(typed[i], QLatin1String("--database"))) {
            database = optionValue(typed, i);
        } else {
            arguments << typed[i];
        }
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
    // An empty value is refused: falling back to the installation's database
    // would put a script's data where it was never meant to go.
    if (database && database->trimmed().isEmpty())
        return refused(batchtext::databaseValue().in(english), english);
    CommandLine line;
    line.english = english;
    line.database = database.value_or(QString());
    for (int i = 0; i < arguments.size(); ++i)
        if (findBatchCommand(arguments[i])) {
            line.action = CommandLine::Action::Batch;
            line.batch = arguments.takeAt(i);
            line.batchArguments = arguments;
            return line;
        }
    const bool version = arguments.removeAll(QStringLiteral("--version")) > 0;
    const bool init = arguments.removeAll(QStringLiteral("--init")) > 0;
    if (!arguments.isEmpty())
        return refused(batchtext::unknownArgument(arguments.first()).in(english), english);
    if (version && init)
        return refused(batchtext::versionWithInit().in(english), english);
    if (version)
        line.action = CommandLine::Action::Version;
    else if (init)
        line.action = CommandLine::Action::Init;
    return line;
}
