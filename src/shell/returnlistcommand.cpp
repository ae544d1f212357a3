/*
 * Lists the filed IFTA returns, of one company when a name is given or of every company otherwise,
 * one line per return. Each line gives the return's periods, ranges, rate source, filing time,
 * profile and any marks. After the list, each company concerned gets a line for its next return
 * when that return is not filed yet. The companies concerned are the one asked for plus each
 * company found among the returns, so a named company with nothing filed still gets its due line.
 */
#include "shell/returnlistcommand.h"

#include "period/duedate.h"
#include "period/filedreturns.h"
#include "period/quarterrates.h"
#include "period/texts.h"
#include "shell/batchsupport.h"

namespace {

QString marks(const period::FiledReturn& filed, bool english)
{
    const QString marks = period::text::amendedAndForced(filed.amended(), filed.forced).in(english);
    // An empty text adds nothing to the line; otherwise the marks follow after a space, in
    // parentheses.
    return marks.isEmpty() ? marks : QStringLiteral(" (%1)").arg(marks);
}

// Marks, for each company, the return that falls due next when it is not filed yet.
void markDue(BatchContext& batch, const QStringList& companies)
{
    for (const QString& company : companies) {
        const period::NextDue next = period::nextDue(batch.connection, company, batch.environment.today);
        // A company whose next return is already filed gets no line.
        if (!next.filed)
            batch.out() << "* " << company << "  " << period::nextDueText(next).in(batch.english()) << '\n';
    }
}

int listReturns(const ArgumentValues& values, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    return runBatch(environment, {}, [&](BatchContext& batch) {
        const QString company = values.positional(0);
        const std::vector<period::FiledReturn> returns = period::filedReturns(batch.connection, company);
        QStringList companies;
        // An empty positional means every company, and the list then holds only the companies met
        // in the returns.
        if (!company.isEmpty())
            companies << company;
        for (const period::FiledReturn& filed : returns)
            if (!companies.contains(filed.request.company))
                companies << filed.request.company;
        // With no return filed, the due lines still print before the refusal. When no company was
        // named, the list is empty and nothing is shown as due.
        if (returns.empty()) {
            markDue(batch, companies);
            batch.err() << batchtext::noReturnFiled().in(english) << '\n';
            return kRefused;
        }
        for (const period::FiledReturn& filed : returns)
            batch.out() << batchtext::filedReturnLine(
                               filed.id, filed.request.company, filed.request.firstPeriod, filed.request.lastPeriod,
                               period::rangesText(filed.request, english) + QStringLiteral("  ") +
                                   period::rateSourceText(filed.rateQuarter, english),
                               filed.filedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral(" ") +
                                   filed.profile + marks(filed, english))
                               .in(english)
                        << '\n';
        // The due lines come after all the return lines, in the order the companies were first
        // met.
        markDue(batch, companies);
        return 0;
    });
}

} // namespace

BatchCommand returnListCommand() { return {QStringLiteral("--returns"), {{companyArgument(true)}}, listReturns}; }
