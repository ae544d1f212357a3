#include "app/texts.h"
#include "period/periodinput.h"
#include "period/postingreports.h"
#include "report/reportcsv.h"
#include "shell/batchsupport.h"
#include "shell/postingcommands.h"

namespace {

int exportPostings(const QStringList& arguments, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    QStringList positional;
    QString csv;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--csv") && i + 1 < arguments.size() && csv.isEmpty())
            csv = arguments[++i];
        else if (arguments[i].startsWith(QLatin1String("--")))
            positional << QString(); // makes the count wrong
        else
            positional << arguments[i];
    }
    if (positional.size() != 3 || csv.isEmpty()) {
        environment.err << batchtext::usageOf(exportPostingsCommand().usage).in(english) << '\n';
        return kWrongCommandLine;
    }
    const QString company = positional[0].trimmed().toUpper();
    const int first = period::periodNumber(positional[1]);
    const int last = period::periodNumber(positional[2]);
    if (first == 0 || last == 0 || first > last) {
        environment.err << batchtext::periodsMalformed(positional[1], positional[2]).in(english) << '\n';
        return kWrongCommandLine;
    }
    if (const std::optional<int> refused = refuseOutputs({csv}, environment))
        return *refused;
    return runBatch(environment, {}, [&](BatchContext& batch) {
        if (!batch.companyExists(company))
            return kRefused;
        const store::report::Result lines = period::postedLinesOfPeriods(batch.connection, company, first, last);
        if (lines.detail.rows.empty()) {
            batch.err() << batchtext::nothingPosted(company, first, last).in(english) << '\n';
            return kRefused;
        }
        if (!store::report::writeCsv(lines, csv)) {
            batch.err() << apptext::fichierNonEcrit(csv).in(english) << '\n';
            return kRefused;
        }
        batch.out() << batchtext::postedLinesWritten(lines.detail.rows.size(), company, first, last, csv).in(english)
                    << '\n';
        return 0;
    });
}

} // namespace

BatchCommand exportPostingsCommand()
{
    return {QStringLiteral("--export-postings"),
            {QStringLiteral("--export-postings COMPAGNIE PERIODE_DEBUT PERIODE_FIN --csv FICHIER"),
             QStringLiteral("--export-postings COMPANY FROM TO --csv FILE")},
            exportPostings};
}
