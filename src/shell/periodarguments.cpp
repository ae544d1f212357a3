#include "period/iftareports.h"
#include "period/periodinput.h"
#include "reference/recherches.h"
#include "report/reportpainter.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"
#include "store/outputfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

std::optional<PeriodArguments> parsePeriodArguments(const QStringList& arguments, bool forReturn, QString* error)
{
    PeriodArguments parsed;
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        const auto values = [&](int count) {
            if (i + count >= arguments.size()) {
                *error = QStringLiteral("%1 demande %2 valeur(s)").arg(arg).arg(count);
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
        } else if (arg.startsWith(QLatin1String("--"))) {
            *error = QStringLiteral("argument inconnu : %1").arg(arg);
            return std::nullopt;
        } else {
            positional << arg;
        }
    }
    if (positional.size() != 3) {
        *error = QStringLiteral("il faut la compagnie, la première et la dernière période (AAAAMM)");
        return std::nullopt;
    }
    if (parsed.pdf.isEmpty()) {
        *error = QStringLiteral("--pdf FICHIER est demandé");
        return std::nullopt;
    }
    if (!parsed.compareCsv.isEmpty() && parsed.comparePdf.isEmpty()) {
        *error = QStringLiteral("--compare-csv va avec --compare FICHIER");
        return std::nullopt;
    }
    parsed.request.company = positional[0];
    parsed.request.firstPeriod = positional[1];
    parsed.request.lastPeriod = positional[2];
    const period::IftaRequest& r = parsed.request;
    for (const QString& wrong :
         {periodArgumentError(r.firstPeriod), periodArgumentError(r.lastPeriod),
          rangeArgumentError(r.firstPeriod.trimmed(), r.lastPeriod.trimmed()),
          rangeArgumentError(r.firstState, r.lastState), rangeArgumentError(r.firstEquipment, r.lastEquipment)})
        if (!wrong.isEmpty()) {
            *error = wrong;
            return std::nullopt;
        }
    return parsed;
}

std::optional<int> checkCompany(const store::DbConfig& database, const QString& company, QTextStream& err)
{
    if (!database.isPostgres() && !QFileInfo::exists(database.path)) {
        err << QStringLiteral("La base de données %1 n'existe pas.").arg(database.describe()) << '\n';
        return 1;
    }
    try {
        if (nomCompagnie(database, company.trimmed()))
            return std::nullopt;
        err << QStringLiteral("La compagnie « %1 » n'existe pas.").arg(company) << '\n';
    } catch (const store::Error& e) {
        err << e.text() << '\n';
    }
    return 1;
}

store::report::PrintContext batchPrintContext(const QString& title, const QString& programFolder)
{
    return {title, QDate::currentDate(), QLocale(QLocale::French, QLocale::Canada), programFolder};
}

bool writeBatchPdf(const store::report::Document& document, const QString& file, QTextStream& err)
{
    QString error;
    if (store::report::writePdf(document, file, &error))
        return true;
    err << error << '\n';
    return false;
}

bool writeBatchFile(const QString& file, const QByteArray& bytes, QTextStream& err)
{
    QString error;
    if (store::writeOutput(file, bytes, &error))
        return true;
    err << error << '\n';
    return false;
}

BatchCommand periodReportCommand(const QString& option, const store::report::Definition& report,
                                 QVariantList (*values)(const period::IftaRequest&))
{
    return {option, option + QStringLiteral(" COMPAGNIE DEBUT FIN [--states A B] [--equipment A B] --pdf FICHIER"),
            [&report, values, option](const QStringList& arguments, const store::DbConfig& database,
                                      const QString& programFolder, QTextStream& out, QTextStream& err) {
                QString error;
                const std::optional<PeriodArguments> parsed = parsePeriodArguments(arguments, false, &error);
                if (!parsed) {
                    err << option << " : " << error << '\n';
                    return kWrongCommandLine;
                }
                if (const std::optional<int> refused = refuseOutputs({parsed->pdf}, database, err))
                    return *refused;
                try {
                    const QVariantList selection = values(parsed->request);
                    if (const std::optional<int> refused = checkCompany(database, parsed->request.company, err))
                        return *refused;
                    const store::report::Result result = store::report::run(database, report.command, selection);
                    if (result.detail.rows.empty()) {
                        err << period::noDataRefusal().french() << '\n';
                        return kRefused;
                    }
                    const store::report::Document document = store::report::paginate(
                        report.layout, result,
                        batchPrintContext(period::titrePeriodes(parsed->request), programFolder));
                    if (!writeBatchPdf(document, parsed->pdf, err))
                        return kRefused;
                    out << QStringLiteral("%1 : %2 page(s) écrite(s) dans %3")
                               .arg(report.layout.name)
                               .arg(document.pages.size())
                               .arg(QDir::toNativeSeparators(parsed->pdf))
                        << '\n';
                    return 0;
                } catch (const period::Refusal& refusal) {
                    err << refusal.french() << '\n';
                    return kRefused;
                } catch (const store::Error& e) {
                    err << report.layout.name << " : " << e.text() << '\n';
                    return kRefused;
                }
            }};
}
