#include "shell/commandline.h"

QString usageText()
{
    return QStringLiteral("usage: torvataxes [--database FICHIER|postgresql://usager@hote:port/base] [--init] "
                          "[--version]");
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    bool init = false;
    bool version = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--version")) {
            version = true;
        } else if (arg == QLatin1String("--init")) {
            init = true;
        } else if (arg == QLatin1String("--database") || arg.startsWith(QLatin1String("--database="))) {
            QString value;
            if (arg.contains(QLatin1Char('=')))
                value = arg.section(QLatin1Char('='), 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            if (value.isEmpty()) {
                line.action = CommandLine::Action::Error;
                line.error = QStringLiteral("--database demande un fichier ou une adresse");
                return line;
            }
            line.database = value;
        } else {
            line.action = CommandLine::Action::Error;
            line.error = QStringLiteral("argument inconnu : %1").arg(arg);
            return line;
        }
    }
    if (version && init) {
        line.action = CommandLine::Action::Error;
        line.error = QStringLiteral("--version et --init ne vont pas ensemble");
    } else if (version) {
        line.action = CommandLine::Action::Version;
    } else if (init) {
        line.action = CommandLine::Action::Init;
    }
    return line;
}
