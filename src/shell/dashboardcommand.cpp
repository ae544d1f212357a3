/*
 * Runs --dashboard: builds the quarter's figures for a company and a range of periods, draws them
 * as one printed page, and writes it as a PDF and, when asked, as a PNG. runDashboard checks the
 * output paths before any database work, then hands the parsed values to writeDashboard inside
 * runBatch. An unknown company, no posted data, a page that cannot be drawn or a failed write each
 * end with kRefused.
 */
#include "shell/dashboardcommand.h"

#include "period/periodinput.h"
#include "period/screens/dashboardchart.h"
#include "period/screens/texts.h"
#include "period/worksession.h"
#include "reference/recherches.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"

namespace {

// The values as readArguments left them: the three positionals in order, then the two paths, with
// png empty when --png was not given.
struct DashboardArguments {
    QString company;
    QString first;
    QString last;
    QString pdf;
    QString png;
};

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
    // The company's name is looked up by code and is empty when none is found; the locale is the
    // one batchPrintContext gives for the program's folder and language.
    const period::PrintedDashboard page(
        figures, {reference::nomCompagnie(batch.connection, figures.company).value_or(QString()), english,
                  batchPrintContext({}, batch.environment.programFolder, english).locale});
    const QString title =
        QStringLiteral("%1 - %2 %3-%4")
            .arg(periodscreentext::kDashboardTitle.in(english), figures.company, arguments.first, arguments.last);
    const QByteArray pdf = page.pdf(title);
    // The PNG is drawn only when a path was given, so an empty png is a failure only when one was
    // asked for.
    const QByteArray png = arguments.png.isEmpty() ? QByteArray() : page.png();
    if (pdf.isEmpty() || (!arguments.png.isEmpty() && png.isEmpty())) {
        batch.err() << batchtext::kDashboardNotDrawn.in(english) << '\n';
        return kRefused;
    }
    // The PDF is written before the PNG, and a failed PNG write leaves the PDF already written. An
    // empty path can only be --png's, since --pdf is required and may not be empty.
    for (const auto& [file, bytes] : {std::pair{arguments.pdf, pdf}, std::pair{arguments.png, png}}) {
        if (file.isEmpty())
            continue;
        if (!batch.writeFile(file, bytes))
            return kRefused;
        batch.out() << batchtext::writtenTo(title, file).in(english) << '\n';
    }
    return 0;
}

int runDashboard(const ArgumentValues& values, const BatchEnvironment& environment)
{
    const DashboardArguments parsed{values.positional(0), values.positional(1), values.positional(2),
                                    values.value(QStringLiteral("--pdf")), values.value(QStringLiteral("--png"))};
    // When refuseOutputs returns a code, that code is the exit code and no batch is opened.
    if (const std::optional<int> refused = refuseOutputs({parsed.pdf, parsed.png}, environment))
        return *refused;
    // The return is worked out in rows of this run's own, gone when it ends.
    const BatchOptions options{true, {QStringLiteral("--dashboard : %1"), QStringLiteral("--dashboard: %1")}};
    return runBatch(environment, options, [&parsed](BatchContext& batch) { return writeDashboard(batch, parsed); });
}

} // namespace

// --pdf is required and --png optional, each taking one FILE value; these declarations give
// readArguments its checks and --help its line.
BatchCommand dashboardCommand()
{
    const store::Bilingual file{QStringLiteral("FICHIER"), QStringLiteral("FILE")};
    return {QStringLiteral("--dashboard"),
            {companyAndPeriods(),
             {{.name = QStringLiteral("--pdf"), .values = file, .required = true}, {QStringLiteral("--png"), file}}},
            runDashboard};
}
