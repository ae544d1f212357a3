#include "period/registre.h"

#include "period/periodinput.h"
#include "store/dialect.h"
#include "store/schema.h"

#include <QCryptographicHash>

namespace period {

namespace {

QByteArray fingerprint(const QSqlQuery& query, int firstColumn, int columnCount)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int i = firstColumn; i < firstColumn + columnCount; ++i) {
        const QVariant value = query.value(i);
        if (value.isNull())
            hash.addData("\x1e");
        else if (value.metaType().id() == QMetaType::Double)
            hash.addData(QByteArray::number(value.toDouble(), 'g', 17));
        else
            hash.addData(value.toString().toUtf8());
        hash.addData("\x1f");
    }
    return hash.result();
}

} // namespace

std::vector<RegisterLine> readRegisterLines(store::Connection& connection, const QString& session, bool lockRows)
{
    const QStringList columns = store::findTable(QStringLiteral("ltfuen"))->columnNames();
    const int ennume = int(columns.indexOf(QStringLiteral("ennume")));
    QSqlQuery query = connection.exec(
        QStringLiteral("SELECT f.%1, f.%2 FROM ltfuen f JOIN ltfute t ON f.%1 = t.terkey WHERE t.%3 = ? "
                       "ORDER BY f.%1%4")
            .arg(store::kRowKey, columns.join(QStringLiteral(", f.")), store::kWorkSession,
                 lockRows ? store::dialect::lockRowsClause(connection.config().isPostgres()) : QString()),
        {session});
    std::vector<RegisterLine> lines;
    while (query.next())
        lines.push_back(
            {query.value(0).toLongLong(), query.value(1 + ennume).toInt(), fingerprint(query, 1, int(columns.size()))});
    return lines;
}

RegisterSelection requestRegister(store::Connection& connection, const QString& session, const RegisterRequest& request)
{
    if (request.Compagnie.trimmed().isEmpty())
        throw Refusal(QStringLiteral("Vous devez entrer un code de compagnie"),
                      QStringLiteral("You must enter a company code"));
    RegisterSelection selection{session,
                                request.Compagnie.trimmed(),
                                requirePeriod(request.Peri, QStringLiteral("Vous devez entrer un numéro de période"),
                                              QStringLiteral("You must enter a period number")),
                                request.DebutEqui,
                                request.FinEqui,
                                {}};

    store::TransactionGuard transaction(connection);
    connection.exec(QStringLiteral("DELETE FROM ltfudi WHERE %1 = ?").arg(store::kWorkSession), {session});
    connection.exec(QStringLiteral("DELETE FROM ltfute WHERE %1 = ?").arg(store::kWorkSession), {session});
    // A line without quantity or distance counts for 0; "K", "D" or any other
    // unit than "M" is already kilometres.
    connection.exec(
        QStringLiteral(
            "INSERT INTO ltfute (tecoeq, teprov, tefuel, tedist, temois, terkey, %1) "
            "SELECT encoeq, enprov, "
            "CASE WHEN entype = 'MI' THEN 0 ELSE COALESCE(enquan, 0) END, "
            "CASE WHEN entype <> 'MI' THEN 0 WHEN endevi = 'M' THEN COALESCE(enmont, 0) * CAST(? AS DOUBLE PRECISION) "
            "ELSE COALESCE(enmont, 0) END, "
            "enperi, %2, ? FROM ltfuen "
            "WHERE encomp = ? AND enperi = ? AND encoeq BETWEEN ? AND ? AND entype IN ('CA', 'CB', 'MI')")
            .arg(store::kWorkSession, store::kRowKey),
        {kKmPerMile, session, selection.Compagnie, selection.Peri, selection.DebutEqui, selection.FinEqui});
    // A jurisdiction missing from ltetat keeps its row, as a US one would: the
    // first report shows it without a name, so nothing is posted unseen.
    connection.exec(QStringLiteral("INSERT INTO ltfudi (dicoeq, diprov, difuel, didist, dimois, diliga, %1) "
                                   "SELECT t.tecoeq, t.teprov, SUM(t.tefuel), SUM(t.tedist), t.temois, "
                                   "CASE WHEN e.etpays = 'C' THEN 'L' ELSE 'G' END, ? "
                                   "FROM ltfute t LEFT JOIN ltetat e ON e.etcode = t.teprov WHERE t.%1 = ? "
                                   "GROUP BY t.temois, t.teprov, t.tecoeq, e.etpays "
                                   "ORDER BY t.temois, t.teprov, t.tecoeq")
                        .arg(store::kWorkSession),
                    {session, session});
    selection.lines = readRegisterLines(connection, session, false);
    transaction.commit();
    return selection;
}

} // namespace period
