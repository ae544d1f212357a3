/*
 * Writes and reads the posting journal. openJournal runs inside postRegister's transaction before
 * any change. It inserts the ltjour row with totals computed in SQL and takes its number from
 * RETURNING. Under that number it stores each unit's odometers, the ltfukm totals as they are
 * before, and a copy of every register line in ltfuhi. readJournal lists ltjour rows newest first.
 * Time stamps are kept as text to the second, written by journalTime and parsed back by readTime.
 */
#include "period/postingjournal.h"

#include "period/ifta.h"
#include "store/decimalsql.h"
#include "store/linetype.h"
#include "store/schema.h"

namespace period {

namespace {

QDateTime readTime(const QVariant& value) { return QDateTime::fromString(value.toString(), Qt::ISODate); }

} // namespace

// Seconds are kept; milliseconds and the time zone are dropped, and readTime's ISO parse reads the
// text back.
QString journalTime(const QDateTime& when) { return when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

JournalId openJournal(store::Connection& connection, const RegisterSelection& selection, const JournalStamp& stamp)
{
    const WorkSession session = selection.session;
    // Summed as whole thousandths (gallons to millionths of a litre), so the
    // journal's totals are the posting's to the digit.
    const QString fuel = store::sql::units(QStringLiteral("difuel"), store::kThousandths);
    // Gallon rows ('G') are multiplied by the gallon constant's units and other rows by ten to its
    // scale, so both land on one scale before the sum and are read as millionths of a litre.
    const QString litres = store::sql::figure(
        QStringLiteral("SUM(CASE WHEN diliga = 'G' THEN %1 * %2 ELSE %1 * %3 END)")
            .arg(fuel, QString::number(qint64(kLitresPerUsGallon.units())), store::sql::power(kLitresPerUsGallon.scale())),
        store::kMillionths);
    const QString distance = store::sql::figure(
        QStringLiteral("SUM(%1)").arg(store::sql::units(QStringLiteral("didist"), store::kThousandths)),
        store::kThousandths);
    // Binds in placeholder order: company, period, first and last unit, time, profile; the session
    // for the line count; the session and two line types for the purchase count; the session for
    // litres and again for distance.
    QSqlQuery added = connection.exec(
        QStringLiteral(
            "INSERT INTO ltjour (jocomp, joperi, jodeeq, jofieq, jodate, jousag, jonbli, jonbac, jolitr, jodist) "
            "SELECT ?, CAST(? AS INTEGER), ?, ?, ?, ?, "
            "(SELECT COUNT(*) FROM ltfute WHERE wksess = ?), "
            "(SELECT COUNT(*) FROM %1 AND f.entype IN (?, ?)), "
            "(SELECT COALESCE(%3, 0) FROM ltfudi WHERE wksess = ?), "
            "(SELECT COALESCE(%4, 0) FROM ltfudi WHERE wksess = ?) RETURNING %2")
            .arg(kRegisterLines, store::kRowKey, litres, distance),
        {selection.company, selection.period, selection.firstEquipment, selection.lastEquipment,
         journalTime(stamp.when), stamp.profile, session, session, store::lineTypeCode(store::LineType::Fuel),
         store::lineTypeCode(store::LineType::ReeferFuel), session, session});
    // The INSERT's RETURNING gives one row; without it there is no posting number to store the
    // rest under.
    if (!added.next())
        throw store::DbError(store::ErrorNumber::None, QStringLiteral("ltjour: no posting number"));
    const JournalId journal = added.value(0).toLongLong();

    // The same units and readings the posting sets; a unit missing from
    // equipt is left as the posting leaves it, untouched.
    connection.exec(QStringLiteral("INSERT INTO ltjoeq (jejour, jecoeq, jekmav, jekmap) "
                                   "SELECT CAST(? AS INTEGER), e.eqcode, e.eqkmto, m.reading FROM equipt e JOIN "
                                   "(SELECT f.encoeq AS unit, MAX(f.entaux) AS reading FROM %1 AND f.entype = ? "
                                   "AND f.entaux IS NOT NULL GROUP BY f.encoeq) m ON m.unit = e.eqcode")
                        .arg(kRegisterLines),
                    {journal, session, store::lineTypeCode(store::LineType::Distance)});
    // The LEFT JOIN keeps every ltfudi row: jkfuel and jkdist hold the ltfukm totals before
    // addTotals, and jknouv is 1 where no ltfukm row exists yet.
    connection.exec(QStringLiteral("INSERT INTO ltjokm (jkjour, jkcoeq, jketat, jkperi, jkfuel, jkdist, jknouv) "
                                   "SELECT CAST(? AS INTEGER), d.dicoeq, d.diprov, d.dimois, k.kmfuel, k.kmdist, "
                                   "CASE WHEN k.%1 IS NULL THEN 1 ELSE 0 END FROM ltfudi d LEFT JOIN ltfukm k "
                                   "ON k.kmcomp = ? AND k.kmcoeq = d.dicoeq AND k.kmetat = d.diprov "
                                   "AND k.kmperi = d.dimois WHERE d.wksess = ?")
                        .arg(store::kRowKey),
                    {journal, selection.company, session});
    // The column list comes from ltfuen's schema, so ltfuhi receives every column by name plus
    // hirkey, the line's row key; ltfuhi needs a column of the same name for each.
    const QStringList columns = store::findTable(QStringLiteral("ltfuen"))->columnNames();
    connection.exec(
        QStringLiteral("INSERT INTO ltfuhi (hijour, hirkey, %1) SELECT CAST(? AS INTEGER), f.%2, f.%3 FROM %4")
            .arg(columns.join(QStringLiteral(", ")), store::kRowKey, columns.join(QStringLiteral(", f.")),
                 kRegisterLines),
        {journal, session});
    return journal;
}

std::vector<JournalEntry> readJournal(store::Connection& connection, const QString& company)
{
    // The WHERE clause and its bound company are added together, only when a company is given.
    const bool oneCompany = !company.isEmpty();
    QSqlQuery query = connection.exec(
        QStringLiteral("SELECT %1, jocomp, joperi, jodeeq, jofieq, jodate, jousag, jonbli, jonbac, jolitr, jodist, "
                       "joannu, jousan FROM ltjour %2 ORDER BY %1 DESC")
            .arg(store::kRowKey, oneCompany ? QStringLiteral("WHERE jocomp = ?") : QString()),
        oneCompany ? QVariantList{company} : QVariantList{});
    std::vector<JournalEntry> entries;
    while (query.next()) {
        JournalEntry e;
        e.id = query.value(0).toLongLong();
        e.company = query.value(1).toString();
        e.period = query.value(2).toInt();
        e.firstUnit = query.value(3).toString();
        e.lastUnit = query.value(4).toString();
        e.postedAt = readTime(query.value(5));
        e.postedBy = query.value(6).toString();
        e.lines = query.value(7).toInt();
        e.purchases = query.value(8).toInt();
        e.litres = query.value(9).toDouble();
        e.kilometres = query.value(10).toDouble();
        // A null joannu leaves reversedAt empty: the posting still stands.
        if (!query.value(11).isNull())
            e.reversedAt = readTime(query.value(11));
        e.reversedBy = query.value(12).toString();
        entries.push_back(e);
    }
    return entries;
}

} // namespace period
