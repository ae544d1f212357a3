/*
 * Reads and writes the exchange rate kept per company in ltcomp.cotaux. read and write each open
 * their own connection from the config. parse turns typed text into a rate apart from the store.
 */
#include "reference/exchangerate.h"

#include "store/textvalues.h"

#include <QSqlQuery>
#include <cmath>

namespace reference::exchangerate {

CurrentRate read(const store::DbConfig& config, const QString& company)
{
    store::Connection connection(config);
    QSqlQuery query = connection.exec(QStringLiteral("SELECT cotaux FROM ltcomp WHERE cocomp = ?"), {company});
    // When no row has the code, the defaults of CurrentRate come back: found false and rate null.
    if (!query.next())
        return {};
    const QVariant rate = query.value(0);
    // Whatever type the driver gives, a stored rate comes back as a double; a null column stays
    // null, so callers can tell "no rate" from zero.
    return {true, rate.isNull() ? QVariant() : QVariant(rate.toDouble())};
}

std::optional<double> parse(const QString& text)
{
    bool ok = false;
    const double rate = store::LireNombre(text, &ok);
    // Refuses what ok alone lets through: a non-finite value, zero or a negative. "0" gives
    // nothing.
    if (!ok || !std::isfinite(rate) || rate <= 0)
        return std::nullopt;
    return rate;
}

bool write(const store::DbConfig& config, const QString& company, double rate)
{
    store::Connection connection(config);
    const QSqlQuery query =
        connection.exec(QStringLiteral("UPDATE ltcomp SET cotaux = ? WHERE cocomp = ?"), {rate, company});
    // numRowsAffected is zero when no row has that code, hence false.
    return query.numRowsAffected() > 0;
}

} // namespace reference::exchangerate
