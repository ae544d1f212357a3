/*
 * Two one-query look-ups. Each opens a connection made for the call and holds it only until the
 * call returns. Store errors are not caught here.
 */
#include "reference/recherchesressources.h"

std::optional<QString> raisonSociale(const store::DbConfig& config, const QString& code)
{
    store::Connection connection(config);
    QSqlQuery query = connection.exec(QStringLiteral("SELECT conom1 FROM ltcomp WHERE cocomp = ?"), {code});
    if (!query.next())
        return std::nullopt;
    return query.value(0).toString();
}

bool chauffeurExiste(const store::DbConfig& config, qlonglong numero)
{
    store::Connection connection(config);
    return connection.exists(QStringLiteral("SELECT 1 FROM ltchau WHERE chnume = ?"), {numero});
}
