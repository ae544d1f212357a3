#pragma once

#include "period/periodinput.h"
#include "period/quarterrates.h"
#include "period/worksession.h"
#include "store/database.h"
#include "store/decimal.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace period {

// What the clerk asks the IFTA return for; bounds are inclusive, periods
// compare as numbers and codes as text.
struct IftaRequest {
    QString company;
    QString firstPeriod; // as typed
    QString lastPeriod;
    QString firstState = QStringLiteral("**");
    QString lastState = QStringLiteral("ZZ");
    QString firstEquipment = QStringLiteral("******");
    QString lastEquipment = QStringLiteral("ZZZZZZ");
};

// One row of t_res, exact; an empty optional is a column left empty.
struct IftaLine {
    QString etat;
    std::optional<store::Decimal> kmparc, kmtaxa, taux;
    store::Decimal fueltx;
    std::optional<store::Decimal> fuelpa, sumpar;
    store::Decimal tauxtx;
    store::Decimal montpa;
    store::Decimal montnul;
    store::Decimal montto;
};

struct IftaResult {
    store::Decimal totalDistance;      // km
    store::Decimal totalFuel;          // litres
    store::Decimal averageConsumption; // km per litre to two decimals: the C every line uses
    std::vector<IftaLine> lines;   // as stored, in ascending rowkey
    // Where the rates came from: a quarter, or ltetat's current rates.
    std::optional<Quarter> rateQuarter;
    // The rates each jurisdiction of the selection was computed with, in code order.
    struct UsedRate {
        QString code;
        QString name;
        JurisdictionRates rates;
    };
    std::vector<UsedRate> rates;
    // What each jurisdiction of the selection adds up to, in code order: what
    // was posted there and what its tax line and surtax line come to together
    // (a credit below 0; 0 where it has neither line).
    struct JurisdictionTotal {
        QString code;
        QString name;
        store::Decimal distance; // km
        store::Decimal fuel;     // litres
        store::Decimal amount;   // money
    };
    std::vector<JurisdictionTotal> jurisdictions;
    // The last posting the figures include (0 before any): a posting made
    // after a filing is not part of the filed return.
    qint64 lastPosting = 0;
};

// US gallons to litres.
inline constexpr store::Decimal kLitresPerUsGallon{3785, 3};

// The posted distance and fuel of a company's periods, summed by unit or by
// period: rows of the unit code or the period, the kilometres in whole
// thousandths and the litres in whole millionths (US gallons times 3.785),
// exact on both engines.
enum class PostedTotalsBy { Unit, Period };
QSqlQuery postedTotals(store::Connection& connection, PostedTotalsBy by, const QString& company, int first,
                       int last);

// Replaces the session's rows of t_usa (the US codes), t_calcul (the selected
// ltfukm rows, fuel in litres) and t_res (a tax line per jurisdiction with a
// fuel-tax rate, then its surtax line when it has a surtax rate; ascending
// jurisdiction code; rowkey gives the order) in one transaction. Every figure
// is worked out exactly and stored to its places: the average consumption to
// two decimals, the tax lines' taxable litres whole, a surtax line's to the
// thousandth (its amount takes them unrounded), every amount to the cent. The
// rates are those of the periods' quarter when its matrix is stored, otherwise
// ltetat's (chooseRates). Throws store::Refusal (empty or malformed periods, periods
// over two quarters once quarters' rates are stored, no data, fuel summing to
// 0, an average that rounds to 0, a jurisdiction missing from ltetat, one with
// distance or fuel and no tax rate in the rates used), leaving
// the session's earlier rows as they were; store::DbError. `progress`, when
// given, is told of each of the computation's steps done.
IftaResult computeIfta(store::Connection& connection, WorkSession session, const IftaRequest& request,
                       const std::function<void(qint64 done, qint64 total)>& progress = {});

} // namespace period
