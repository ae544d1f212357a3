#include "shell/dashboardcommand.h"

#include "period/screens/dashboardchart.h"
#include "period/periodinput.h"
#include "period/worksession.h"
#include "reference/recherches.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"

#include <QDir>

namespace {

struct DashboardArguments {
    QString company;
    QString first;
    QString last;
    QString pdf;
    QString png;
};

std::optional<DashboardArguments> parse(const QStringList& arguments, QString* error)
{
    DashboardArguments parsed;
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--pdf") || arg == QLatin1String("--png")) {
            if (i + 1 >= arguments.size()) {
                *error = QStringLiteral("%1 demande 1 valeur(s)").arg(arg);
                return std::nullopt;
            }
            (arg == QLatin1String("--pdf") ? parsed.pdf : parsed.png) = arguments[++i];
        } else if (arg.startsWith(QLatin1String("--"))) {
            *error = QStringLiteral("argument inconnu : %1").arg(arg);
            return std::nullopt;
        } else {
            positional << arg;
        }
    }
    if (positional.size() != 3) {
        *error = QStringLiteral("il faut la compagnie, la première et la dernière période (AAAAMM)");
        return std::nullopt;
    }
    if (parsed.pdf.isEmpty()) {
        *error = QStringLiteral("--pdf FICHIER est demandé");
        return std::nullopt;
    }
    parsed.company = positional[0].trimmed();
    parsed.first = positional[1].trimmed();
    parsed.last = positional[2].trimmed();
    for (const QString& wrong : {periodArgumentError(parsed.first), periodArgumentError(parsed.last),
                                 rangeArgumentError(parsed.first, parsed.last)})
        if (!wrong.isEmpty()) {
            *error = wrong;
            return std::nullopt;
        }
    return parsed;
}

// Both files are drawn before either is written: a page that cannot be made
// leaves no file behind.
bool writeDashboard(store::Connection& connection, period::WorkSession session, const DashboardArguments& arguments,
                    const QString& programFolder, QTextStream& out, QTextStream& err)
{
    const period::QuarterFigures figures =
        period::quarterFigures(connection, session, arguments.company, period::periodNumber(arguments.first),
                               period::periodNumber(arguments.last));
    if (figures.empty) {
        err << period::noPostedDataText(false) << '\n';
        return false;
    }
    const period::PrintedDashboard page(
        figures, {nomCompagnie(connection, figures.company).value_or(QString()), false,
                  batchPrintContext({}, programFolder).locale});
    const QString title =
        QStringLiteral("%1 - %2 %3-%4").arg(period::dashboardTitle(false), figures.company, arguments.first, arguments.last);
    const QByteArray pdf = page.pdf(title);
    const QByteArray png = arguments.png.isEmpty() ? QByteArray() : page.png();
    if (pdf.isEmpty() || (!arguments.png.isEmpty() && png.isEmpty())) {
        err << QStringLiteral("Le tableau du trimestre n'a pu être dessiné.") << '\n';
        return false;
    }
    if (!writeBatchFile(arguments.pdf, pdf, err))
        return false;
    out << QStringLiteral("%1 : écrit dans %2").arg(title, QDir::toNativeSeparators(arguments.pdf)) << '\n';
    if (arguments.png.isEmpty())
        return true;
    if (!writeBatchFile(arguments.png, png, err))
        return false;
    out << QStringLiteral("%1 : écrit dans %2").arg(title, QDir::toNativeSeparators(arguments.png)) << '\n';
    return true;
}

int runDashboard(const QStringList& arguments, const store::DbConfig& database, const QString& programFolder,
                 QTextStream& out, QTextStream& err)
{
    QString error;
    const std::optional<DashboardArguments> parsed = parse(arguments, &error);
    if (!parsed) {
        err << "--dashboard : " << error << '\n';
        return kWrongCommandLine;
    }
    QStringList outputs = {parsed->pdf, parsed->png};
    outputs.removeAll(QString());
    if (const std::optional<int> refused = refuseOutputs(outputs, database, err))
        return *refused;
    if (const std::optional<int> refused = checkCompany(database, parsed->company, err))
        return *refused;
    // The return is worked out in rows of this run's own, gone when it ends.
    const period::WorkSession session = period::newWorkSession();
    int code = kRefused;
    try {
        store::Connection connection(database);
        period::beginWorkSession(connection, session);
        try {
            code = writeDashboard(connection, session, *parsed, programFolder, out, err) ? 0 : kRefused;
        } catch (const store::Refusal& refusal) {
            err << refusal.french() << '\n';
        }
        period::releaseWorkSession(connection, session);
    } catch (const store::Error& e) {
        err << "--dashboard : " << e.text() << '\n';
        code = kRefused;
    }
    return code;
}

} // namespace

BatchCommand dashboardCommand()
{
    return {QStringLiteral("--dashboard"), QStringLiteral("--dashboard COMPAGNIE DEBUT FIN --pdf FICHIER [--png FICHIER]"),
            runDashboard};
}
