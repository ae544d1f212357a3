#include "period/iftacsv.h"
#include "period/iftareports.h"
#include "period/periodinput.h"
#include "period/worksession.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"

#include <QDir>

namespace {

int runIfta(const QStringList& arguments, const store::DbConfig& database, const QString& programFolder,
            QTextStream& out, QTextStream& err)
{
    QString error;
    const std::optional<PeriodArguments> parsed = parsePeriodArguments(arguments, true, &error);
    if (!parsed) {
        err << "--ifta : " << error << '\n';
        return kWrongCommandLine;
    }
    const QStringList outputs =
        parsed->csv.isEmpty() ? QStringList{parsed->pdf} : QStringList{parsed->pdf, parsed->csv};
    if (const std::optional<int> refused = refuseOutputs(outputs, database, err))
        return *refused;
    const period::IftaRequest& request = parsed->request;
    if (const std::optional<int> refused = checkCompany(database, request.company, err))
        return *refused;
    // The return is worked out in rows of this run's own, gone when it ends.
    const period::WorkSession session = period::newWorkSession();
    int code = 1;
    try {
        store::Connection connection(database);
        period::beginWorkSession(connection, session);
        try {
            const period::IftaResult result = period::computeIfta(connection, session, request);
            const store::report::Document document = period::iftaDocument(
                database, session, request, batchPrintContext(period::titreFuelTaxes(request), programFolder));
            if (writeBatchPdf(document, parsed->pdf, err)) {
                out << QStringLiteral("FuelTaxesEntReport, FuelTaxesReport : %1 page(s) écrite(s) dans %2")
                           .arg(document.pages.size())
                           .arg(QDir::toNativeSeparators(parsed->pdf))
                    << '\n';
                code = 0;
            }
            if (code == 0 && !parsed->csv.isEmpty()) {
                if (writeBatchFile(parsed->csv, period::iftaCsv(result.lines), err))
                    out << QStringLiteral("t_res : %1 ligne(s) écrite(s) dans %2")
                               .arg(result.lines.size())
                               .arg(QDir::toNativeSeparators(parsed->csv))
                        << '\n';
                else
                    code = kRefused;
            }
        } catch (const period::Refusal& refusal) {
            err << refusal.french() << '\n';
            code = 1;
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
            QStringLiteral("--ifta COMPAGNIE DEBUT FIN [--states A B] [--equipment A B] --pdf FICHIER [--csv FICHIER]"),
            runIfta};
}
