/*
 * Chooses the fuel-tax rates a return uses. These are the rates stored in quarter_rates for the
 * quarter of its periods when that quarter is stored, and otherwise the current rates of ltetat. A
 * range over two quarters is refused once any quarter is stored. rateSourceText names the source,
 * and the rates are carried as text either way.
 */
#include "period/quarterrates.h"

#include "period/periodinput.h"
#include "period/texts.h"
#include "store/csv.h"

namespace period {

using reference::rateimport::quarterOf;
using reference::rateimport::quarterText;

namespace {

// ltetat's doubles as the shortest decimals that read back to them.
QString decimal(const QVariant& stored) { return stored.isNull() ? QString() : store::csv::writeNumber(stored.toDouble()); }

// The choice's quarter is left unset, which marks the rates as the current ones.
RateChoice currentRates(store::Connection& connection)
{
    RateChoice choice;
    QSqlQuery q = connection.exec(QStringLiteral("SELECT etcode, ettxfc, ettxfa FROM ltetat"));
    while (q.next())
        choice.byCode.insert(q.value(0).toString(), {decimal(q.value(1)), decimal(q.value(2))});
    return choice;
}

} // namespace

bool quarterStored(store::Connection& connection, const Quarter& quarter)
{
    return connection.exists(QStringLiteral("SELECT 1 FROM quarter_rates WHERE rate_year = ? AND rate_quarter = ?"),
                             {quarter.year, quarter.number});
}

// An unstored quarter falls back to the current rates rather than to an empty table.
RateChoice ratesOfQuarter(store::Connection& connection, const Quarter& quarter)
{
    if (!quarterStored(connection, quarter))
        return currentRates(connection);
    RateChoice choice;
    choice.quarter = quarter;
    QSqlQuery q = connection.exec(QStringLiteral("SELECT etcode, tax_rate, surtax_rate FROM quarter_rates "
                                                 "WHERE rate_year = ? AND rate_quarter = ?"),
                                  {quarter.year, quarter.number});
    while (q.next())
        choice.byCode.insert(q.value(0).toString(), {q.value(1).toString(), q.value(2).toString()});
    return choice;
}

RateChoice chooseRates(store::Connection& connection, int first, int last)
{
    const Quarter from = quarterOf(first);
    const Quarter to = quarterOf(last);
    if (from == to)
        return ratesOfQuarter(connection, from);
    // When no quarter is stored at all, a span of quarters takes the current rates instead of
    // being refused.
    if (connection.exists(QStringLiteral("SELECT 1 FROM quarter_rates")))
        throw text::quartersSpanned(first, last, {quarterText(from, false), quarterText(to, false)},
                                    {quarterText(from, true), quarterText(to, true)});
    return currentRates(connection);
}

QString rateSourceText(const std::optional<Quarter>& quarter, bool english)
{
    // Both language forms of the quarter are built, and the text in the requested language is
    // returned.
    if (quarter)
        return text::ratesOfQuarter({quarterText(*quarter, false), quarterText(*quarter, true)})
            .in(english);
    return text::kCurrentRates.in(english);
}

} // namespace period
