#pragma once

#include "reference/ratequarter.h"
#include "store/csv.h"
#include "store/database.h"

#include <optional>
#include <vector>

// The quarterly matrix of IFTA fuel-tax and surtax rates, loaded into ltetat
// from a CSV of three columns: jurisdiction code, tax rate, surtax rate (per
// litre, Canadian dollars). A first record whose first field is "etcode" or
// "code" names the columns and is passed over.
namespace reference::rateimport {

struct RateChange {
    QString code;
    QVariant oldTax; // null when none was stored
    QVariant oldSurtax;
    double tax = 0;
    double surtax = 0;
};

struct Outcome {
    QStringList refusals;            // "ligne N : reason", nothing stored when any
    std::vector<RateChange> changes; // the rates that changed, in the file's order
    int read = 0;                    // jurisdictions in the file
};

// All or nothing: any unknown code, code given twice, missing, negative or
// non-numeric rate refuses the whole file with every reason; otherwise every
// rate is written in one transaction. Without a quarter the rates go into
// ltetat (the current rates); with one, the file becomes that quarter's whole
// matrix in quarter_rates, replacing any stored before, and ltetat stays as
// it was. Changes compare with what that destination held. Throws
// store::DbError.
Outcome importRates(store::Connection& connection, const std::vector<store::csv::Record>& records,
                    const std::optional<Quarter>& quarter = std::nullopt);

} // namespace reference::rateimport
