#include "shell/dashboardcommand.h"

#include "period/periodinput.h"
#include "period/screens/dashboardchart.h"
#include "period/screens/texts.h"
#include "period/worksession.h"
#include "reference/recherches.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"

namespace {

struct DashboardArguments {
    QString company;
    QString first;
    QString last;
    QString pdf;
    QString png;
};

std::optional<DashboardArguments> parse(const QStringList& arguments, bool english, QString* error)
{
    DashboardArguments parsed;
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--pdf") || arg == QLatin1String("--png")) {
            if (i + 1 >= arguments.size()) {
                *error = batchtext::oneValueNeeded(arg).in(english);
                return std::nullopt;
            }
            (arg == QLatin1String("--pdf") ? parsed.pdf : parsed.png) = arguments[++i];
        } else if (arg.startsWith(QLatin1String("--"))) {
            *error = batchtext::unknownArgument(arg).in(english);
            return std::nullopt;
        } else {
            positional << arg;
        }
    }
    if (positional.size() != 3) {
        *error = batchtext::periodPositionals().in(english);
        return std::nullopt;
    }
    if (parsed.pdf.isEmpty()) {
        *error = batchtext::pdfNeeded().in(english);
        return std::nullopt;
    }
    parsed.company = positional[0].trimmed();
    parsed.first = positional[1].trimmed();
    parsed.last = positional[2].trimmed();
    for (const QString& wrong :
         {periodArgumentError(parsed.first, english), periodArgumentError(parsed.last, english),
          rangeArgumentError(parsed.first, parsed.last, english)})
        if (!wrong.isEmpty()) {
            *error = wrong;
            return std::nullopt;
        }
    return parsed;
}

// Both files are drawn before either is written: a page that cannot be made
// leaves no file behind.
int writeDashboard(const BatchContext& batch, const DashboardArguments& arguments)
{
    const bool english = batch.english();
    if (!batch.companyExists(arguments.company))
        return kRefused;
    const period::QuarterFigures figures =
        period::quarterFigures(batch.connection, batch.session, arguments.company,
                               period::periodNumber(arguments.first), period::periodNumber(arguments.last));
    if (figures.empty) {
        batch.err() << periodscreentext::kNoPostedData.in(english) << '\n';
        return kRefused;
    }
    const period::PrintedDashboard page(
        figures, {reference::nomCompagnie(batch.connection, figures.company).value_or(QString()), english,
                  batchPrintContext({}, batch.environment.programFolder, english).locale});
    const QString title =
        QStringLiteral("%1 - %2 %3-%4")
            .arg(periodscreentext::kDashboardTitle.in(english), figures.company, arguments.first, arguments.last);
    const QByteArray pdf = page.pdf(title);
    const QByteArray png = arguments.png.isEmpty() ? QByteArray() : page.png();
    if (pdf.isEmpty() || (!arguments.png.isEmpty() && png.isEmpty())) {
        batch.err() << batchtext::kDashboardNotDrawn.in(english) << '\n';
        return kRefused;
    }
    for (const auto& [file, bytes] : {std::pair{arguments.pdf, pdf}, std::pair{arguments.png, png}}) {
        if (file.isEmpty())
            continue;
        if (!batch.writeFile(file, bytes))
            return kRefused;
        batch.out() << batchtext::writtenTo(title, file).in(english) << '\n';
    }
    return 0;
}

int runDashboard(const QStringList& arguments, const BatchEnvironment& environment)
{
    QString error;
    const std::optional<DashboardArguments> parsed = parse(arguments, environment.english, &error);
    if (!parsed) {
        environment.err << "--dashboard : " << error << '\n'
                        << batchtext::usageOf(dashboardCommand().usage).in(environment.english) << '\n';
        return kWrongCommandLine;
    }
    QStringList outputs = {parsed->pdf, parsed->png};
    outputs.removeAll(QString());
    if (const std::optional<int> refused = refuseOutputs(outputs, environment.database, environment.err))
        return *refused;
    // The return is worked out in rows of this run's own, gone when it ends.
    const BatchOptions options{true, {QStringLiteral("--dashboard : %1"), QStringLiteral("--dashboard: %1")}};
    return runBatch(environment, options, [&parsed](BatchContext& batch) { return writeDashboard(batch, *parsed); });
}

} // namespace

BatchCommand dashboardCommand()
{
    return {QStringLiteral("--dashboard"),
            {QStringLiteral("--dashboard COMPAGNIE DEBUT FIN --pdf FICHIER [--png FICHIER]"),
             QStringLiteral("--dashboard COMPANY FROM TO --pdf FILE [--png FILE]")},
            runDashboard};
}
