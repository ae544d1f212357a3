#include "shell/reprintcommand.h"

#include "period/filedreport.h"
#include "period/iftacsv.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"

#include <QDir>

namespace {

int reprint(const QStringList& arguments, const store::DbConfig& database, const QString& programFolder,
            QTextStream& out, QTextStream& err)
{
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
    if (positional.size() != 1 || !isNumber || pdf.isEmpty()) {
        err << QStringLiteral("usage : --return NUMERO --pdf FICHIER [--csv FICHIER]") << '\n';
        return 2;
    }
    const auto connection = openExistingDatabase(database, err);
    if (!connection)
        return 1;
    try {
        const std::optional<period::FiledReturn> filed = period::readFiledReturn(*connection, id);
        if (!filed) {
            err << QStringLiteral("Aucune déclaration n° %1 n'a été produite.").arg(id) << '\n';
            return 1;
        }
        const store::report::Document document =
            period::filedReturnDocument(*filed, batchPrintContext({}, programFolder), false);
        if (!writeBatchPdf(document, pdf, err))
            return 1;
        out << QStringLiteral("Déclaration n° %1 : %2 page(s) écrite(s) dans %3")
                   .arg(id)
                   .arg(document.pages.size())
                   .arg(QDir::toNativeSeparators(pdf))
            << '\n';
        if (!csv.isEmpty()) {
            if (!writeBatchFile(csv, period::iftaCsv(filed->lines, filed->rateQuarter), err))
                return 1;
            out << QStringLiteral("Déclaration n° %1 : %2 ligne(s) écrite(s) dans %3")
                       .arg(id)
                       .arg(filed->lines.size())
                       .arg(QDir::toNativeSeparators(csv))
                << '\n';
        }
        return 0;
    } catch (const store::Error& e) {
        err << e.text() << '\n';
        return 1;
    }
}

} // namespace

BatchCommand reprintCommand()
{
    return {QStringLiteral("--return"), QStringLiteral("--return NUMERO --pdf FICHIER [--csv FICHIER]"), reprint};
}
