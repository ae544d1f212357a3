/*
 * Runs --check for one company over a range of periods. It prints when the next return falls due,
 * then either one line saying nothing was found or each finding followed by a heading and a
 * summary. The work runs inside runBatch, and the lambda's return becomes the exit code: kRefused
 * for an unknown company, 0 with no findings, and kFindings otherwise.
 */
#include "shell/checkcommand.h"

#include "period/duedate.h"
#include "period/filingchecks.h"
#include "period/periodinput.h"
#include "shell/batchsupport.h"

namespace {

// Exit code when the checks found something to look at before filing.
constexpr int kFindings = 3;

// readArguments has already read the positionals against companyAndPeriods, so the company is
// upper-cased and the two periods form a range; periodNumber turns each into the int the checks
// take.
int check(const ArgumentValues& values, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    const QString company = values.positional(0);
    const int first = period::periodNumber(values.positional(1));
    const int last = period::periodNumber(values.positional(2));
    return runBatch(environment, {}, [&](BatchContext& batch) {
        if (!batch.companyExists(company))
            return kRefused;
        batch.out() << period::nextDueText(period::nextDue(batch.connection, company, environment.today)).in(english)
                    << '\n';
        const std::vector<period::Finding> findings = period::checkBeforeFiling(batch.connection, company, first, last);
        if (findings.empty()) {
            batch.out() << batchtext::noFindings(company, first, last).in(english) << '\n';
            return 0;
        }
        // The findings come first and the heading and summary after them, so the summary closes
        // the output.
        for (const period::Finding& finding : findings)
            batch.out() << finding.text.in(english) << '\n';
        batch.out() << batchtext::findingsHeading(company, first, last).in(english) << '\n'
                    << period::findingsSummary(findings, english) << '\n';
        return kFindings;
    });
}

} // namespace

BatchCommand checkCommand() { return {QStringLiteral("--check"), {companyAndPeriods()}, check}; }
