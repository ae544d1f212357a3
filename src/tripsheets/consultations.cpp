/*
 * Answers the trip-sheet screen's look-ups with queries on the connection it is given, each
 * reading at most the first row it returns. A missing row gives nullopt, and a NULL gives an empty
 * or zero value. prochainNumero reads the company's highest number. Only when that is 32767 does
 * it also read every number the company holds. It then hands both to numeroSuivant, which does the
 * choosing and is also used when an import numbers its trip sheets.
 */
#include "tripsheets/consultations.h"

#include "tripsheets/calculs.h"
#include "tripsheets/texts.h"

namespace tripsheets {

// Below the bound the next number is plusHaut + 1, and `pris` is not looked at. For example, 41
// gives 42, and 0 for a company with no rows gives 1.
qint16 numeroSuivant(const QSet<int>& pris, int plusHaut, const QString& compagnie, bool* repris)
{
    if (repris)
        *repris = plusHaut >= 32767;
    if (plusHaut < 32767)
        return qint16(plusHaut + 1);
    // One trip sheet numbered at the bound must not stop the company's numbering.
    for (int numero = 1; numero < 32767; ++numero)
        if (!pris.contains(numero))
            return qint16(numero);
    throw numerosEpuises(compagnie);
}

qint16 prochainNumero(store::Connection& connection, const QString& compagnie)
{
    // A company with no rows gives a NULL MAX, which toInt reads as 0.
    const int plusHaut =
        connection.scalar(QStringLiteral("SELECT MAX(ennume) FROM ltfuen WHERE encomp = ?"), {compagnie}).toInt();
    QSet<int> pris;
    // The full set is read only at the bound, where a free number below the highest must be found.
    if (plusHaut >= 32767) {
        QSqlQuery q =
            connection.exec(QStringLiteral("SELECT DISTINCT ennume FROM ltfuen WHERE encomp = ?"), {compagnie});
        while (q.next())
            pris.insert(q.value(0).toInt());
    }
    return numeroSuivant(pris, plusHaut, compagnie);
}

std::optional<double> prixParDefaut(store::Connection& connection, const QString& compagnie, store::LineType type)
{
    QSqlQuery q = connection.exec(QStringLiteral("SELECT tytaux FROM ltfuty WHERE tycomp = ? AND tycode = ?"),
                                  {compagnie, store::lineTypeCode(type)});
    // A missing row and a NULL tytaux both mean that no default price is stored.
    if (!q.next() || q.value(0).isNull())
        return std::nullopt;
    return q.value(0).toDouble();
}

namespace {

std::optional<QString> texte(store::Connection& connection, const QString& sql, const QVariant& cle)
{
    QSqlQuery q = connection.exec(sql, {cle});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

} // namespace

std::optional<QString> nomChauffeur(store::Connection& connection, const QString& chauffeur)
{
    // A text that is not a number never reaches the query, so it is answered like an unknown
    // driver.
    const auto numero = lireEntier16(chauffeur);
    if (!numero)
        return std::nullopt;
    return texte(connection, QStringLiteral("SELECT chnomc FROM ltchau WHERE chnume = ?"), int(*numero));
}

std::optional<Equipement> equipement(store::Connection& connection, const QString& code)
{
    QSqlQuery q = connection.exec(QStringLiteral("SELECT eqodom, eqkmto FROM equipt WHERE eqcode = ?"), {code});
    if (!q.next())
        return std::nullopt;
    return Equipement{q.value(0).toString().trimmed().toUpper(), q.value(1).toDouble()};
}

std::optional<QString> paysJuridiction(store::Connection& connection, const QString& code)
{
    const auto pays = texte(connection, QStringLiteral("SELECT etpays FROM ltetat WHERE etcode = ?"), code);
    if (!pays)
        return std::nullopt;
    return pays->toUpper();
}

double odometreStocke(store::Connection& connection, const QString& code)
{
    const QVariant fin =
        connection.scalar(QStringLiteral("SELECT MAX(entaux) FROM ltfuen WHERE encoeq = ? AND entype = ?"),
                          {code, store::lineTypeCode(store::LineType::Distance)});
    // Both an invalid and a NULL result, as given for a unit with no distance line, fall back to
    // the unit's own eqkmto, then to 0.
    if (!fin.isNull() && fin.isValid())
        return fin.toDouble();
    const auto unite = equipement(connection, code);
    return unite ? unite->odometre : 0.0;
}

} // namespace tripsheets
