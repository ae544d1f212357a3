#include "shell/checkcommand.h"

#include "period/duedate.h"
#include "period/filingchecks.h"
#include "period/periodinput.h"
#include "shell/batchsupport.h"

namespace {

// Exit code when the checks found something to look at before filing.
constexpr int kFindings = 3;

int check(const QStringList& arguments, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    if (arguments.size() != 3) {
        environment.err << batchtext::usageOf(checkCommand().usage).in(english) << '\n';
        return kWrongCommandLine;
    }
    const QString company = arguments[0].trimmed().toUpper();
    const int first = period::periodNumber(arguments[1]);
    const int last = period::periodNumber(arguments[2]);
    if (first == 0 || last == 0) {
        environment.err << batchtext::periodMalformed(first == 0 ? arguments[1] : arguments[2]).in(english) << '\n';
        return kWrongCommandLine;
    }
    if (first > last) {
        environment.err << batchtext::periodsReversed(first, last).in(english) << '\n';
        return kWrongCommandLine;
    }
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
        for (const period::Finding& finding : findings)
            batch.out() << finding.text.in(english) << '\n';
        batch.out() << batchtext::findingsHeading(company, first, last).in(english) << '\n'
                    << period::findingsSummary(findings, english) << '\n';
        return kFindings;
    });
}

} // namespace

BatchCommand checkCommand()
{
    return {QStringLiteral("--check"),
            {QStringLiteral("--check COMPAGNIE PERIODE_DEBUT PERIODE_FIN"), QStringLiteral("--check COMPANY FROM TO")},
            check};
}
