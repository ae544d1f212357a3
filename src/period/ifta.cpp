#include "period/ifta.h"

#include "period/periodinput.h"
#include "period/texts.h"
#include "store/decimalsql.h"
#include "store/schema.h"

#include <QHash>

namespace period {

QSqlQuery postedTotals(store::Connection& connection, PostedTotalsBy by, const QString& company, int first, int last)
{
    const QString key = by == PostedTotalsBy::Unit ? QStringLiteral("k.kmcoeq") : QStringLiteral("k.kmperi");
    const QString litres =
        QStringLiteral("CASE WHEN UPPER(e.etpays) = 'U' THEN %1 * %2 ELSE %1 * %3 END")
            .arg(store::sql::units(QStringLiteral("k.kmfuel"), store::kThousandths),
                 QString::number(qint64(kLitresPerUsGallon.units())),
                 store::sql::power(store::kMillionths - store::kThousandths));
    return connection.exec(
        QStringLiteral("SELECT %1, CAST(SUM(%2) AS BIGINT), CAST(SUM(%3) AS BIGINT) FROM ltfukm k "
                       "LEFT JOIN ltetat e ON e.etcode = k.kmetat "
                       "WHERE k.kmcomp = ? AND k.kmperi BETWEEN ? AND ? GROUP BY %1 ORDER BY %1")
            .arg(key, store::sql::units(QStringLiteral("k.kmdist"), store::kThousandths), litres),
        {company, first, last});
}

namespace {

using store::Decimal;

struct Jurisdiction {
    QString code;
    Decimal distance; // km, thousandths
    Decimal fuel;     // litres, millionths (gallons × 3.785)
    bool known = false;
    QString name;
    Decimal taxRate;
    Decimal surtaxRate;
    bool us = false;
};

// t_res holds doubles: a figure turns into one only as it is stored.
QVariant stored(const Decimal& value) { return value.toDouble(); }
QVariant stored(const std::optional<Decimal>& value)
{
    return value ? stored(*value) : QVariant(QMetaType::fromType<double>());
}

Decimal counted(const QVariant& value, int places) { return {Decimal::Units(value.toLongLong()), places}; }

// Sums the selected rows per jurisdiction, then copies them into t_calcul a
// jurisdiction at a time: a jurisdiction's rows are one range of ltfukm_et,
// and whether its fuel is in gallons is known before they are read rather
// than looked up for each. The sums are read from ltfukm_et in code order, so
// they are not sorted first as t_calcul's rows would be. Each gives the fuel
// both ways, as the very figure copied for the one and the other kind of
// jurisdiction; all are of whole thousandths of a kilometre and millionths of
// a litre (gallons times 3.785 are exact there), so exact on both engines.
// Returns the jurisdictions with rows, in code order.
std::vector<Jurisdiction> copyJurisdictions(store::Connection& connection, WorkSession session,
                                            const IftaRequest& request, int first, int last, const RateChoice& rates)
{
    QHash<QString, Jurisdiction> byCode;
    QSqlQuery states = connection.exec(
        QStringLiteral("SELECT e.etcode, e.etnome, CASE WHEN u.etcode IS NULL THEN 0 ELSE 1 END FROM ltetat e "
                       "LEFT JOIN t_usa u ON u.etcode = e.etcode AND u.%1 = ?")
            .arg(store::kWorkSession),
        {session});
    while (states.next()) {
        const QString code = states.value(0).toString();
        const JurisdictionRates rate = rates.of(code);
        byCode.insert(code, {code,
                             {},
                             {},
                             true,
                             states.value(1).toString(),
                             Decimal::fromText(rate.tax).value_or(Decimal()),
                             Decimal::fromText(rate.surtax).value_or(Decimal()),
                             states.value(2).toInt() == 1});
    }
    // Thousandths of a gallon times 3.785 are whole millionths of a litre,
    // multiplied exactly.
    const QString litres = store::sql::figure(
        QStringLiteral("%1 * %2").arg(store::sql::units(QStringLiteral("k.kmfuel"), store::kThousandths),
                                      QString::number(qint64(kLitresPerUsGallon.units()))),
        store::kThousandths + kLitresPerUsGallon.scale());
    const QString raw = QStringLiteral("k.kmfuel");
    const QString company = request.company.trimmed();
    QSqlQuery sums = connection.exec(
        QStringLiteral("SELECT k.kmetat, CAST(SUM(%1) AS BIGINT), CAST(SUM(%2) AS BIGINT), CAST(SUM(%3) AS BIGINT) "
                       "FROM ltfukm k WHERE k.kmcomp = ? AND k.kmperi BETWEEN ? AND ? AND k.kmetat BETWEEN ? AND ? "
                       "AND k.kmcoeq BETWEEN ? AND ? GROUP BY k.kmetat ORDER BY k.kmetat")
            .arg(store::sql::units(QStringLiteral("k.kmdist"), store::kThousandths),
                 store::sql::units(raw, store::kMillionths), store::sql::units(litres, store::kMillionths)),
        {company, first, last, request.firstState, request.lastState, request.firstEquipment, request.lastEquipment});
    std::vector<Jurisdiction> list;
    while (sums.next()) {
        const QString code = sums.value(0).toString();
        Jurisdiction j = byCode.value(code);
        j.code = code;
        j.distance = counted(sums.value(1), store::kThousandths);
        j.fuel = counted(sums.value(j.us ? 3 : 2), store::kMillionths);
        list.push_back(j);
    }
    for (const Jurisdiction& j : list)
        connection.exec(QStringLiteral("INSERT INTO t_calcul (kmcoeq, kmetat, kmdist, kmfuel, %1) "
                                       "SELECT k.kmcoeq, k.kmetat, k.kmdist, %2, ? FROM ltfukm k "
                                       "WHERE k.kmcomp = ? AND k.kmetat = ? AND k.kmperi BETWEEN ? AND ? "
                                       "AND k.kmcoeq BETWEEN ? AND ?")
                            .arg(store::kWorkSession, j.us ? litres : raw),
                        {session, company, j.code, first, last, request.firstEquipment, request.lastEquipment});
    return list;
}

// The lines of t_res, and what each jurisdiction's lines come to.
void resultLines(const std::vector<Jurisdiction>& jurisdictions, const Decimal& c, IftaResult& result)
{
    for (const Jurisdiction& j : jurisdictions) {
        Decimal amount;
        if (j.taxRate > Decimal()) {
            const Decimal t = *store::roundTaxableLitres(j.distance, c);
            const Decimal difference = t - j.fuel;
            const Decimal tax = store::roundCents(j.taxRate * difference);
            amount += tax;
            result.lines.push_back({j.name, j.distance, j.distance, c, t, j.fuel, difference, j.taxRate, tax, {}, tax});
        }
        if (j.surtaxRate > Decimal()) {
            // S stays unrounded in the amount; it is stored to the thousandth.
            const Decimal s = *store::roundThousandths(j.distance, c);
            const Decimal surtax = *store::roundCents(j.surtaxRate * j.distance, c);
            amount += surtax;
            result.lines.push_back(
                {j.name + QStringLiteral(" (surtaxe)"), {}, {}, {}, s, {}, {}, j.surtaxRate, surtax, {}, surtax});
        }
        result.jurisdictions.push_back({j.code, j.name, j.distance, j.fuel, amount});
    }
}

} // namespace

IftaResult computeIfta(store::Connection& connection, WorkSession session, const IftaRequest& request,
                       const std::function<void(qint64 done, qint64 total)>& progress)
{
    // Three steps: the selected rows summed and copied per jurisdiction,
    // the sums checked, the lines written.
    const auto stepDone = [&progress](qint64 done) {
        if (progress)
            progress(done, 3);
    };
    const auto [first, last] = requirePeriodRange(request.firstPeriod, request.lastPeriod, text::kPeriodsMissing);
    const RateChoice rates = chooseRates(connection, first, last);

    store::TransactionGuard transaction(connection);
    for (const char* table : {"t_calcul", "t_usa", "t_res"})
        connection.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(table), store::kWorkSession),
                        {session});
    // A country typed in lower case is the same country.
    connection.exec(QStringLiteral("INSERT INTO t_usa (etcode, %1) SELECT etcode, ? FROM ltetat WHERE UPPER(etpays) = 'U'")
                        .arg(store::kWorkSession),
                    {session});
    const std::vector<Jurisdiction> jurisdictions = copyJurisdictions(connection, session, request, first, last, rates);
    if (jurisdictions.empty())
        throw text::noData();
    stepDone(1);

    IftaResult result;
    result.rateQuarter = rates.quarter;
    QStringList withoutRate;
    for (const Jurisdiction& j : jurisdictions) {
        if (!j.known)
            throw text::unknownState(j.code);
        // A rate left out would leave the jurisdiction out of the return.
        if (rates.of(j.code).tax.isEmpty() && (!j.distance.isZero() || !j.fuel.isZero()))
            withoutRate << QStringLiteral("%1 (%2)").arg(j.code, j.name);
        result.rates.push_back({j.code, j.name, rates.of(j.code)});
        result.totalDistance += j.distance;
        result.totalFuel += j.fuel;
    }
    if (!withoutRate.isEmpty())
        throw text::noRate(withoutRate, {rateSourceText(rates.quarter, false), rateSourceText(rates.quarter, true)});
    result.lastPosting =
        connection.scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM ltjour").arg(store::kRowKey)).toLongLong();
    stepDone(2);
    const std::optional<Decimal> c = store::roundConsumption(result.totalDistance, result.totalFuel);
    if (!c)
        throw text::noFuel();
    result.averageConsumption = *c;
    if (c->isZero())
        throw text::consumptionRoundsToZero();

    resultLines(jurisdictions, *c, result);
    for (const IftaLine& line : result.lines)
        connection.exec(QStringLiteral("INSERT INTO t_res (etat, kmparc, kmtaxa, taux, fueltx, fuelpa, sumpar, "
                                       "tauxtx, montpa, montnul, montto, %1) VALUES (%2)")
                            .arg(store::kWorkSession, store::placeholders(12)),
                        {line.etat, stored(line.kmparc), stored(line.kmtaxa), stored(line.taux), stored(line.fueltx),
                         stored(line.fuelpa), stored(line.sumpar), stored(line.tauxtx), stored(line.montpa),
                         stored(line.montnul), stored(line.montto), session});
    transaction.commit();
    stepDone(3);
    return result;
}

} // namespace period
