/*
 * Declares and reads the arguments shared by the posted-quarter reports and builds their commands.
 * periodArguments says what the command line accepts, and readPeriodArguments turns the parsed
 * values into a PeriodArguments, refusing combinations that make no sense. periodReportCommand
 * ties both to one report definition: it checks the output paths before runBatch, then runs the
 * query, paginates the result for the PDF and converts it for the CSV. batchPrintContext is also
 * used by the register command.
 */
#include "period/iftareports.h"
#include "period/texts.h"
#include "reference/recherches.h"
#include "report/reportcsv.h"
#include "report/reportpainter.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"
#include "store/languagelocale.h"
#include "store/outputfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

CommandArguments periodArguments(bool forReturn)
{
    // Placeholders for the usage text, French then English; a range takes two values, A and B.
    const store::Bilingual file{QStringLiteral("FICHIER"), QStringLiteral("FILE")};
    const store::Bilingual range{QStringLiteral("A B"), QStringLiteral("A B")};
    // The company and periods come from companyAndPeriods(); the ranges and the output files are
    // options that every period report accepts.
    CommandArguments declared{companyAndPeriods(),
                              {{QStringLiteral("--states"), range},
                               {QStringLiteral("--equipment"), range},
                               {QStringLiteral("--pdf"), file},
                               {QStringLiteral("--csv"), file}},
                              {QStringLiteral("--pdf"), QStringLiteral("--csv")}};
    // Only the return adds these; periodReportCommand passes false, so for its reports they are
    // never given.
    if (forReturn)
        declared.options.insert(
            declared.options.end(),
            {{QStringLiteral("--compare"), {QStringLiteral("FICHIER.pdf"), QStringLiteral("FILE.pdf")}},
             {QStringLiteral("--compare-csv"), {QStringLiteral("FICHIER.csv"), QStringLiteral("FILE.csv")}},
             {QStringLiteral("--file")},
             {QStringLiteral("--amended")},
             {QStringLiteral("--force")}});
    return declared;
}

PeriodArguments readPeriodArguments(const ArgumentValues& values)
{
    PeriodArguments parsed;
    period::IftaRequest& r = parsed.request;
    // Positions 0, 1 and 2 are the company, the first period and the last period.
    r.company = values.positional(0);
    r.firstPeriod = values.positional(1);
    r.lastPeriod = values.positional(2);
    // A range not given keeps the request's own: every state, every unit.
    if (values.has(QStringLiteral("--states"))) {
        // The index picks the first or the second of the range's two values.
        r.firstState = values.value(QStringLiteral("--states"), 0);
        r.lastState = values.value(QStringLiteral("--states"), 1);
    }
    if (values.has(QStringLiteral("--equipment"))) {
        r.firstEquipment = values.value(QStringLiteral("--equipment"), 0);
        r.lastEquipment = values.value(QStringLiteral("--equipment"), 1);
    }
    // An empty string here counts as not given, both in the checks below and in
    // periodReportCommand.
    parsed.pdf = values.value(QStringLiteral("--pdf"));
    parsed.csv = values.value(QStringLiteral("--csv"));
    parsed.comparePdf = values.value(QStringLiteral("--compare"));
    parsed.compareCsv = values.value(QStringLiteral("--compare-csv"));
    // --file, --amended and --force are flags: their presence is the value.
    parsed.file = values.has(QStringLiteral("--file"));
    parsed.filing.amended = values.has(QStringLiteral("--amended"));
    parsed.filing.overFindings = values.has(QStringLiteral("--force"));
    // Example: --amended alone throws onlyWithFile, while --file --amended passes.
    if (!parsed.file && (parsed.filing.amended || parsed.filing.overFindings))
        throw WrongArguments{batchtext::onlyWithFile()};
    // --compare alone is accepted; --compare-csv needs --compare beside it.
    if (!parsed.compareCsv.isEmpty() && parsed.comparePdf.isEmpty())
        throw WrongArguments{batchtext::compareCsvAlone()};
    // Both ranges are checked even when not given, on the request's own bounds.
    requireCodeRange(r.firstState, r.lastState);
    requireCodeRange(r.firstEquipment, r.lastEquipment);
    return parsed;
}

store::report::PrintContext batchPrintContext(const QString& title, const QString& programFolder, bool english)
{
    // Today's date is read at each call, not taken from the environment.
    return {title, QDate::currentDate(),
            store::languageLocale(english),
            programFolder};
}

BatchCommand periodReportCommand(const QString& option, const store::report::Definition& report,
                                 QVariantList (*values)(const period::IftaRequest&))
{
    // report is captured by reference, so the Definition passed in must outlive the returned
    // command.
    return {option, periodArguments(false),
            [&report, values](const ArgumentValues& typed, const BatchEnvironment& environment) {
                const PeriodArguments parsed = readPeriodArguments(typed);
                // Output paths are checked before runBatch is entered, so a refused path ends the
                // command there.
                if (const std::optional<int> refused = refuseOutputs({parsed.pdf, parsed.csv}, environment))
                    return *refused;
                // A failure inside the batch is reported with the report's layout name.
                const BatchOptions options{false, batchtext::reportFailed(report.layout.name)};
                return runBatch(environment, options, [&](BatchContext& batch) {
                    // An unknown company refuses before the report query runs.
                    if (!batch.companyExists(parsed.request.company))
                        return kRefused;
                    const store::report::Result result =
                        store::report::run(batch.connection, report.command, values(parsed.request));
                    // No detail rows throws noData, and neither the PDF nor the CSV is written.
                    if (result.detail.rows.empty())
                        throw period::text::noData();
                    // The title is built by titrePeriodes from the request, in the user's
                    // language.
                    if (!parsed.pdf.isEmpty()) {
                        const store::report::Document document =
                            store::report::paginate(report.layout, result,
                                                    batchPrintContext(period::titrePeriodes(parsed.request, environment.english),
                                                                      environment.programFolder, environment.english));
                        if (!batch.writePdf(document, parsed.pdf))
                            return kRefused;
                        batch.out() << batchtext::pagesWritten(report.layout.name, document.pages.size(), parsed.pdf)
                                           .in(environment.english)
                                    << '\n';
                    }
                    // The CSV is written after the PDF. With both outputs asked, a PDF failure
                    // returns before the CSV, and a CSV failure leaves the PDF already written.
                    if (!parsed.csv.isEmpty()) {
                        if (!batch.writeFile(parsed.csv, store::report::toCsv(result)))
                            return kRefused;
                        // The count reported is the number of detail rows, which is also what the
                        // CSV holds.
                        batch.out() << batchtext::rowsWritten(report.layout.name, result.detail.rows.size(), parsed.csv)
                                           .in(environment.english)
                                    << '\n';
                    }
                    return 0;
                });
            }};
}
