/*
 * Runs --export-postings: writes the lines posted for a company over a range of periods into a CSV
 * file. The output path is checked before the batch starts. Inside it, an unknown company, no
 * posted lines or a failed write each end with kRefused and a message on the error output, and
 * success prints how many lines were written.
 */
#include "app/texts.h"
#include "period/periodinput.h"
#include "period/postingreports.h"
#include "report/reportcsv.h"
#include "shell/batchsupport.h"
#include "shell/postingcommands.h"

namespace {

int exportPostings(const ArgumentValues& values, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    const QString company = values.positional(0);
    const int first = period::periodNumber(values.positional(1));
    const int last = period::periodNumber(values.positional(2));
    const QString csv = values.value(QStringLiteral("--csv"));
    if (const std::optional<int> refused = refuseOutputs({csv}, environment))
        return *refused;
    return runBatch(environment, {}, [&](BatchContext& batch) {
        if (!batch.companyExists(company))
            return kRefused;
        const store::report::Result lines = period::postedLinesOfPeriods(batch.connection, company, first, last);
        // With no posted lines the command returns before writeCsv, so no file is made.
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
    // --csv is required and its value may not be empty, so csv always holds a path by the time
    // exportPostings runs.
    return {QStringLiteral("--export-postings"),
            {companyAndPeriods(),
             {{.name = QStringLiteral("--csv"),
               .values = {QStringLiteral("FICHIER"), QStringLiteral("FILE")},
               .required = true}}},
            exportPostings};
}
