#include "tripsheets/calculs.h"

#include "store/decimal.h"
#include "store/textvalues.h"

#include <QRegularExpression>
#include <cmath>

namespace tripsheets {

std::optional<double> typedNumber(const QString& texte)
{
    const QString t = texte.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double valeur = store::LireNombre(t, &ok);
    if (ok)
        return valeur;
    return std::nullopt;
}

namespace {

QString sansGroupes(double valeur, int decimales)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // Never "-0" or "-0.00".
    if (valeur == 0.0)
        valeur = 0.0;
    return l.toString(valeur, 'f', decimales);
}

using store::Decimal;

// Halves away from zero, on the decimal the value was typed as.
double arrondi(const Decimal& valeur, int decimales)
{
    const double r = valeur.rounded(decimales, store::Rounding::HalfAwayFromZero).toDouble();
    return r == 0.0 ? 0.0 : r;
}

} // namespace

QString formatMontant(double valeur) { return sansGroupes(arrondi(Decimal::fromDouble(valeur), 2), 2); }

QString formatEntier(double valeur) { return sansGroupes(arrondi(Decimal::fromDouble(valeur), 0), 0); }

double partieEntiere(double valeur) { return std::trunc(valeur); }

double montantAchat(double quantite, double prix)
{
    return store::roundCents(Decimal::fromDouble(quantite) * Decimal::fromDouble(prix)).toDouble();
}

std::optional<double> prixDepuisMontant(double montant, double quantite)
{
    const std::optional<Decimal> prix = store::roundCents(Decimal::fromDouble(montant), Decimal::fromDouble(quantite));
    return prix ? std::optional(prix->toDouble()) : std::nullopt;
}

double distanceParcourue(double depart, double fin)
{
    return arrondi(Decimal::fromDouble(fin) - Decimal::fromDouble(depart), 0);
}

double odometreFin(double depart, double distance) { return partieEntiere(depart) + partieEntiere(distance); }

bool quantiteAdmise(std::optional<store::LineType> type, double quantite)
{
    return type != store::LineType::Fuel || partieEntiere(quantite) <= 1000;
}

QString periodeDe(const QDate& date) { return date.toString(QStringLiteral("yyyyMM")); }

bool periodeValide(const QString& texte)
{
    static const QRegularExpression forme(QStringLiteral("^\\d{4}(0[1-9]|1[0-2])$"));
    return forme.match(texte).hasMatch();
}

std::optional<qint16> lireEntier16(const QString& texte)
{
    static const QRegularExpression chiffres(QStringLiteral("^\\d{1,9}$"));
    const QString t = texte.trimmed();
    if (!chiffres.match(t).hasMatch())
        return std::nullopt;
    const int valeur = t.toInt();
    if (valeur > 32767)
        return std::nullopt;
    return qint16(valeur);
}

std::optional<QDate> lireDate(const QString& texte)
{
    static const QRegularExpression jma(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4}|\\d{2})$"));
    const QString t = texte.trimmed();
    if (const auto m = jma.match(t); m.hasMatch()) {
        int annee = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            annee += 2000;
        const QDate date(annee, m.captured(2).toInt(), m.captured(1).toInt());
        return date.isValid() ? std::optional(date) : std::nullopt;
    }
    const QDate iso = QDate::fromString(t, Qt::ISODate);
    return iso.isValid() ? std::optional(iso) : std::nullopt;
}

QString ecrireDateSaisie(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

std::optional<bool> montantEnRouge(const QString& texte)
{
    if (texte.isEmpty())
        return std::nullopt;
    const auto valeur = typedNumber(texte);
    return valeur && partieEntiere(*valeur) <= 0;
}

} // namespace tripsheets
