#pragma once

#include "period/ifta.h"
#include "period/worksession.h"
#include "store/database.h"
#include "store/decimal.h"

#include <QString>
#include <optional>
#include <vector>

namespace period {

// A company's posted quarter as the dashboard draws it: every figure is the
// return's own or summed as the return sums them.
struct QuarterFigures {
    QString company;
    int firstPeriod = 0;
    int lastPeriod = 0;
    // Nothing posted for the company in the periods: no figure below.
    bool empty = true;

    store::Decimal totalDistance;      // km
    store::Decimal totalFuel;          // litres
    store::Decimal averageConsumption; // the return's C, km per litre to two decimals

    std::vector<IftaResult::JurisdictionTotal> jurisdictions; // the return's, in code order

    struct Unit {
        QString code;
        store::Decimal km;
        store::Decimal litres;
        std::optional<store::Decimal> consumption; // km per litre, rounded as C; none without fuel
        bool far = false;                          // as the checks before filing flag it
    };
    std::vector<Unit> units; // in code order

    struct Month {
        int period = 0; // YYYYMM
        store::Decimal distance;
        store::Decimal fuel; // litres
    };
    std::vector<Month> months; // every period from first to last, those without rows at 0
};

// The periods from `first` to `last` (YYYYMM, inclusive), in order.
std::vector<int> periodsBetween(int first, int last);

// Works out the IFTA return of the company's periods `first` to `last` (every
// jurisdiction and unit) in the session's work rows, and reads the figures
// around it. A selection with nothing posted gives `empty` and computes
// nothing. Throws store::Refusal when the return refuses the periods or the data,
// store::DbError.
QuarterFigures quarterFigures(store::Connection& connection, WorkSession session, const QString& company, int first,
                              int last);

} // namespace period
