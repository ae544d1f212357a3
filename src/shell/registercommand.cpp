/*
 * Builds the --register command for a company, a period and an optional unit range. Output paths
 * are checked before runBatch is entered. Inside it, runRegister selects the register lines and
 * writes the register's two parts as PDFs. Only with --accept does it then back up and post. The
 * order keeps posting last, so a failed PDF or a failed backup leaves nothing posted.
 */
#include "shell/registercommand.h"

#include "app/profile.h"
#include "period/posting.h"
#include "period/registrereports.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"

namespace {

// The parsed command: part1 and part2 are the two paths given to --pdf, and accept is the --accept
// flag.
struct Arguments {
    period::RegisterRequest request;
    QString part1;
    QString part2;
    bool accept = false;
};

Arguments readRegisterArguments(const ArgumentValues& values)
{
    Arguments parsed;
    parsed.request.company = values.positional(0);
    parsed.request.period = values.positional(1);
    // A bound not given keeps the request's own.
    if (values.has(QStringLiteral("--from")))
        parsed.request.firstEquipment = values.value(QStringLiteral("--from"));
    if (values.has(QStringLiteral("--to")))
        parsed.request.lastEquipment = values.value(QStringLiteral("--to"));
    // --pdf takes two values: index 0 is part one, index 1 part two.
    parsed.part1 = values.value(QStringLiteral("--pdf"), 0);
    parsed.part2 = values.value(QStringLiteral("--pdf"), 1);
    parsed.accept = values.has(QStringLiteral("--accept"));
    // The unit range is checked after both bounds are set, whether given or default.
    requireCodeRange(parsed.request.firstEquipment, parsed.request.lastEquipment);
    return parsed;
}

// Lays out one report of the register and writes it; false, after saying
// why, when the file cannot be written.
bool writePart(const BatchContext& batch, const store::report::Definition& report, const QString& title,
               const QString& file)
{
    using namespace store::report;
    // The query is bound only to batch.session, the same session requestRegister is given before
    // writePart is called.
    const Result result = run(batch.connection, report.command, {batch.session});
    const Document document =
        paginate(report.layout, result, batchPrintContext(title, batch.environment.programFolder, batch.english()));
    // A write failure adds nothingUpdated, telling the user that the register was not posted.
    if (!batch.writePdf(document, file)) {
        batch.err() << batchtext::nothingUpdated().in(batch.english()) << '\n';
        return false;
    }
    batch.out() << batchtext::pagesWritten(report.layout.name, document.pages.size(), file).in(batch.english()) << '\n';
    return true;
}

int runRegister(const BatchContext& batch, const Arguments& arguments)
{
    const bool english = batch.english();
    if (!batch.companyExists(arguments.request.company))
        return kRefused;
    const period::RegisterSelection selection =
        period::requestRegister(batch.connection, batch.session, arguments.request);
    // An empty selection is refused, naming the selection's own company, period and unit bounds.
    if (selection.lines.empty()) {
        batch.err() << batchtext::nothingToRegister(selection.company, selection.period, selection.firstEquipment,
                                                    selection.lastEquipment)
                           .in(english)
                    << '\n';
        return kRefused;
    }
    batch.out() << batchtext::registerLines(selection.company, selection.period, selection.firstEquipment,
                                            selection.lastEquipment, selection.lines.size())
                       .in(english)
                << '\n';
    // Part one is titled with the period, part two has no title; || stops at the first failure, so
    // part two is not written when part one fails.
    if (!writePart(batch, period::registreEnv1Report(), arguments.request.period, arguments.part1) ||
        !writePart(batch, period::registreEnv2Report(), QString(), arguments.part2))
        return kRefused;
    // Without --accept the run ends successfully after the PDFs, with nothing posted.
    if (!arguments.accept) {
        batch.out() << batchtext::notPosted().in(english) << '\n';
        return 0;
    }
    // The backup is named after the selection; for company X and period P it is registre-X-P. A
    // failed backup refuses before posting starts.
    if (!backupBeforeCommand(batch.environment,
                             QStringLiteral("registre-%1-%2").arg(selection.company).arg(selection.period)))
        return kRefused;
    period::PostingSummary posted;
    {
        // The block ends progress before the summary is printed on out.
        TerminalProgress progress(batch.err(), batch.environment.terminal, batchtext::kRegisterProgress, english);
        // kSteps is one past the last PostingStep, EmptyWorkTables; with EmptyWorkTables at n,
        // each callback reports step k of n+1.
        constexpr qint64 kSteps = qint64(period::PostingStep::EmptyWorkTables) + 1;
        posted = period::postRegister(batch.connection, selection, {kSingleProfile, QDateTime::currentDateTime()},
                                      [&progress](period::PostingStep step) { progress.report(qint64(step), kSteps); });
        // The last callback reports only n, so the full count is reported once posting returns.
        progress.report(kSteps, kSteps);
    }
    batch.out() << batchtext::posted(posted.linesPosted, posted.purchases, posted.odometers, posted.journal).in(english)
                << '\n';
    return 0;
}

} // namespace

BatchCommand registerCommand()
{
    const store::Bilingual unit{QStringLiteral("EQUIP"), QStringLiteral("UNIT")};
    return {QStringLiteral("--register"),
            {{companyArgument(), {{QStringLiteral("PERIODE"), QStringLiteral("PERIOD")}, ArgumentKind::Period}},
             {{QStringLiteral("--from"), unit, ArgumentKind::Code},
              {QStringLiteral("--to"), unit, ArgumentKind::Code},
              {.name = QStringLiteral("--pdf"),
               .values = {QStringLiteral("PARTIE1.pdf PARTIE2.pdf"), QStringLiteral("PART1.pdf PART2.pdf")},
               .required = true},
              {QStringLiteral("--accept")}}},
            [](const ArgumentValues& values, const BatchEnvironment& environment) {
                const Arguments parsed = readRegisterArguments(values);
                if (const std::optional<int> refused =
                        refuseOutputs({parsed.part1, parsed.part2}, environment))
                    return *refused;
                const BatchOptions options{true, batchtext::kRegisterFailed};
                return runBatch(environment, options,
                                [&parsed](BatchContext& batch) { return runRegister(batch, parsed); });
            }};
}
