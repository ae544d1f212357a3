#include "shell/reportexport.h"

#include "report/reportcsv.h"
#include "report/reportpainter.h"
#include "shell/batchsupport.h"
#include "shell/commandline.h"
#include "shell/reportcatalog.h"
#include "store/outputfile.h"

#include <QDir>
#include <QFileInfo>

int exportReport(const CommandLine& line, const store::DbConfig& database, const QString& programFolder,
                 QString* report)
{
    using namespace store::report;
    const Definition* definition = findReport(line.report);
    if (!definition) {
        *report = QStringLiteral("Rapport inconnu : %1. Rapports : %2")
                      .arg(line.report, reportNames().join(QStringLiteral(", ")));
        return 2;
    }
    const Command& command = definition->command;
    if (line.parameters.size() != int(command.parameters.size())) {
        QStringList names;
        for (const Parameter& parameter : command.parameters)
            names << parameter.name;
        *report = QStringLiteral("%1 attend %2 valeurs --param : %3")
                      .arg(definition->layout.name)
                      .arg(command.parameters.size())
                      .arg(names.isEmpty() ? QStringLiteral("aucune") : names.join(QStringLiteral(", ")));
        return 2;
    }
    QVariantList values;
    for (int i = 0; i < line.parameters.size(); ++i) {
        QString error;
        values << parameterValue(command.parameters[size_t(i)], line.parameters[i], &error);
        if (!error.isEmpty()) {
            *report = error;
            return 2;
        }
    }
    QStringList outputs;
    for (const QString& output : {line.pdf, line.csv})
        if (!output.isEmpty())
            outputs << output;
    if (const std::optional<store::Bilingual> refused = store::refusedOutputs(outputs, database)) {
        *report = refused->french;
        return kWrongCommandLine;
    }
    if (!database.isPostgres() && !QFileInfo::exists(database.path)) {
        *report = QStringLiteral("La base de données %1 n'existe pas.").arg(database.describe());
        return 1;
    }
    try {
        const Result result = run(database, command, values);
        QStringList written;
        store::Bilingual failure;
        const auto failed = [&] {
            *report = failure.french;
            return kRefused;
        };
        if (!line.pdf.isEmpty()) {
            const PrintContext context{line.title, QDate::currentDate(), QLocale(QLocale::French, QLocale::Canada),
                                       programFolder};
            const Document document = paginate(
                line.title.isEmpty() ? definition->layout : withTitleLine(definition->layout), result, context);
            if (!writePdf(document, line.pdf, &failure))
                return failed();
            written << QStringLiteral("%1 page(s) écrite(s) dans %2")
                           .arg(document.pages.size())
                           .arg(QDir::toNativeSeparators(line.pdf));
        }
        if (!line.csv.isEmpty()) {
            if (!writeCsv(result, line.csv, &failure))
                return failed();
            written << QStringLiteral("%1 ligne(s) écrite(s) dans %2")
                           .arg(result.detail.rows.size())
                           .arg(QDir::toNativeSeparators(line.csv));
        }
        *report = QStringLiteral("%1 : %2").arg(definition->layout.name, written.join(QStringLiteral(" ; ")));
        return 0;
    } catch (const store::Error& e) {
        *report = QStringLiteral("%1 : %2").arg(definition->layout.name, e.text());
        return 1;
    }
}
