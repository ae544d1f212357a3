/*
 * Runs one catalogued report from the command line. The report name and the repeated --param
 * values are checked and converted first, and the output paths are checked next; only then does a
 * batch run the report's command on the database. The single result is laid out into a PDF when
 * --pdf is given and turned into CSV text when --csv is given. Each file written is announced on
 * the standard output, and a failed write ends the batch with kRefused.
 */
#include "shell/reportexport.h"

#include "report/reportcsv.h"
#include "report/reportpainter.h"
#include "shell/batchsupport.h"
#include "shell/periodcommands.h"
#include "shell/reportcatalog.h"

namespace {

// The report's parameters from the values typed; refuses (WrongArguments)
// an unknown report, a count of values other than its parameters', and a
// value that is not of its parameter's type.
QVariantList parameterValues(const store::report::Definition* definition, const QString& name, const QStringList& typed)
{
    // An unknown name is refused here, before the count is checked, so definition is never null
    // once this function returns; exportReport relies on that when it reads definition->layout and
    // definition->command.
    if (!definition)
        throw WrongArguments{batchtext::unknownReport(name, reportNames())};
    const std::vector<store::report::Parameter>& parameters = definition->command.parameters;
    // With two parameters and three --param values, the refusal lists both parameter names, so the
    // user sees which values are expected.
    if (typed.size() != qsizetype(parameters.size())) {
        QStringList names;
        for (const store::report::Parameter& parameter : parameters)
            names << parameter.name;
        throw WrongArguments{batchtext::parameterCount(definition->layout.name, names)};
    }
    QVariantList values;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        store::Bilingual error;
        // Each typed string is converted by the parameter at the same position; the first
        // conversion that leaves an error stops the whole command.
        values << store::report::parameterValue(parameters[size_t(i)], typed[i], &error);
        if (!error.isEmpty())
            throw WrongArguments{error};
    }
    return values;
}

int exportReport(const ArgumentValues& typed, const BatchEnvironment& environment)
{
    using namespace store::report;
    const bool english = environment.english;
    const Definition* definition = findReport(typed.positional(0));
    const QVariantList values =
        parameterValues(definition, typed.positional(0), typed.values(QStringLiteral("--param")));
    const QString pdf = typed.value(QStringLiteral("--pdf"));
    const QString csv = typed.value(QStringLiteral("--csv"));
    const QString title = typed.value(QStringLiteral("--title"));
    // The output paths are refused before any database work is done, so a bad path costs no query.
    if (const std::optional<int> refused = refuseOutputs({pdf, csv}, environment))
        return *refused;
    const QString name = definition->layout.name;
    // The failure text carries the report's name; the value the lambda returns becomes the
    // command's exit code.
    return runBatch(environment, {false, batchtext::reportFailed(name)}, [&](BatchContext& batch) {
        const Result result = run(batch.connection, definition->command, values);
        if (!pdf.isEmpty()) {
            // Only a non-empty --title switches to the layout with a title line; the title text
            // itself reaches the page through the print context.
            const Document document = paginate(title.isEmpty() ? definition->layout : withTitleLine(definition->layout),
                                               result, batchPrintContext(title, environment.programFolder, english));
            if (!batch.writePdf(document, pdf))
                return kRefused;
            batch.out() << batchtext::pagesWritten(name, document.pages.size(), pdf).in(english) << '\n';
        }
        if (!csv.isEmpty()) {
            if (!batch.writeFile(csv, toCsv(result)))
                return kRefused;
            batch.out() << batchtext::rowsWritten(name, result.detail.rows.size(), csv).in(english) << '\n';
        }
        return 0;
    });
}

} // namespace

BatchCommand reportCommand()
{
    // One positional argument, the report name; --param may be repeated and given empty, and
    // --title may be given empty.
    const store::Bilingual file{QStringLiteral("FICHIER"), QStringLiteral("FILE")};
    return {QStringLiteral("--report"),
            {{{{QStringLiteral("RAPPORT"), QStringLiteral("REPORT")}}},
             {{QStringLiteral("--pdf"), file},
              {QStringLiteral("--csv"), file},
              {.name = QStringLiteral("--param"),
               .values = {QStringLiteral("VALEUR"), QStringLiteral("VALUE")},
               .repeated = true,
               .mayBeEmpty = true},
              {.name = QStringLiteral("--title"),
               .values = {QStringLiteral("TITRE"), QStringLiteral("TITLE")},
               .mayBeEmpty = true}},
             {QStringLiteral("--pdf"), QStringLiteral("--csv")}},
            exportReport};
}
