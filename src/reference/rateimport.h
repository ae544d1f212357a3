#pragma once

#include "reference/ratequarter.h"
#include "store/bilingual.h"
#include "store/csv.h"
#include "store/database.h"
#include "store/decimal.h"

#include <functional>
#include <optional>
#include <vector>

// The quarterly matrix of IFTA fuel-tax and surtax rates, loaded into ltetat
// from a CSV of three columns: jurisdiction code, tax rate, surtax rate (per
// litre, Canadian dollars). A first record whose first field is "etcode" or
// "code" names the columns and is passed over.
namespace reference::rateimport {

// No jurisdiction's fuel tax or surtax, per litre or per gallon, comes near
// this: a rate beyond it is a misplaced decimal mark.
inline constexpr double kHighestRate = 5.0;
// A rate is kept to the millionth; a finer one would be stored as another.
inline constexpr int kRatePlaces = store::kMillionths;

struct RateChange {
    QString code;
    QVariant oldTax; // null when none was stored
    QVariant oldSurtax;
    double tax = 0;
    double surtax = 0;
};

struct Outcome {
    QList<store::Bilingual> refusals; // "line N: reason", nothing stored when any
    std::vector<RateChange> changes;  // the rates that changed, in the file's order
    int read = 0;                     // jurisdictions in the file
    // A quarter's jurisdictions the file left out: the rates they keep from
    // the quarter's matrix as it was, in code order, and those with none.
    std::vector<RateChange> kept;
    QStringList withoutRate;
    bool stopped = false; // beforeWrite said not to write
};

// All or nothing: any unknown code, code given twice, missing, negative or
// non-numeric rate, a rate above kHighestRate or with more than kRatePlaces
// decimals refuses the whole file with every reason; otherwise every rate is
// written in one transaction. Without a quarter the rates go into ltetat (the
// current rates); with one, into that quarter's matrix in quarter_rates,
// where a jurisdiction the file leaves out keeps the rate it had there (none
// when it had none), and ltetat stays as it was. Changes compare with what
// that destination held. `beforeWrite` is called once the file passed and
// only when it changes something, before anything is written (the copy of
// the store is taken then); false stops the import. Throws store::DbError.
Outcome importRates(store::Connection& connection, const std::vector<store::csv::Record>& records,
                    const std::optional<Quarter>& quarter = std::nullopt,
                    const std::function<bool()>& beforeWrite = {});

} // namespace reference::rateimport
