#include "shell/reprintcommand.h"

#include "period/filedreport.h"
#include "period/iftacsv.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"

namespace {

int reprint(const QStringList& arguments, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    QString pdf, csv;
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if ((arg == QLatin1String("--pdf") || arg == QLatin1String("--csv")) && i + 1 < arguments.size())
            (arg == QLatin1String("--pdf") ? pdf : csv) = arguments[++i];
        else
            positional << arg;
    }
    bool isNumber = false;
    const int id = positional.value(0).toInt(&isNumber);
    // A PDF, a CSV or both.
    if (positional.size() != 1 || !isNumber || (pdf.isEmpty() && csv.isEmpty())) {
        environment.err << batchtext::usageOf(reprintCommand().usage).in(english) << '\n';
        return kWrongCommandLine;
    }
    QStringList outputs = {pdf, csv};
    outputs.removeAll(QString());
    if (const std::optional<int> refused = refuseOutputs(outputs, environment))
        return *refused;
    return runBatch(environment, {}, [&](BatchContext& batch) {
        const std::optional<period::FiledReturn> filed = period::readFiledReturn(batch.connection, id);
        if (!filed) {
            batch.err() << batchtext::noSuchReturn(id).in(english) << '\n';
            return kRefused;
        }
        const QString name = batchtext::returnNumber(id).in(english);
        if (!pdf.isEmpty()) {
            const store::report::Document document = period::filedReturnDocument(
                *filed, batchPrintContext({}, environment.programFolder, english), english);
            if (!batch.writePdf(document, pdf))
                return kRefused;
            batch.out() << batchtext::pagesWritten(name, document.pages.size(), pdf).in(english) << '\n';
        }
        if (!csv.isEmpty()) {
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
    return {QStringLiteral("--return"),
            {QStringLiteral("--return NUMERO [--pdf FICHIER] [--csv FICHIER]"),
             QStringLiteral("--return NUMBER [--pdf FILE] [--csv FILE]")},
            reprint};
}
