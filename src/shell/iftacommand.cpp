#include "period/filedreport.h"
#include "period/filedreturns.h"
#include "period/iftacsv.h"
#include "period/iftareports.h"
#include "period/periodinput.h"
#include "period/returncomparison.h"
#include "period/worksession.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"

#include <QDir>

namespace {

// The profile a return filed from the command line is recorded under: the
// command line works as the program's single profile.
const QString kBatchProfile = QStringLiteral("user1");

// The comparison with the return last filed for the quarter; false, after
// saying why, when none was filed or a file cannot be written.
bool writeComparison(store::Connection& connection, const PeriodArguments& arguments,
                     const period::IftaResult& result, const QString& programFolder, QTextStream& out,
                     QTextStream& err)
{
    const std::optional<period::FiledReturn> filed = period::latestFiledFor(connection, arguments.request);
    if (!filed) {
        err << QStringLiteral("Aucune déclaration de %1 n'a été produite pour ces périodes : rien à comparer.")
                   .arg(arguments.request.company)
            << '\n';
        return false;
    }
    const std::vector<period::ComparedLine> lines = period::compareReturns(filed->lines, result.lines);
    const store::report::Document document =
        period::comparisonDocument(*filed, lines, batchPrintContext({}, programFolder), false);
    if (!writeBatchPdf(document, arguments.comparePdf, err))
        return false;
    out << QStringLiteral("ComparaisonIftaReport : déclaration n° %1 comparée, %2 page(s) écrite(s) dans %3")
               .arg(filed->id)
               .arg(document.pages.size())
               .arg(QDir::toNativeSeparators(arguments.comparePdf))
        << '\n';
    if (arguments.compareCsv.isEmpty())
        return true;
    if (!writeBatchFile(arguments.compareCsv, period::comparisonCsv(lines), err))
        return false;
    out << QStringLiteral("Comparaison : %1 ligne(s) écrite(s) dans %2")
               .arg(lines.size())
               .arg(QDir::toNativeSeparators(arguments.compareCsv))
        << '\n';
    return true;
}

// Every output asked for, in order; the return is filed only once all were written.
bool writeReturn(store::Connection& connection, const store::DbConfig& database, period::WorkSession session,
                 const PeriodArguments& arguments, const QString& programFolder, QTextStream& out, QTextStream& err)
{
    const period::IftaRequest& request = arguments.request;
    const period::IftaResult result = period::computeIfta(connection, session, request);
    store::report::PrintContext context = batchPrintContext(period::titreFuelTaxes(request), programFolder);
    context.note = period::rateSourceText(result.rateQuarter, false);
    const store::report::Document document = period::iftaDocument(database, session, request, context);
    if (!writeBatchPdf(document, arguments.pdf, err))
        return false;
    out << QStringLiteral("FuelTaxesEntReport, FuelTaxesReport : %1 page(s) écrite(s) dans %2 (%3)")
               .arg(document.pages.size())
               .arg(QDir::toNativeSeparators(arguments.pdf), context.note)
        << '\n';
    if (!arguments.csv.isEmpty()) {
        if (!writeBatchFile(arguments.csv, period::iftaCsv(result.lines, result.rateQuarter), err))
            return false;
        out << QStringLiteral("t_res : %1 ligne(s) écrite(s) dans %2")
                   .arg(result.lines.size())
                   .arg(QDir::toNativeSeparators(arguments.csv))
            << '\n';
    }
    if (!arguments.comparePdf.isEmpty() &&
        !writeComparison(connection, arguments, result, programFolder, out, err))
        return false;
    if (arguments.file) {
        const int id = period::fileReturn(connection, session, request, result, kBatchProfile,
                                          QDateTime::currentDateTime());
        out << QStringLiteral("Déclaration n° %1 produite et conservée.").arg(id) << '\n';
    }
    return true;
}

int runIfta(const QStringList& arguments, const store::DbConfig& database, const QString& programFolder,
            QTextStream& out, QTextStream& err)
{
    QString error;
    const std::optional<PeriodArguments> parsed = parsePeriodArguments(arguments, true, &error);
    if (!parsed) {
        err << "--ifta : " << error << '\n';
        return kWrongCommandLine;
    }
    QStringList outputs = {parsed->pdf, parsed->csv, parsed->comparePdf, parsed->compareCsv};
    outputs.removeAll(QString());
    if (const std::optional<int> refused = refuseOutputs(outputs, database, err))
        return *refused;
    if (const std::optional<int> refused = checkCompany(database, parsed->request.company, err))
        return *refused;
    // The return is worked out in rows of this run's own, gone when it ends.
    const period::WorkSession session = period::newWorkSession();
    int code = 1;
    try {
        store::Connection connection(database);
        period::beginWorkSession(connection, session);
        try {
            code = writeReturn(connection, database, session, *parsed, programFolder, out, err) ? 0 : kRefused;
        } catch (const period::Refusal& refusal) {
            err << refusal.french() << '\n';
        }
        period::releaseWorkSession(connection, session);
    } catch (const store::Error& e) {
        err << "--ifta : " << e.text() << '\n';
        code = 1;
    }
    return code;
}

} // namespace

BatchCommand iftaCommand()
{
    return {QStringLiteral("--ifta"),
            QStringLiteral("--ifta COMPAGNIE DEBUT FIN [--states A B] [--equipment A B] --pdf FICHIER [--csv FICHIER] "
                           "[--compare FICHIER.pdf [--compare-csv FICHIER.csv]] [--file]"),
            runIfta};
}
