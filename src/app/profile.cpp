/*
 * Reads and updates a user's row in ltcous, each call opening its own connection from the config.
 * readProfile gives the name, company and language of the row found; updateProfile reports whether
 * any row was affected.
 */
#include "app/profile.h"

#include <QSqlQuery>

std::optional<Profile> readProfile(const store::DbConfig& config, const QString& userName)
{
    store::Connection connection(config);
    QSqlQuery query =
        connection.exec(QStringLiteral("SELECT usnom1, uscomp, uslang FROM ltcous WHERE usnom1 = ?"), {userName});
    // Only the first matching row is read.
    if (!query.next())
        return std::nullopt;
    return Profile{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
}

bool updateProfile(const store::DbConfig& config, const QString& userName, const QString& company,
                   const QString& language)
{
    store::Connection connection(config);
    const QSqlQuery query = connection.exec(QStringLiteral("UPDATE ltcous SET uscomp = ?, uslang = ? WHERE usnom1 = ?"),
                                            {company, language, userName});
    return query.numRowsAffected() > 0;
}
