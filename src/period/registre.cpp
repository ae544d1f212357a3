#include "period/registre.h"

#include "period/periodinput.h"
#include "period/texts.h"
#include "store/decimalsql.h"
#include "store/dialect.h"
#include "store/linetype.h"
#include "store/schema.h"

#include <QCryptographicHash>

namespace period {

namespace {

// Every value of a line in one text, as a JSON array: no two different lines
// give the same text (SQLite writes a number to 15 significant digits). Built
// by the engine in one call, the line comes back as one value instead of
// twenty; the engine's JSON costs a third of joining the values one by one.
QString fingerprintExpression(const QStringList& columns, bool postgres)
{
    QStringList values;
    for (const QString& column : columns)
        values << QStringLiteral("f.") + column;
    return store::dialect::jsonArray(values, postgres);
}

} // namespace

std::vector<RegisterLine> readRegisterLines(store::Connection& connection, WorkSession session, bool lockRows)
{
    // Ordered by the work rows' index, which holds the same keys in order:
    // ordered by the line's own key, SQLite sorted every fingerprint first.
    QSqlQuery query = connection.exec(
        QStringLiteral("SELECT f.%1, f.ennume, %2 FROM ltfuen f JOIN ltfute t ON f.%1 = t.terkey WHERE t.%3 = ? "
                       "ORDER BY t.terkey%4")
            .arg(store::kRowKey,
                 fingerprintExpression(store::findTable(QStringLiteral("ltfuen"))->columnNames(),
                                       connection.config().isPostgres()),
                 store::kWorkSession,
                 lockRows ? store::dialect::lockRowsClause(connection.config().isPostgres()) : QString()),
        {session});
    std::vector<RegisterLine> lines;
    while (query.next())
        lines.push_back({query.value(0).toLongLong(), query.value(1).toInt(),
                         QCryptographicHash::hash(query.value(2).toString().toUtf8(), QCryptographicHash::Sha1)});
    return lines;
}

RegisterSelection requestRegister(store::Connection& connection, WorkSession session, const RegisterRequest& request)
{
    if (request.company.trimmed().isEmpty())
        throw text::companyMissing();
    RegisterSelection selection{session,
                                request.company.trimmed(),
                                requirePeriod(request.period, text::kPeriodNumberMissing),
                                request.firstEquipment,
                                request.lastEquipment,
                                {}};

    store::TransactionGuard transaction(connection);
    connection.exec(QStringLiteral("DELETE FROM ltfudi WHERE %1 = ?").arg(store::kWorkSession), {session});
    connection.exec(QStringLiteral("DELETE FROM ltfute WHERE %1 = ?").arg(store::kWorkSession), {session});
    // A line without quantity or distance counts for 0; "K", "D" or any other
    // unit than "M" is already kilometres. Miles turn into kilometres to the
    // thousandth in whole numbers, and the sums add whole thousandths: the
    // register carries no binary remainder into the posted totals.
    const QString kilometres = store::sql::figure(
        store::sql::roundedQuotient(
            store::sql::units(QStringLiteral("COALESCE(enmont, 0)"), store::kThousandths) + QStringLiteral(" * ") +
                QString::number(qint64(kKmPerMile.units())),
            store::sql::power(kKmPerMile.scale())),
        store::kThousandths);
    const QString distance = store::lineTypeCode(store::LineType::Distance);
    connection.exec(
        QStringLiteral("INSERT INTO ltfute (tecoeq, teprov, tefuel, tedist, temois, terkey, %1) "
                       "SELECT encoeq, enprov, "
                       "CASE WHEN entype = ? THEN 0 ELSE COALESCE(enquan, 0) END, "
                       "CASE WHEN entype <> ? THEN 0 WHEN endevi = 'M' THEN %3 ELSE COALESCE(enmont, 0) END, "
                       "enperi, %2, ? FROM ltfuen "
                       "WHERE encomp = ? AND enperi = ? AND encoeq BETWEEN ? AND ? AND entype IN (?, ?, ?)")
            .arg(store::kWorkSession, store::kRowKey, kilometres),
        {distance, distance, session, selection.company, selection.period, selection.firstEquipment,
         selection.lastEquipment, store::lineTypeCode(store::LineType::Fuel),
         store::lineTypeCode(store::LineType::ReeferFuel), distance});
    // A jurisdiction missing from ltetat keeps its row, as a US one would: the
    // first report shows it without a name, so nothing is posted unseen. A
    // country typed in lower case is still Canada.
    const auto sum = [](const char* column) {
        return store::sql::figure(
            QStringLiteral("SUM(%1)").arg(store::sql::units(QString::fromLatin1(column), store::kThousandths)),
            store::kThousandths);
    };
    connection.exec(QStringLiteral("INSERT INTO ltfudi (dicoeq, diprov, difuel, didist, dimois, diliga, %1) "
                                   "SELECT t.tecoeq, t.teprov, %2, %3, t.temois, "
                                   "CASE WHEN UPPER(e.etpays) = 'C' THEN 'L' ELSE 'G' END, ? "
                                   "FROM ltfute t LEFT JOIN ltetat e ON e.etcode = t.teprov WHERE t.%1 = ? "
                                   "GROUP BY t.temois, t.teprov, t.tecoeq, e.etpays "
                                   "ORDER BY t.temois, t.teprov, t.tecoeq")
                        .arg(store::kWorkSession, sum("t.tefuel"), sum("t.tedist")),
                    {session, session});
    selection.lines = readRegisterLines(connection, session, false);
    transaction.commit();
    return selection;
}

} // namespace period
