#include "period/iftareports.h"
#include "period/periodinput.h"
#include "period/texts.h"
#include "reference/recherches.h"
#include "report/reportpainter.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"
#include "store/outputfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

std::optional<PeriodArguments> parsePeriodArguments(const QStringList& arguments, bool forReturn, bool english,
                                                    QString* error)
{
    PeriodArguments parsed;
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        const auto values = [&](int count) {
            if (i + count >= arguments.size()) {
                *error = batchtext::valuesNeeded(arg, count).in(english);
                return false;
            }
            return true;
        };
        if (arg == QLatin1String("--states") || arg == QLatin1String("--equipment")) {
            if (!values(2))
                return std::nullopt;
            const bool states = arg == QLatin1String("--states");
            (states ? parsed.request.firstState : parsed.request.firstEquipment) = arguments[++i];
            (states ? parsed.request.lastState : parsed.request.lastEquipment) = arguments[++i];
        } else if (arg == QLatin1String("--pdf")) {
            if (!values(1))
                return std::nullopt;
            parsed.pdf = arguments[++i];
        } else if (forReturn && (arg == QLatin1String("--csv") || arg == QLatin1String("--compare") ||
                                 arg == QLatin1String("--compare-csv"))) {
            if (!values(1))
                return std::nullopt;
            (arg == QLatin1String("--csv")       ? parsed.csv
             : arg == QLatin1String("--compare") ? parsed.comparePdf
                                                 : parsed.compareCsv) = arguments[++i];
        } else if (forReturn && arg == QLatin1String("--file")) {
            parsed.file = true;
        } else if (forReturn && arg == QLatin1String("--amended")) {
            parsed.filing.amended = true;
        } else if (forReturn && arg == QLatin1String("--force")) {
            parsed.filing.overFindings = true;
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
    if (parsed.pdf.isEmpty() && (!forReturn || parsed.csv.isEmpty())) {
        *error = forReturn ? batchtext::pdfOrCsvNeeded().in(english) : batchtext::pdfNeeded().in(english);
        return std::nullopt;
    }
    if (!parsed.file && (parsed.filing.amended || parsed.filing.overFindings)) {
        *error = batchtext::onlyWithFile().in(english);
        return std::nullopt;
    }
    if (!parsed.compareCsv.isEmpty() && parsed.comparePdf.isEmpty()) {
        *error = batchtext::compareCsvAlone().in(english);
        return std::nullopt;
    }
    parsed.request.company = positional[0];
    parsed.request.firstPeriod = positional[1];
    parsed.request.lastPeriod = positional[2];
    const period::IftaRequest& r = parsed.request;
    for (const QString& wrong :
         {periodArgumentError(r.firstPeriod, english), periodArgumentError(r.lastPeriod, english),
          rangeArgumentError(r.firstPeriod.trimmed(), r.lastPeriod.trimmed(), english),
          rangeArgumentError(r.firstState, r.lastState, english),
          rangeArgumentError(r.firstEquipment, r.lastEquipment, english)})
        if (!wrong.isEmpty()) {
            *error = wrong;
            return std::nullopt;
        }
    return parsed;
}

store::report::PrintContext batchPrintContext(const QString& title, const QString& programFolder, bool english)
{
    return {title, QDate::currentDate(),
            english ? QLocale(QLocale::English, QLocale::Canada) : QLocale(QLocale::French, QLocale::Canada),
            programFolder};
}

BatchCommand periodReportCommand(const QString& option, const store::report::Definition& report,
                                 QVariantList (*values)(const period::IftaRequest&))
{
    return {option,
            {option + QStringLiteral(" COMPAGNIE DEBUT FIN [--states A B] [--equipment A B] --pdf FICHIER"),
             option + QStringLiteral(" COMPANY FROM TO [--states A B] [--equipment A B] --pdf FILE")},
            [&report, values, option](const QStringList& arguments, const BatchEnvironment& environment) {
                QString error;
                const std::optional<PeriodArguments> parsed =
                    parsePeriodArguments(arguments, false, environment.english, &error);
                if (!parsed) {
                    environment.err << option << " : " << error << '\n';
                    return kWrongCommandLine;
                }
                if (const std::optional<int> refused = refuseOutputs({parsed->pdf}, environment))
                    return *refused;
                const BatchOptions options{false, batchtext::reportFailed(report.layout.name)};
                return runBatch(environment, options, [&](BatchContext& batch) {
                    const QVariantList selection = values(parsed->request);
                    if (!batch.companyExists(parsed->request.company))
                        return kRefused;
                    const store::report::Result result =
                        store::report::run(batch.connection, report.command, selection);
                    if (result.detail.rows.empty())
                        throw period::text::noData();
                    const store::report::Document document = store::report::paginate(
                        report.layout, result,
                        batchPrintContext(period::titrePeriodes(parsed->request, environment.english),
                                          environment.programFolder, environment.english));
                    if (!batch.writePdf(document, parsed->pdf))
                        return kRefused;
                    batch.out() << batchtext::pagesWritten(report.layout.name, document.pages.size(), parsed->pdf)
                                       .in(environment.english)
                                << '\n';
                    return 0;
                });
            }};
}
