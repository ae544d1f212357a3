#include "shell/registercommand.h"

#include "app/profile.h"
#include "period/periodinput.h"
#include "period/posting.h"
#include "period/registrereports.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"

namespace {

struct Arguments {
    period::RegisterRequest request;
    QString part1;
    QString part2;
    bool accept = false;
};

// The arguments after --register; an error text when they do not make a
// register.
std::optional<Arguments> parse(const QStringList& arguments, bool english, QString* error)
{
    Arguments parsed;
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        const auto value = [&](QString* into) {
            if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(QLatin1String("--")))
                return false;
            *into = arguments[++i];
            return true;
        };
        if (arg == QLatin1String("--accept")) {
            parsed.accept = true;
        } else if (arg == QLatin1String("--from")) {
            if (!value(&parsed.request.firstEquipment)) {
                *error = batchtext::unitNeeded(arg).in(english);
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--to")) {
            if (!value(&parsed.request.lastEquipment)) {
                *error = batchtext::unitNeeded(arg).in(english);
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--pdf")) {
            if (!value(&parsed.part1) || !value(&parsed.part2)) {
                *error = batchtext::registerPdfs().in(english);
                return std::nullopt;
            }
        } else if (arg.startsWith(QLatin1String("--"))) {
            *error = batchtext::unknownArgument(arg).in(english);
            return std::nullopt;
        } else {
            positional << arg;
        }
    }
    if (positional.size() != 2) {
        *error = batchtext::registerPositionals().in(english);
        return std::nullopt;
    }
    if (parsed.part1.isEmpty()) {
        *error = batchtext::registerWithoutPdfs().in(english);
        return std::nullopt;
    }
    parsed.request.company = positional[0].trimmed().toUpper();
    parsed.request.period = positional[1];
    parsed.request.firstEquipment = parsed.request.firstEquipment.toUpper();
    parsed.request.lastEquipment = parsed.request.lastEquipment.toUpper();
    *error = periodArgumentError(parsed.request.period, english);
    if (error->isEmpty())
        *error = rangeArgumentError(parsed.request.firstEquipment, parsed.request.lastEquipment, english);
    if (!error->isEmpty())
        return std::nullopt;
    return parsed;
}

// Lays out one report of the register and writes it; false, after saying
// why, when the file cannot be written.
bool writePart(const BatchContext& batch, const store::report::Definition& report, const QString& title,
               const QString& file)
{
    using namespace store::report;
    const Result result = run(batch.connection, report.command, {batch.session});
    const Document document =
        paginate(report.layout, result, batchPrintContext(title, batch.environment.programFolder, batch.english()));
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
    if (!writePart(batch, period::registreEnv1Report(), arguments.request.period, arguments.part1) ||
        !writePart(batch, period::registreEnv2Report(), QString(), arguments.part2))
        return kRefused;
    if (!arguments.accept) {
        batch.out() << batchtext::notPosted().in(english) << '\n';
        return 0;
    }
    if (!backupBeforeCommand(batch.environment,
                             QStringLiteral("registre-%1-%2").arg(selection.company).arg(selection.period)))
        return kRefused;
    period::PostingSummary posted;
    {
        TerminalProgress progress(batch.err(), batch.environment.terminal, batchtext::kRegisterProgress, english);
        constexpr qint64 kSteps = qint64(period::PostingStep::EmptyWorkTables) + 1;
        posted = period::postRegister(batch.connection, selection, {kSingleProfile, QDateTime::currentDateTime()},
                                      [&progress](period::PostingStep step) { progress.report(qint64(step), kSteps); });
        progress.report(kSteps, kSteps);
    }
    batch.out() << batchtext::posted(posted.linesPosted, posted.purchases, posted.odometers, posted.journal).in(english)
                << '\n';
    return 0;
}

} // namespace

BatchCommand registerCommand()
{
    return {QStringLiteral("--register"),
            {QStringLiteral("--register COMPAGNIE PERIODE [--from EQUIP --to EQUIP] --pdf PARTIE1.pdf PARTIE2.pdf "
                            "[--accept]"),
             QStringLiteral("--register COMPANY PERIOD [--from UNIT --to UNIT] --pdf PART1.pdf PART2.pdf [--accept]")},
            [](const QStringList& arguments, const BatchEnvironment& environment) {
                QString error;
                const std::optional<Arguments> parsed = parse(arguments, environment.english, &error);
                if (!parsed) {
                    environment.err << error << '\n';
                    return kWrongCommandLine;
                }
                if (const std::optional<int> refused = refuseOutputs({parsed->part1, parsed->part2}, environment))
                    return *refused;
                const BatchOptions options{true, batchtext::kRegisterFailed};
                return runBatch(environment, options,
                                [&parsed](BatchContext& batch) { return runRegister(batch, *parsed); });
            }};
}
