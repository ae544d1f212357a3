/*
 * Reprints one filed IFTA return from what was stored when it was filed. The return number is read
 * and the output paths are checked first. Inside a batch, the filed return is loaded once and
 * feeds both outputs: the PDF is built from the filed return, and the CSV from its filed lines and
 * the rate quarter recorded with it.
 */
#include "shell/reprintcommand.h"

#include "period/filedreport.h"
#include "period/iftacsv.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"

namespace {

int reprint(const ArgumentValues& values, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    const int id = values.positional(0).toInt();
    const QString pdf = values.value(QStringLiteral("--pdf"));
    const QString csv = values.value(QStringLiteral("--csv"));
    if (const std::optional<int> refused = refuseOutputs({pdf, csv}, environment))
        return *refused;
    return runBatch(environment, {}, [&](BatchContext& batch) {
        const std::optional<period::FiledReturn> filed = period::readFiledReturn(batch.connection, id);
        // A number with no filed return ends with kRefused and a message on the error output,
        // before any file is written.
        if (!filed) {
            batch.err() << batchtext::noSuchReturn(id).in(english) << '\n';
            return kRefused;
        }
        // The return's number, worded in the chosen language, names the return in both
        // written-file messages.
        const QString name = batchtext::returnNumber(id).in(english);
        if (!pdf.isEmpty()) {
            const store::report::Document document =
                period::filedReturnDocument(*filed, batchPrintContext({}, environment.programFolder, english), english);
            if (!batch.writePdf(document, pdf))
                return kRefused;
            batch.out() << batchtext::pagesWritten(name, document.pages.size(), pdf).in(english) << '\n';
        }
        if (!csv.isEmpty()) {
            // The rate quarter passed here is the one stored with the return, not one looked up
            // again.
            if (!batch.writeFile(csv, period::iftaCsv(filed->lines, filed->rateQuarter)))
                return kRefused;
            batch.out() << batchtext::rowsWritten(name, filed->lines.size(), csv).in(english) << '\n';
        }
        return 0;
    });
}

} // namespace

BatchCommand reprintCommand()
{
    const store::Bilingual file{QStringLiteral("FICHIER"), QStringLiteral("FILE")};
    return {QStringLiteral("--return"),
            {{{{QStringLiteral("NUMERO"), QStringLiteral("NUMBER")}, ArgumentKind::Number}},
             {{QStringLiteral("--pdf"), file}, {QStringLiteral("--csv"), file}},
             {QStringLiteral("--pdf"), QStringLiteral("--csv")}},
            reprint};
}
