/*
 * Runs the --ifta batch command, which works out the fuel tax return for a company and period. The
 * requested outputs are checked before the batch starts, and the return is computed in rows that
 * belong to this run alone. Each output asked for is then written in order, and the return is
 * filed last, after every other output has been written.
 */
#include "period/filedreport.h"
#include "period/filedreturns.h"
#include "period/iftacsv.h"
#include "period/iftareports.h"
#include "period/returncomparison.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"

namespace {

// The profile a return filed from the command line is recorded under: the
// command line works as the program's single profile.
const QString kBatchProfile = QStringLiteral("user1");

// The comparison with the return last filed for exactly the same company,
// periods and ranges; false, after saying why, when none was filed or a file
// cannot be written.
bool writeComparison(const BatchContext& batch, const PeriodArguments& arguments, const period::IftaResult& result)
{
    const bool english = batch.english();
    const std::optional<period::FiledReturn> filed = period::latestFiledFor(batch.connection, arguments.request);
    if (!filed) {
        batch.err() << batchtext::nothingToCompare(arguments.request.company).in(english) << '\n';
        return false;
    }
    // The comparison lines are built from the filed return's lines on one side and the new
    // result's lines on the other.
    const std::vector<period::ComparedLine> lines = period::compareReturns(filed->lines, result.lines);
    const store::report::Document document = period::comparisonDocument(
        *filed, lines, batchPrintContext({}, batch.environment.programFolder, english), english);
    if (!batch.writePdf(document, arguments.comparePdf))
        return false;
    batch.out() << batchtext::comparisonWritten(filed->id, document.pages.size(), arguments.comparePdf).in(english)
                << '\n';
    // The comparison CSV is optional; once the PDF is written, an empty --compare-csv path still
    // counts as success.
    if (arguments.compareCsv.isEmpty())
        return true;
    if (!batch.writeFile(arguments.compareCsv, period::comparisonCsv(lines)))
        return false;
    batch.out()
        << batchtext::rowsWritten(batchtext::comparison().in(english), lines.size(), arguments.compareCsv).in(english)
        << '\n';
    return true;
}

// Every output asked for, in order; the return is filed only once all were written.
int writeReturn(const BatchContext& batch, const PeriodArguments& arguments)
{
    const bool english = batch.english();
    const period::IftaRequest& request = arguments.request;
    if (!batch.companyExists(request.company))
        return kRefused;
    period::IftaResult result;
    // When filing is asked for, checkFiling runs before the computation, so its checks come ahead
    // of any output.
    if (arguments.file)
        period::checkFiling(batch.connection, request, arguments.filing);
    {
        // The progress display is scoped to the computation and is gone before any output is
        // written.
        TerminalProgress progress(batch.err(), batch.environment.terminal, batchtext::kReturnProgress, english);
        result = period::computeIfta(batch.connection, batch.session, request,
                                     [&progress](qint64 done, qint64 total) { progress.report(done, total); });
    }
    if (!arguments.pdf.isEmpty()) {
        store::report::PrintContext context =
            batchPrintContext(period::titreFuelTaxes(request, english), batch.environment.programFolder, english);
        // The note names the quarter whose rates were used; it is printed on the PDF and again
        // after the pages line on standard output.
        context.note = period::rateSourceText(result.rateQuarter, english);
        const store::report::Document document =
            period::iftaDocument(batch.environment.database, batch.session, request, context);
        if (!batch.writePdf(document, arguments.pdf))
            return kRefused;
        batch.out() << batchtext::pagesWritten(QStringLiteral("FuelTaxesEntReport, FuelTaxesReport"),
                                               document.pages.size(), arguments.pdf)
                           .in(english)
                    << QStringLiteral(" (%1)").arg(context.note) << '\n';
    }
    if (!arguments.csv.isEmpty()) {
        if (!batch.writeFile(arguments.csv, period::iftaCsv(result.lines, result.rateQuarter)))
            return kRefused;
        batch.out() << batchtext::rowsWritten(QStringLiteral("t_res"), result.lines.size(), arguments.csv).in(english)
                    << '\n';
    }
    // The comparison is made only when --compare-pdf was given; if it fails, the command stops
    // before filing.
    if (!arguments.comparePdf.isEmpty() && !writeComparison(batch, arguments, result))
        return kRefused;
    if (arguments.file) {
        // The filing is recorded under the batch profile with the current time, and the new
        // filing's id is printed.
        const int id = period::fileReturn(batch.connection, batch.session, request, result, kBatchProfile,
                                          QDateTime::currentDateTime(), arguments.filing);
        batch.out() << batchtext::returnFiled(id).in(english) << '\n';
    }
    return 0;
}

int runIfta(const ArgumentValues& values, const BatchEnvironment& environment)
{
    const PeriodArguments parsed = readPeriodArguments(values);
    // Only the output paths are checked here; this command takes no input files.
    if (const std::optional<int> refused =
            refuseOutputs({parsed.pdf, parsed.csv, parsed.comparePdf, parsed.compareCsv}, environment))
        return *refused;
    // The return is worked out in rows of this run's own, gone when it ends.
    const BatchOptions options{true, {QStringLiteral("--ifta : %1"), QStringLiteral("--ifta: %1")}};
    // parsed is captured by reference; runBatch calls the lambda before runIfta returns, while
    // parsed is still alive.
    return runBatch(environment, options, [&parsed](BatchContext& batch) { return writeReturn(batch, parsed); });
}

} // namespace

BatchCommand iftaCommand() { return {QStringLiteral("--ifta"), periodArguments(true), runIfta}; }
