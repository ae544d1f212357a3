// The rate import, into the current rates or into a quarter's matrix as the
// first byte says, with or without a header record as the file has it.
#include "fuzzsupport.h"

#include "reference/rateimport.h"

#include <cmath>

using namespace reference::rateimport;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    // Rates are cleared before the first input, so the count of non-null rates measures only what
    // an import stores.
    fuzz::memoryStore().exec("UPDATE ltetat SET ettxfc = NULL, ettxfa = NULL");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The low bit of the first byte chooses the matrix of quarter 3 of 2026 or the current rates.
    // The other bytes are the CSV.
    const std::optional<Quarter> quarter = data[0] & 1 ? std::optional<Quarter>(Quarter{2026, 3}) : std::nullopt;
    store::Bilingual error;
    const std::vector<store::csv::Record> records = store::csv::read(fuzz::text(data + 1, size - 1), &error);
    // A file the CSV reader refuses never reaches the import.
    if (!error.isEmpty())
        return 0;
    store::Connection& c = fuzz::memoryStore();
    const Outcome outcome = importRates(c, records, quarter);
    const int current = c.scalar("SELECT COUNT(*) FROM ltetat WHERE ettxfc IS NOT NULL OR ettxfa IS NOT NULL").toInt();
    const int quarterly = c.scalar("SELECT COUNT(*) FROM quarter_rates").toInt();
    // Any refusal must leave both tables untouched and report no change.
    if (!outcome.refusals.isEmpty()) {
        fuzz::check(current == 0 && quarterly == 0 && outcome.changes.empty(), "a refused file stored rates");
        return 0;
    }
    fuzz::check(int(outcome.changes.size()) <= outcome.read, "more changes than rates read");
    for (const RateChange& change : outcome.changes)
        fuzz::check(std::isfinite(change.tax) && std::isfinite(change.surtax) && change.tax >= 0 && change.surtax >= 0,
                    "a rate stored that is negative or not finite", change.code);
    // A quarter's import fills the matrix with one row per rate read and leaves the current rates
    // alone. A current import sets exactly as many rows as it reports changes.
    if (quarter)
        fuzz::check(current == 0 && quarterly == outcome.read, "a quarter's matrix is not the file's");
    else
        fuzz::check(quarterly == 0 && current == int(outcome.changes.size()), "the current rates are not the file's");
    // Each input starts from the same store.
    c.exec("UPDATE ltetat SET ettxfc = NULL, ettxfa = NULL");
    c.exec("DELETE FROM quarter_rates");
    return 0;
}
