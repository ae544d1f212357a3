/*
 * Gathers the dashboard's figures for a company's posted quarter. quarterFigures checks the period
 * order and the rates first, and returns an empty result when ltfukm holds nothing in the range.
 * Otherwise it runs computeIfta in the work session and sums its jurisdictions. It also rounds
 * each unit's consumption and lists every month with its posted totals.
 */
#include "period/quarterfigures.h"

#include "period/filingchecks.h"
#include "period/periodinput.h"
#include "period/quarterrates.h"

#include <QHash>

namespace period {

namespace {

// A stored count of units read as a decimal with the given places: 12345 with three places is
// 12.345.
store::Decimal counted(const QVariant& value, int places) { return {store::Decimal::Units(value.toLongLong()), places}; }

bool anythingPosted(store::Connection& connection, const QString& company, int first, int last)
{
    QSqlQuery q = connection.exec(QStringLiteral("SELECT COUNT(*) FROM ltfukm WHERE kmcomp = ? AND kmperi BETWEEN ? AND ?"),
                                  {company, first, last});
    return q.next() && q.value(0).toLongLong() > 0;
}

// Months absent from the posted totals get zero figures, so 202311 to 202402 yields four entries,
// whatever was posted.
std::vector<QuarterFigures::Month> months(store::Connection& connection, const QString& company, int first, int last)
{
    QSqlQuery q = postedTotals(connection, PostedTotalsBy::Period, company, first, last);
    QHash<int, QuarterFigures::Month> posted;
    while (q.next()) {
        const int period = q.value(0).toInt();
        posted.insert(period, {period, counted(q.value(1), store::kThousandths), counted(q.value(2), store::kMillionths)});
    }
    std::vector<QuarterFigures::Month> list;
    for (const int period : periodsBetween(first, last))
        list.push_back(posted.value(period, {period, {}, {}}));
    return list;
}

} // namespace

std::vector<int> periodsBetween(int first, int last)
{
    std::vector<int> periods;
    // After month 12, adding 89 moves to January of the next year: 202312 + 89 = 202401. A first
    // period after the last gives an empty list.
    for (int period = first; period <= last; period = period % 100 == 12 ? period + 89 : period + 1)
        periods.push_back(period);
    return periods;
}

QuarterFigures quarterFigures(store::Connection& connection, WorkSession session, const QString& company, int first,
                              int last)
{
    QuarterFigures figures;
    figures.company = company.trimmed();
    figures.firstPeriod = first;
    figures.lastPeriod = last;
    // Reversed periods, or periods over two quarters of stored rates, are
    // refused as such, posted or not.
    requirePeriodOrder(first, last);
    chooseRates(connection, first, last);
    // The trimmed company is used here and in every later query.
    if (!anythingPosted(connection, figures.company, first, last))
        return figures;

    IftaRequest request;
    request.company = figures.company;
    // The periods are passed as text because IftaRequest holds them as they were typed.
    request.firstPeriod = QString::number(first);
    request.lastPeriod = QString::number(last);
    const IftaResult ifta = computeIfta(connection, session, request);
    figures.empty = false;
    figures.averageConsumption = ifta.averageConsumption;
    figures.jurisdictions = ifta.jurisdictions;
    for (const IftaResult::JurisdictionTotal& j : ifta.jurisdictions) {
        figures.totalDistance += j.distance;
        figures.totalFuel += j.fuel;
    }
    for (const UnitConsumption& u : unitConsumptions(connection, figures.company, first, last))
        figures.units.push_back({u.unit, u.km, u.litres, store::roundConsumption(u.km, u.litres), u.far});
    figures.months = months(connection, figures.company, first, last);
    return figures;
}

} // namespace period
