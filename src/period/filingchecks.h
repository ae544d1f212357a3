#pragma once

#include "store/bilingual.h"
#include "store/database.h"
#include "store/decimal.h"

#include <QString>
#include <vector>

namespace period {

// What may be wrong in a company's periods before its IFTA return is filed.
struct Finding {
    enum class Kind {
        NoTaxRate,               // a jurisdiction with distance but no fuel-tax rate for its quarter
        Consumption,             // a unit far from the fleet's average consumption
        OdometerGap,             // a distance line starting past the end of the one before
        OdometerOverlap,         // a distance line starting before the end of the one before
        NotPosted,               // a trip sheet of the periods still in ltfuen
        PurchaseWithoutDistance, // fuel bought where the unit drove no distance
        NotNeighbours,           // successive distance lines of a trip sheet in jurisdictions with no border between
    };
    Kind kind;
    QString subject; // the unit, trip sheet or jurisdiction it names
    store::Bilingual text;
};

// A unit's km per litre is "far" from the fleet's below half or above twice
// the fleet's; a unit with distance and no fuel, or fuel and no distance, is
// far too.
inline constexpr int kConsumptionFactor = 2;

// What one unit posted over the periods, and whether its consumption is far
// from the fleet's (the fleet's unrounded km per litre, over every unit).
struct UnitConsumption {
    QString unit;
    store::Decimal km;     // thousandths
    store::Decimal litres; // millionths: US gallons × 3.785
    bool far = false;
};

// The units of the company's periods `first` to `last` (YYYYMM, inclusive)
// in ltfukm, in code order, summed exactly. Throws store::DbError.
std::vector<UnitConsumption> unitConsumptions(store::Connection& connection, const QString& company, int first,
                                              int last);

// The findings over the company's periods `first` to `last` (YYYYMM,
// inclusive): the posted distance and fuel (ltfukm, fuel in litres, US
// gallons × 3.785) for rates, consumption and purchases; the trip sheets
// still in ltfuen for the distance lines' odometers (units with an odometer,
// in order of their readings), the posting and the jurisdictions of each
// trip sheet's successive distance lines. Grouped by kind, in the order
// above. Reads only. Throws store::DbError.
std::vector<Finding> checkBeforeFiling(store::Connection& connection, const QString& company, int first, int last);

// One line per kind found, with its count, for a request screen to show
// before it computes the return; empty when nothing was found.
QString findingsSummary(const std::vector<Finding>& findings, bool english);

// The summary, then the findings themselves one a line (the first `shown`
// of them, and how many more), in both languages.
store::Bilingual findingsReport(const std::vector<Finding>& findings, int shown = 20);

} // namespace period
