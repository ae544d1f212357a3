/*
 * Posts an accepted register in one transaction. verify first compares the lines the request read
 * with what the session holds now. openJournal then records what the posting is about to change,
 * and setOdometers, addTotals and copyPurchases apply the register to equipt, ltfukm and ltfuel.
 * The posted ltfuen lines and the session's work rows are deleted last. The journal must be
 * written before the other steps, since it stores odometers and totals as they were; the deletes
 * come last because every earlier step reads the lines through kRegisterLines with the session as
 * its first parameter.
 */
#include "period/posting.h"

#include "period/periodinput.h"
#include "period/texts.h"
#include "store/decimal.h"
#include "store/decimalsql.h"
#include "store/linetype.h"
#include "store/schema.h"

namespace period {

namespace {

// Walks both lists in step while row keys and fingerprints match; it passes only if both lists end
// together and ltfute holds exactly as many session rows as lines read now. A mismatch inside the
// selection names that line's trip sheet; anything else (lines added since, or extra work rows)
// asks for the request again.
void verify(store::Connection& connection, const RegisterSelection& selection)
{
    const std::vector<RegisterLine> now = readRegisterLines(connection, selection.session, true);
    const qint64 workRows =
        connection
            .scalar(QStringLiteral("SELECT COUNT(*) FROM ltfute WHERE %1 = ?").arg(store::kWorkSession),
                    {selection.session})
            .toLongLong();
    size_t i = 0;
    while (i < selection.lines.size() && i < now.size() && selection.lines[i].rowKey == now[i].rowKey &&
           selection.lines[i].fingerprint == now[i].fingerprint)
        ++i;
    if (i == selection.lines.size() && i == now.size() && workRows == qint64(now.size()))
        return;
    if (i < selection.lines.size())
        throw text::tripSheetChanged(selection.lines[i].ennume);
    throw text::registerRequestedAgain();
}

// Takes each unit's greatest non-null end reading among the session's distance lines; a unit with
// only empty readings is not listed and keeps its odometer. All readings are read before any
// update runs on the connection. The count is of units read, whether or not equipt has a row for
// them.
int setOdometers(store::Connection& connection, WorkSession session)
{
    // Per unit rather than per line: a fleet has a few hundred units.
    QSqlQuery greatest = connection.exec(
        QStringLiteral("SELECT f.encoeq, MAX(f.entaux) FROM %1 AND f.entype = ? AND f.entaux IS NOT NULL "
                       "GROUP BY f.encoeq ORDER BY f.encoeq")
            .arg(kRegisterLines),
        {session, store::lineTypeCode(store::LineType::Distance)});
    std::vector<std::pair<QString, double>> readings;
    while (greatest.next())
        readings.emplace_back(greatest.value(0).toString(), greatest.value(1).toDouble());
    for (const auto& [unit, reading] : readings)
        connection.exec(QStringLiteral("UPDATE equipt SET eqkmto = ? WHERE eqcode = ?"), {reading, unit});
    return int(readings.size());
}

// Merges the session's ltfudi rows into the company's ltfukm, keyed on unit, jurisdiction and
// month. The update adds into the rows of the selection's period that have a matching ltfudi row,
// then the insert creates the rows still missing. The order matters: inserting first would let the
// update add the new rows' amounts a second time.
void addTotals(store::Connection& connection, const RegisterSelection& s)
{
    const QString sameRow = QStringLiteral("FROM ltfudi d WHERE d.wksess = ? AND d.dicoeq = ltfukm.kmcoeq "
                                           "AND d.diprov = ltfukm.kmetat AND d.dimois = ltfukm.kmperi");
    // Added as whole thousandths: a sum of doubles would leave a remainder
    // that a later return's rounding can tip.
    const auto added = [&](const char* posted, const char* distributed) {
        // Both terms are turned into whole thousandths, added, then read back as a figure: 12.345
        // + 0.001 is 12345 + 1 = 12346 thousandths, 12.346.
        return store::sql::figure(
            QStringLiteral("%1 + (SELECT %2 %3)")
                .arg(store::sql::units(QStringLiteral("COALESCE(%1, 0)").arg(QLatin1String(posted)),
                                       store::kThousandths),
                     store::sql::units(QStringLiteral("d.") + QLatin1String(distributed), store::kThousandths),
                     sameRow),
            store::kThousandths);
    };
    // The binds follow the placeholders as written: the session for each of the two added
    // subqueries, then company and period, then the session of EXISTS.
    connection.exec(QStringLiteral("UPDATE ltfukm SET kmfuel = %1, kmdist = %2 "
                                   "WHERE kmcomp = ? AND kmperi = ? AND EXISTS (SELECT 1 %3)")
                        .arg(added("kmfuel", "difuel"), added("kmdist", "didist"), sameRow),
                    {s.session, s.session, s.company, s.period, s.session});
    // A row is created only where the company has none for that unit, jurisdiction and month, so
    // the rows just updated are not inserted again.
    connection.exec(QStringLiteral("INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) "
                                   "SELECT ?, d.dicoeq, d.diprov, d.dimois, d.difuel, d.didist FROM ltfudi d "
                                   "WHERE d.wksess = ? AND NOT EXISTS (SELECT 1 FROM ltfukm k WHERE k.kmcomp = ? "
                                   "AND k.kmcoeq = d.dicoeq AND k.kmetat = d.diprov AND k.kmperi = d.dimois)"),
                    {s.company, s.session, s.company});
}

// Copies the session's fuel and reefer-fuel lines into ltfuel in row-key order, each stamped with
// the journal number. A price that is 0 or null is replaced by amount over quantity; with a
// quantity of 0 or null the CASE has no branch left and the price stays null.
int copyPurchases(store::Connection& connection, WorkSession session, JournalId journal)
{
    // A missing price is the amount over the quantity to the cent, halves away
    // from zero, as the trip-sheet screen works it out: in whole cents and
    // thousandths, since a quotient of doubles lands below its half.
    const QString cents = store::sql::units(QStringLiteral("f.enmont"), store::kCents);
    const QString quantity = store::sql::units(QStringLiteral("f.enquan"), store::kThousandths);
    const QString scaled = QStringLiteral("%1 * %2").arg(cents, store::sql::power(store::kThousandths));
    // A negative quantity has both operands negated, so the rounded quotient always gets a
    // positive divisor. Example: amount 10.00 and quantity 3.000 give 1000 cents × 1000 = 1000000
    // over 3000 = 333.33, rounded to 333 cents, 3.33.
    const QString price = QStringLiteral("CASE WHEN %1 > 0 THEN %2 WHEN %1 < 0 THEN %3 END")
                              .arg(quantity, store::sql::roundedQuotient(scaled, quantity),
                                   store::sql::roundedQuotient(QStringLiteral("-(%1)").arg(scaled),
                                                               QStringLiteral("-(%1)").arg(quantity)));
    const QSqlQuery insert = connection.exec(
        QStringLiteral("INSERT INTO ltfuel (elcomp, elnume, elcoeq, elperi, elfour, ellieu, elprov, elnufa, eldtfa, "
                       "elquan, eltaux, eldevi, eljour) "
                       "SELECT f.encomp, f.ennume, f.encoeq, f.enperi, f.enfour, f.enlieu, f.enprov, f.ennufa, "
                       "f.endtfa, f.enquan, "
                       "CASE WHEN f.entaux <> 0 THEN f.entaux WHEN f.enquan <> 0 THEN %2 END, "
                       "f.endevi, CAST(? AS INTEGER) FROM %1 AND f.entype IN (?, ?) ORDER BY f.rowkey")
            .arg(kRegisterLines, store::sql::figure(price, store::kCents)),
        {journal, session, store::lineTypeCode(store::LineType::Fuel),
         store::lineTypeCode(store::LineType::ReeferFuel)});
    return insert.numRowsAffected();
}

} // namespace

// Each step is announced before it runs; anything thrown by a step or by the callback leaves
// commit unreached.
PostingSummary postRegister(store::Connection& connection, const RegisterSelection& selection,
                            const JournalStamp& stamp, const std::function<void(PostingStep)>& beforeStep)
{
    const auto step = [&](PostingStep s) {
        if (beforeStep)
            beforeStep(s);
    };
    PostingSummary summary;
    store::TransactionGuard transaction(connection);
    step(PostingStep::Verify);
    verify(connection, selection);
    step(PostingStep::Journal);
    summary.journal = openJournal(connection, selection, stamp);
    step(PostingStep::Odometers);
    summary.odometers = setOdometers(connection, selection.session);
    step(PostingStep::Totals);
    addTotals(connection, selection);
    step(PostingStep::Purchases);
    summary.purchases = copyPurchases(connection, selection.session, summary.journal);
    step(PostingStep::DeleteLines);
    // The row count becomes linesPosted; only the row keys ltfute holds for the session are
    // deleted.
    summary.linesPosted =
        connection
            .exec(QStringLiteral("DELETE FROM ltfuen WHERE rowkey IN (SELECT terkey FROM ltfute WHERE wksess = ?)"),
                  {selection.session})
            .numRowsAffected();
    step(PostingStep::EmptyWorkTables);
    connection.exec(QStringLiteral("DELETE FROM ltfudi WHERE wksess = ?"), {selection.session});
    // ltfute is emptied only after the delete above has read its terkey column.
    connection.exec(QStringLiteral("DELETE FROM ltfute WHERE wksess = ?"), {selection.session});
    transaction.commit();
    return summary;
}

} // namespace period
