/*
 * Gathers what may be wrong in a company's periods before a return is filed. Each check appends
 * Finding records to one shared vector, and checkBeforeFiling calls them in a fixed order: tax
 * rates, consumption, odometers, unposted trip sheets, fuel without distance, then non-adjacent
 * jurisdictions. Rate, consumption and purchase checks read posted sums in ltfukm, while odometer,
 * posting and neighbour checks read trip sheets still in ltfuen. unitConsumptions judges each unit
 * exactly with farFromFleet, and consumption only turns the same sums into doubles for its
 * message. findingsSummary and findingsReport turn the vector into counts per kind and a bilingual
 * text.
 */
#include "period/filingchecks.h"

#include "gps/neighbours.h"
#include "period/ifta.h"
#include "period/quarterrates.h"
#include "period/texts.h"
#include "store/linetype.h"
#include "store/schema.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <map>

namespace period {

using reference::rateimport::quarterOf;
using reference::rateimport::quarterText;

namespace {

// Uses the C locale so the decimal separator does not follow the user's locale. Mapping any value
// equal to 0.0, which includes -0.0, to 0.0 keeps a negative zero from printing as "-0".
QString figure(double value, int decimals = 0)
{
    return QLocale::c().toString(value == 0.0 ? 0.0 : value, 'f', decimals);
}

// Each quarter of the periods is checked against its own rates: the stored
// matrix of that quarter, or ltetat's when it has none.
void noTaxRate(store::Connection& c, const QString& company, int first, int last, std::vector<Finding>& out)
{
    // Walks quarter by quarter from the quarter of `first` until a quarter starts after `last`.
    // Each query clips its period range to the overlap with first..last, so a partial first or
    // last quarter sums only its requested periods.
    for (Quarter q = quarterOf(first); q.firstPeriod() <= last; q = q.next()) {
        const RateChoice rates = ratesOfQuarter(c, q);
        // LEFT JOIN keeps a jurisdiction missing from ltetat, whose NULL name is shown as "?". MAX
        // only picks a name inside the GROUP BY, and HAVING keeps just the jurisdictions with
        // positive distance.
        QSqlQuery sums = c.exec(QStringLiteral("SELECT k.kmetat, MAX(e.etnome), SUM(k.kmdist) FROM ltfukm k "
                                               "LEFT JOIN ltetat e ON e.etcode = k.kmetat "
                                               "WHERE k.kmcomp = ? AND k.kmperi BETWEEN ? AND ? GROUP BY k.kmetat "
                                               "HAVING SUM(k.kmdist) > 0 ORDER BY k.kmetat"),
                                {company, std::max(first, q.firstPeriod()), std::min(last, q.lastPeriod())});
        while (sums.next()) {
            const QString code = sums.value(0).toString();
            // Only a tax strictly above zero passes; a zero or negative rate becomes a finding.
            if (rates.of(code).tax.toDouble() > 0)
                continue;
            const QString name = sums.value(1).isNull() ? QStringLiteral("?") : sums.value(1).toString();
            const QString km = figure(sums.value(2).toDouble());
            // When rates.quarter is set, the message names the quarter in both languages;
            // otherwise it uses the text without a quarter.
            out.push_back({Finding::Kind::NoTaxRate, code,
                           rates.quarter ? text::noTaxRateInQuarter(
                                               code, name, km,
                                               {quarterText(q, false), quarterText(q, true)})
                                         : text::noTaxRate(code, name, km)});
        }
    }
}

// Compared as products of the exact sums, so no quotient is rounded on
// the way: km ÷ litres against fleetKm ÷ fleetLitres.
bool farFromFleet(const store::Decimal& km, const store::Decimal& litres, const store::Decimal& fleetKm,
                  const store::Decimal& fleetLitres)
{
    const store::Decimal zero;
    // Distance without fuel, or fuel without distance, is far whatever the fleet shows. These
    // tests come before the fleet test so such a unit is flagged even when the fleet has no
    // totals.
    if (km > zero && !(litres > zero))
        return true;
    if (!(km > zero) && litres > zero)
        return true;
    // No fleet distance, no fleet fuel, or a unit with neither distance nor fuel leaves nothing to
    // compare, so the unit is not far.
    if (!(fleetKm > zero) || !(fleetLitres > zero) || !(litres > zero))
        return false;
    const store::Decimal factor = store::Decimal::whole(kConsumptionFactor);
    const store::Decimal own = km * fleetLitres;    // own consumption × fleetLitres × litres
    const store::Decimal fleet = fleetKm * litres;  // fleet's consumption × fleetLitres × litres
    // Since all four sums are positive here, own/fleet below 1/factor becomes own×factor < fleet.
    // Example: 100 km on 50 L against a fleet's 1000 km on 100 L gives own 10000 and fleet 50000,
    // and 20000 < 50000, so the unit is far.
    return own * factor < fleet || own > fleet * factor;
}

// Farness comes from u.far, decided exactly in unitConsumptions. The double fleet totals here
// serve only to print the two averages.
void consumption(store::Connection& c, const QString& company, int first, int last, std::vector<Finding>& out)
{
    const std::vector<UnitConsumption> units = unitConsumptions(c, company, first, last);
    double fleetKm = 0, fleetLitres = 0;
    for (const UnitConsumption& u : units) {
        fleetKm += u.km.toDouble();
        fleetLitres += u.litres.toDouble();
    }
    for (const UnitConsumption& u : units) {
        if (!u.far)
            continue;
        const double km = u.km.toDouble(), litres = u.litres.toDouble();
        store::Bilingual says;
        // These branches mirror the first two tests of farFromFleet, so the message matches the
        // reason the unit was flagged.
        if (km > 0 && litres <= 0) {
            says = text::kmWithoutFuel(u.unit, figure(km));
        } else if (km <= 0 && litres > 0) {
            says = text::litresWithoutDistance(u.unit, figure(litres));
        } else {
            const double own = km / litres, fleet = fleetKm / fleetLitres;
            says = text::farFromFleet(u.unit, figure(own, 2), figure(fleet, 2));
        }
        out.push_back({Finding::Kind::Consumption, u.unit, says});
    }
}

void odometers(store::Connection& c, const QString& company, int first, int last, std::vector<Finding>& out)
{
    // Only distance lines are read. A NULL endevi is kept explicitly, because `<> ?` is not true
    // for NULL. Ordering by unit, then start and end reading, lines up each unit's readings across
    // its trip sheets.
    QSqlQuery q = c.exec(QStringLiteral("SELECT encoeq, ennume, enquan, entaux FROM ltfuen "
                                        "WHERE encomp = ? AND enperi BETWEEN ? AND ? AND entype = ? "
                                        "AND (endevi IS NULL OR UPPER(endevi) <> ?) "
                                        "ORDER BY encoeq, enquan, entaux, ennume"),
                         {company, first, last, store::lineTypeCode(store::LineType::Distance), QStringLiteral("D")});
    QString unit;
    int sheet = 0;
    double end = 0;
    while (q.next()) {
        const QString code = q.value(0).toString();
        const int number = q.value(1).toInt();
        const double start = q.value(2).toDouble();
        // A unit's first line only sets the state, since `unit` still holds the previous code.
        // Differences under 0.5 count as continuous. Example: a sheet ending at 12000 followed by
        // one starting at 12040 is a gap of 40, while a start at 11990 is an overlap of 10.
        if (code == unit && std::abs(start - end) >= 0.5) {
            const bool gap = start > end;
            const QString from = QString::number(sheet), to = QString::number(number);
            const QString a = figure(end), b = figure(start), d = figure(std::abs(start - end));
            out.push_back(
                {gap ? Finding::Kind::OdometerGap : Finding::Kind::OdometerOverlap, code,
                 gap ? text::odometerGap(code, d, from, a, to, b) : text::odometerOverlap(code, d, from, a, to, b)});
        }
        unit = code;
        sheet = number;
        end = q.value(3).toDouble();
    }
}

// Every trip sheet still in ltfuen for the periods is a finding, one per sheet number and period.
// MIN(encoeq) supplies one unit to name, and COUNT(*) supplies the sheet's line count.
void notPosted(store::Connection& c, const QString& company, int first, int last, std::vector<Finding>& out)
{
    QSqlQuery q = c.exec(QStringLiteral("SELECT ennume, enperi, MIN(encoeq), COUNT(*) FROM ltfuen "
                                        "WHERE encomp = ? AND enperi BETWEEN ? AND ? GROUP BY ennume, enperi "
                                        "ORDER BY enperi, ennume"),
                         {company, first, last});
    while (q.next()) {
        const QString number = q.value(0).toString(), period = q.value(1).toString(), unit = q.value(2).toString();
        const QString lines = q.value(3).toString();
        out.push_back({Finding::Kind::NotPosted, number, text::notPosted(number, period, unit, lines)});
    }
}

void purchasesWithoutDistance(store::Connection& c, const QString& company, int first, int last,
                              std::vector<Finding>& out)
{
    // Grouped per unit and jurisdiction, so fuel bought in one jurisdiction is flagged even when
    // the unit drove elsewhere. The fuel is shown to one decimal.
    QSqlQuery q = c.exec(QStringLiteral("SELECT kmcoeq, kmetat, SUM(kmfuel) FROM ltfukm "
                                        "WHERE kmcomp = ? AND kmperi BETWEEN ? AND ? GROUP BY kmcoeq, kmetat "
                                        "HAVING SUM(kmfuel) > 0 AND SUM(kmdist) <= 0 ORDER BY kmcoeq, kmetat"),
                         {company, first, last});
    while (q.next()) {
        const QString unit = q.value(0).toString(), state = q.value(1).toString();
        const QString fuel = figure(q.value(2).toDouble(), 1);
        out.push_back({Finding::Kind::PurchaseWithoutDistance, unit, text::purchaseWithoutDistance(unit, fuel, state)});
    }
}

// Two distance lines one after the other whose jurisdictions share no border
// (nor a ferry) mean a line left out or a code mistyped. Lines are numbered
// as the trip-sheet screen shows them.
void notNeighbours(store::Connection& c, const QString& company, int first, int last, std::vector<Finding>& out)
{
    // The row key ends the ordering so that lines with equal sort values still come back in a
    // stable order, keeping the line numbers repeatable.
    QSqlQuery q = c.exec(QStringLiteral("SELECT ennume, entype, enprov FROM ltfuen "
                                        "WHERE encomp = ? AND enperi BETWEEN ? AND ? "
                                        "ORDER BY ennume, entype, enquan, %1")
                             .arg(store::kRowKey),
                         {company, first, last});
    const QString distance = store::lineTypeCode(store::LineType::Distance);
    int sheet = -1, line = 0, previousLine = 0;
    QString previous;
    while (q.next()) {
        const int number = q.value(0).toInt();
        // Resetting on each new sheet keeps a pair from spanning two trip sheets.
        if (number != sheet) {
            sheet = number;
            line = 0;
            previous.clear();
        }
        // The counter advances before the type test, so non-distance lines still take their number
        // and the reported line numbers match the whole sheet.
        ++line;
        if (q.value(1).toString().trimmed().toUpper() != distance)
            continue;
        const QString here = q.value(2).toString().trimmed().toUpper();
        if (!previous.isEmpty() && gps::Neighbours::shipped().adjacent(previous, here) == false)
            out.push_back({Finding::Kind::NotNeighbours, QString::number(sheet),
                           text::notNeighbours(QString::number(sheet), QString::number(previousLine),
                                               QString::number(line), previous, here)});
        previous = here;
        previousLine = line;
    }
}

} // namespace

std::vector<UnitConsumption> unitConsumptions(store::Connection& connection, const QString& company, int first,
                                              int last)
{
    // Totals arrive as integer units and are wrapped at their scales, thousandths for km and
    // millionths for litres, so both the per-unit and the fleet sums stay exact.
    QSqlQuery q = postedTotals(connection, PostedTotalsBy::Unit, company, first, last);
    std::vector<UnitConsumption> units;
    store::Decimal fleetKm, fleetLitres;
    while (q.next()) {
        units.push_back({q.value(0).toString(),
                         {store::Decimal::Units(q.value(1).toLongLong()), store::kThousandths},
                         {store::Decimal::Units(q.value(2).toLongLong()), store::kMillionths}});
        fleetKm += units.back().km;
        fleetLitres += units.back().litres;
    }
    // Each unit can only be judged once the fleet totals are complete, which is why this runs as a
    // second loop.
    for (UnitConsumption& u : units)
        u.far = farFromFleet(u.km, u.litres, fleetKm, fleetLitres);
    return units;
}

// The order of these calls sets the order of the kinds in the result, as the header promises.
std::vector<Finding> checkBeforeFiling(store::Connection& connection, const QString& company, int first, int last)
{
    std::vector<Finding> findings;
    noTaxRate(connection, company, first, last, findings);
    consumption(connection, company, first, last, findings);
    odometers(connection, company, first, last, findings);
    notPosted(connection, company, first, last, findings);
    purchasesWithoutDistance(connection, company, first, last, findings);
    notNeighbours(connection, company, first, last, findings);
    return findings;
}

QString findingsSummary(const std::vector<Finding>& findings, bool english)
{
    // In the order of the kinds.
    std::map<Finding::Kind, int> counts;
    // std::map iterates in enum order, so the lines follow Kind order whatever order the findings
    // came in. No findings gives an empty string.
    for (const Finding& f : findings)
        ++counts[f.kind];
    QStringList lines;
    for (const auto& [kind, count] : counts)
        lines << QStringLiteral("%1 %2").arg(count).arg(text::findingsOfKind(kind).in(english));
    return lines.join(QLatin1Char('\n'));
}

store::Bilingual findingsReport(const std::vector<Finding>& findings, int shown)
{
    store::Bilingual report{findingsSummary(findings, false), findingsSummary(findings, true)};
    // Example: with 25 findings and shown at 20, the first 20 are listed, then "… (5 more)" and
    // its French equivalent.
    for (size_t i = 0; i < findings.size() && i < size_t(shown); ++i) {
        report.french += QStringLiteral("\n") + findings[i].text.french;
        report.english += QStringLiteral("\n") + findings[i].text.english;
    }
    if (findings.size() > size_t(shown)) {
        const QString more = QString::number(findings.size() - size_t(shown));
        report.french += QStringLiteral("\n… (%1 de plus)").arg(more);
        report.english += QStringLiteral("\n… (%1 more)").arg(more);
    }
    return report;
}

} // namespace period
