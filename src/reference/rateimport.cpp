/*
 * Checks a CSV of jurisdiction rates against ltetat's codes, then writes the rates that differ
 * either to ltetat or to one quarter's rows in quarter_rates. importRates checks every record
 * before anything else and collects every reason; any refusal ends the import before writing. A
 * file that passes is compared with its destination, beforeWrite is asked, and the differing rates
 * are rewritten in one transaction. For a quarter, tellKept then reports the jurisdictions the
 * file left out, read from the matrix after the writes.
 */
#include "reference/rateimport.h"

#include "reference/texts.h"
#include "store/texts.h"

#include <QHash>
#include <QSet>

namespace reference::rateimport {

namespace {

// A stored row. It is looked up by its trimmed, upper-cased code, while code keeps the stored
// spelling so that writes match the row exactly.
struct Stored {
    QString code; // as stored
    QVariant tax;
    QVariant surtax;
};

// Keys are trimmed and upper-cased, so " qc" in the file finds the row "QC". Stored codes that
// differ only in case or padding share one key, and the last one read wins.
QHash<QString, Stored> storedRates(store::Connection& connection)
{
    QHash<QString, Stored> rates;
    QSqlQuery q = connection.exec(QStringLiteral("SELECT etcode, ettxfc, ettxfa FROM ltetat"));
    while (q.next())
        rates.insert(q.value(0).toString().trimmed().toUpper(), {q.value(0).toString(), q.value(1), q.value(2)});
    return rates;
}

// Only the first record is tested. A header-like line further down is checked as data.
bool isHeader(const store::csv::Record& record)
{
    const QString first = record.fields.value(0).trimmed();
    return first.compare(QLatin1String("etcode"), Qt::CaseInsensitive) == 0 ||
           first.compare(QLatin1String("code"), Qt::CaseInsensitive) == 0;
}

// The quarter's stored matrix, by code; its decimal texts as numbers.
QHash<QString, Stored> quarterRates(store::Connection& connection, const Quarter& quarter)
{
    QHash<QString, Stored> rates;
    QSqlQuery q = connection.exec(QStringLiteral("SELECT etcode, tax_rate, surtax_rate FROM quarter_rates "
                                                 "WHERE rate_year = ? AND rate_quarter = ?"),
                                  {quarter.year, quarter.number});
    // quarter_rates holds its rates as text written by csv::writeNumber, so they become doubles
    // for comparison. A null stays null, meaning no rate.
    const auto number = [](const QVariant& text) { return text.isNull() ? QVariant() : QVariant(text.toDouble()); };
    while (q.next())
        rates.insert(q.value(0).toString().trimmed().toUpper(),
                     {q.value(0).toString(), number(q.value(1)), number(q.value(2))});
    return rates;
}

// A null stored rate never matches, so a jurisdiction without a rate always counts as changed.
bool sameRate(const QVariant& stored, double rate) { return !stored.isNull() && stored.toDouble() == rate; }

// The file's rates that differ from what the destination holds (ltetat or
// the quarter's matrix), each with what it held.
std::vector<RateChange> changedRates(store::Connection& connection, const std::vector<RateChange>& rates,
                                     const std::optional<Quarter>& quarter)
{
    // Without a quarter, rates are compared with ltetat's current ones; with one, with that
    // quarter's matrix.
    const QHash<QString, Stored> before = quarter ? quarterRates(connection, *quarter) : storedRates(connection);
    std::vector<RateChange> changed;
    for (RateChange rate : rates) {
        // value() on a missing code gives an empty Stored, whose null rates make the rate count as
        // changed.
        const Stored old = before.value(rate.code.trimmed().toUpper());
        rate.oldTax = old.tax;
        rate.oldSurtax = old.surtax;
        if (!sameRate(rate.oldTax, rate.tax) || !sameRate(rate.oldSurtax, rate.surtax))
            changed.push_back(rate);
    }
    return changed;
}

void write(store::Connection& connection, const RateChange& rate, const std::optional<Quarter>& quarter)
{
    if (!quarter) {
        // Matched on the stored spelling of the code, which RateChange carries over from ltetat.
        connection.exec(QStringLiteral("UPDATE ltetat SET ettxfc = ?, ettxfa = ? WHERE etcode = ?"),
                        {rate.tax, rate.surtax, rate.code});
        return;
    }
    // Deleting then inserting replaces the quarter's row whether or not one existed. importRates
    // calls this inside its transaction, so a failing insert does not leave the row deleted.
    connection.exec(QStringLiteral("DELETE FROM quarter_rates WHERE rate_year = ? AND rate_quarter = ? AND etcode = ?"),
                    {quarter->year, quarter->number, rate.code});
    connection.exec(QStringLiteral("INSERT INTO quarter_rates (rate_year, rate_quarter, etcode, tax_rate, "
                                   "surtax_rate) VALUES (?, ?, ?, ?, ?)"),
                    {quarter->year, quarter->number, rate.code, store::csv::writeNumber(rate.tax),
                     store::csv::writeNumber(rate.surtax)});
}

// A file of a few jurisdictions updates those alone: the others keep the
// quarter's rates, so that a correction never wipes the rest of the matrix.
void tellKept(store::Connection& connection, const Quarter& quarter, const std::vector<RateChange>& rates,
              const QHash<QString, Stored>& jurisdictions, Outcome& outcome)
{
    // Read after the writes on the same connection. Only the file's codes were written, so the
    // other codes' rows are as they stood before.
    const QHash<QString, Stored> matrix = quarterRates(connection, quarter);
    QSet<QString> given;
    for (const RateChange& rate : rates)
        given.insert(rate.code.trimmed().toUpper());
    // Sorted so that kept and withoutRate come in code order. Keys are normalised codes; the
    // stored spelling is what gets reported.
    QStringList codes = jurisdictions.keys();
    codes.sort();
    for (const QString& code : codes) {
        if (given.contains(code))
            continue;
        const QString& stored = jurisdictions[code].code;
        // A row counts as a rate only when its tax is not null. A kept entry carries the same
        // values as old and new rate, since nothing changed them.
        if (const auto old = matrix.find(code); old != matrix.end() && !old->tax.isNull())
            outcome.kept.push_back({stored, old->tax, old->surtax, old->tax.toDouble(), old->surtax.toDouble()});
        else
            outcome.withoutRate << stored;
    }
}

// Why a rate as written cannot be stored as it is; empty when it can.
std::optional<store::Bilingual> rateFault(const store::Bilingual& name, const QString& written, double rate)
{
    // Sign, then range, then decimal places, so each rate gets one reason. A text that Decimal
    // cannot read, or that changes when rounded to kRatePlaces, is refused for its places.
    if (rate < 0)
        return text::negativeRate(name, written);
    if (rate > kHighestRate)
        return text::rateTooHigh(name, written, kHighestRate);
    const std::optional<store::Decimal> exact = store::Decimal::fromText(written);
    if (!exact || exact->rounded(kRatePlaces, store::Rounding::HalfAwayFromZero) != *exact)
        return text::tooManyPlaces(name, written, kRatePlaces);
    return std::nullopt;
}

} // namespace

Outcome importRates(store::Connection& connection, const std::vector<store::csv::Record>& records,
                    const std::optional<Quarter>& quarter, const std::function<bool()>& beforeWrite)
{
    Outcome outcome;
    // Codes are checked against ltetat even for a quarter, so a quarter's matrix can only gain
    // jurisdictions that ltetat knows.
    const QHash<QString, Stored> stored = storedRates(connection);
    // The line on which each accepted code first appeared, named in the duplicate message.
    QHash<QString, int> seenOn;
    std::vector<RateChange> rates;
    for (size_t i = 0; i < records.size(); ++i) {
        const store::csv::Record& record = records[i];
        if (i == 0 && isHeader(record))
            continue;
        QList<store::Bilingual> reasons;
        const QString code = record.fields.value(0).trimmed().toUpper();
        // Reasons pile up before refusing, so a wrong field count and a bad code are reported
        // together. The else-if chain gives at most one code reason per line.
        if (record.fields.size() != 3)
            reasons << text::rateFieldCount(record.fields.size());
        if (code.isEmpty())
            reasons << text::codeMissing();
        else if (!stored.contains(code))
            reasons << text::unknownJurisdiction(code);
        else if (seenOn.contains(code))
            reasons << text::jurisdictionTwice(code, seenOn[code]);
        double values[2] = {0, 0};
        const store::Bilingual* names[2] = {&text::kTaxRate, &text::kSurtaxRate};
        // Rates are read only when there are exactly three fields, so a short record reports its
        // count rather than a missing rate.
        for (int k = 0; k < 2 && record.fields.size() == 3; ++k) {
            const QString written = record.fields[k + 1].trimmed();
            const std::optional<double> rate = store::csv::number(written);
            if (!rate)
                reasons << text::notANumber(*names[k], written);
            else if (const std::optional<store::Bilingual> fault = rateFault(*names[k], written, *rate))
                reasons << *fault;
            else
                values[k] = *rate;
        }
        if (!reasons.isEmpty()) {
            // A refused line is not entered in seenOn, so a later record with the same code is not
            // called a duplicate of it.
            outcome.refusals << store::text::onLine(record.line, store::joined(reasons, QStringLiteral(", ")));
            continue;
        }
        seenOn.insert(code, record.line);
        const Stored& before = stored[code];
        // The old rates here are ltetat's; changedRates replaces them with the destination's
        // before writing.
        rates.push_back({before.code, before.tax, before.surtax, values[0], values[1]});
    }
    // With no refusals, read counts every data record; otherwise it counts only those accepted.
    outcome.read = int(rates.size());
    if (!outcome.refusals.isEmpty())
        return outcome;
    // Nothing is copied or written for a file that changes nothing.
    if (!changedRates(connection, rates, quarter).empty()) {
        // beforeWrite runs before the transaction opens; returning false leaves the store
        // untouched.
        if (beforeWrite && !beforeWrite()) {
            outcome.stopped = true;
            return outcome;
        }
        store::TransactionGuard transaction(connection);
        // Changes are computed again inside the transaction, so what is written and reported
        // matches the store at that moment. If a write throws, commit is never reached.
        outcome.changes = changedRates(connection, rates, quarter);
        for (const RateChange& rate : outcome.changes)
            write(connection, rate, quarter);
        transaction.commit();
    }
    // Runs even when nothing changed, so a quarter import always reports the jurisdictions it left
    // out.
    if (quarter)
        tellKept(connection, *quarter, rates, stored, outcome);
    return outcome;
}

} // namespace reference::rateimport
