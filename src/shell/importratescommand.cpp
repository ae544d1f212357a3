/*
 * Builds the --import-rates batch command. It checks the optional quarter, reads the CSV records
 * and only then enters runBatch. There the records go to reference::rateimport::importRates, and
 * the command prints what that import reports: changes, kept rates, codes without a rate and a
 * summary. A bad quarter or an unreadable file ends the command before runBatch is entered.
 */
#include "shell/importratescommand.h"

#include "reference/rateimport.h"
#include "shell/batchsupport.h"

using reference::rateimport::Outcome;
using reference::rateimport::parseQuarter;
using reference::rateimport::Quarter;
using reference::rateimport::quarterText;
using reference::rateimport::RateChange;

namespace {

// A null QVariant prints as the no-rate text in the user's language; any other value prints
// through QVariant::toString.
QString rate(const QVariant& value, bool english)
{
    return value.isNull() ? batchtext::noRate().in(english) : value.toString();
}

int importRates(const ArgumentValues& values, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    const QString file = values.positional(0);
    // --quarter is optional: without it quarter stays empty and the import receives std::nullopt;
    // given but unparseable, it throws WrongArguments before any file is read.
    std::optional<Quarter> quarter;
    if (values.has(QStringLiteral("--quarter"))) {
        quarter = parseQuarter(values.value(QStringLiteral("--quarter")));
        if (!quarter)
            throw WrongArguments{batchtext::notAQuarter(values.value(QStringLiteral("--quarter")))};
    }
    // When readImportFile yields nothing, the command ends with kRefused and prints nothing more
    // here.
    const auto records = readImportFile(file, environment);
    if (!records)
        return kRefused;
    // Inside the batch the checks run in order: a stop, then refusals, then an empty file; changes
    // are printed only past all three.
    return runBatch(environment, {false, batchtext::kRatesUnchanged}, [&](BatchContext& batch) {
        // The backup is passed as a callback rather than made here, so a copy is taken only if
        // importRates calls it.
        const Outcome outcome = reference::rateimport::importRates(batch.connection, *records, quarter, [&environment] {
            return backupBeforeCommand(environment, QStringLiteral("import-rates"));
        });
        if (outcome.stopped)
            return kRefused;
        // Any refusal rejects the whole file: refuseFile names the file and lists each refusal.
        if (!outcome.refusals.isEmpty())
            return refuseFile(environment, batchtext::ratesFileRefused(file), outcome.refusals);
        if (outcome.read == 0)
            return nothingToImport(environment, file);
        // Each change prints the code, old tax, new tax, old surtax and new surtax, with missing
        // old values shown through rate().
        for (const RateChange& change : outcome.changes)
            batch.out() << batchtext::rateChanged().in(english).arg(
                               change.code, rate(change.oldTax, english), store::csv::writeNumber(change.tax),
                               rate(change.oldSurtax, english), store::csv::writeNumber(change.surtax))
                        << '\n';
        // Codes whose rates stayed the same print with their tax and surtax.
        for (const RateChange& kept : outcome.kept)
            batch.out() << batchtext::rateKept().in(english).arg(kept.code, store::csv::writeNumber(kept.tax),
                                                                 store::csv::writeNumber(kept.surtax))
                        << '\n';
        // *quarter is read here, so this relies on withoutRate being non-empty only when --quarter
        // was given.
        if (!outcome.withoutRate.isEmpty())
            batch.out()
                << batchtext::quarterWithoutRate(quarterText(*quarter, english), outcome.withoutRate).in(english)
                << '\n';
        // The summary gives the records read and how many of them changed.
        batch.out() << batchtext::ratesRead(outcome.read, qint64(outcome.changes.size())).in(english) << '\n';
        if (quarter)
            batch.out() << batchtext::quarterRatesKept(quarterText(*quarter, english)).in(english) << '\n';
        return 0;
    });
}

} // namespace

// One positional file and the --quarter option, each with a French and an English placeholder for
// the usage text.
BatchCommand importRatesCommand()
{
    return {QStringLiteral("--import-rates"),
            {{{{QStringLiteral("FICHIER.csv"), QStringLiteral("FILE.csv")}}},
             {{QStringLiteral("--quarter"), {QStringLiteral("AAAAQn"), QStringLiteral("YYYYQn")}}}},
            importRates};
}
