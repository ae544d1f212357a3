#include "gps/jurisdictiontotals.h"

#include <algorithm>
#include <map>
#include <utility>

namespace gps {

std::vector<DayRow> jurisdictionTotals(const Result& result)
{
    // A day's rows come by date, so a unit's first row of a jurisdiction
    // holds its first odometer reading and its last row the last.
    std::map<std::pair<QString, QString>, DayRow> totals;
    for (const DayRow& row : result.rows) {
        const auto [it, added] = totals.try_emplace({row.unit, row.jurisdiction}, row);
        DayRow& total = it->second;
        total.date = QDate();
        if (added)
            continue;
        total.micrometres += row.micrometres;
        total.flags |= row.flags;
        total.fromOdometer = total.fromOdometer && row.fromOdometer;
        if (row.enteredMsecs < total.enteredMsecs) {
            total.enteredMsecs = row.enteredMsecs;
            total.odometerStart = row.odometerStart;
        }
        if (row.leftMsecs > total.leftMsecs) {
            total.leftMsecs = row.leftMsecs;
            total.odometerEnd = row.odometerEnd;
        }
    }
    std::vector<DayRow> rows;
    rows.reserve(totals.size());
    for (auto& [key, row] : totals)
        rows.push_back(std::move(row));
    std::stable_sort(rows.begin(), rows.end(), [](const DayRow& a, const DayRow& b) {
        return a.unit != b.unit ? a.unit < b.unit : a.enteredMsecs < b.enteredMsecs;
    });
    return rows;
}

} // namespace gps
