/*
 * Reads typed numbers, shows figures rounded without grouping, works out the third figure of a
 * line from the other two, and reads periods, small integers and dates by hand. The hand readers
 * share chiffresAscii, which moves a position forward so that fields can be read one after
 * another.
 */
#include "tripsheets/calculs.h"

#include "store/decimal.h"
#include "store/textvalues.h"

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
using store::Rounding;

// The figure rounded as it is shown; the locale's figures are doubles, and
// one of at most 16 digits prints back as the decimal it was.
QString montre(const Decimal& valeur, int decimales)
{
    // The rounding, half away from zero, is done on the Decimal before printing, so the double is
    // already at the shown precision.
    return sansGroupes(valeur.rounded(decimales, Rounding::HalfAwayFromZero).toDouble(), decimales);
}

} // namespace

QString formatMontant(const Decimal& valeur) { return montre(valeur, 2); }

QString formatEntier(const Decimal& valeur) { return montre(valeur, 0); }

double partieEntiere(double valeur) { return std::trunc(valeur); }

LineFigures thirdFigure(std::optional<store::LineType> type, LineFigures figures)
{
    const bool distance = type == store::LineType::Distance;
    // A price wins over an amount already there, which is recomputed; with neither, the figures
    // come back unchanged. On a distance line, a start of 120000 and an end of 120450 give 450;
    // given a distance of 450 instead, the end becomes 120450 from whole parts.
    if (figures.price) {
        figures.amount = distance ? (*figures.price - figures.quantity).rounded(0, Rounding::HalfAwayFromZero)
                                  : store::roundCents(figures.quantity * *figures.price);
    } else if (figures.amount) {
        const auto whole = [](const Decimal& d) { return d.rounded(0, Rounding::TowardZero); };
        figures.price = distance ? std::optional(whole(figures.quantity) + whole(*figures.amount))
                                 : store::roundCents(*figures.amount, figures.quantity);
    }
    return figures;
}

bool paidAsComputed(const Decimal& amount, const Decimal& computed)
{
    const Decimal difference = store::roundCents(amount) - computed;
    const Decimal cent(1, store::kCents);
    return difference <= cent && -difference <= cent;
}

bool quantiteAdmise(std::optional<store::LineType> type, double quantite)
{
    // Only fuel lines are bounded; 1000.9 truncates to 1000 and passes.
    return type != store::LineType::Fuel || partieEntiere(quantite) <= 1000;
}

namespace {

// The ASCII digits of `t` from `*at`, one to `most` of them, as a number; the
// position moves past them. -1 when there is none.
int chiffresAscii(QStringView t, qsizetype* at, int most)
{
    int valeur = 0;
    const qsizetype debut = *at;
    while (*at < t.size() && *at - debut < most && t[*at] >= u'0' && t[*at] <= u'9')
        valeur = valeur * 10 + (t[(*at)++].unicode() - u'0');
    return *at == debut ? -1 : valeur;
}

bool separateurDate(QStringView t, qsizetype* at)
{
    if (*at >= t.size() || (t[*at] != u'/' && t[*at] != u'.' && t[*at] != u'-'))
        return false;
    ++*at;
    return true;
}

} // namespace

QString periodeDe(const QDate& date) { return date.toString(QStringLiteral("yyyyMM")); }

// Figures are read by hand rather than by patterns: an import reads several
// on each of its lines.
bool periodeValide(const QString& texte)
{
    qsizetype at = 0;
    const int periode = chiffresAscii(texte, &at, 6);
    const int mois = periode % 100;
    // Exactly six digits with a month from 01 to 12, and the year is not checked; "202413" and
    // "20241" both fail.
    return at == 6 && at == texte.size() && mois >= 1 && mois <= 12;
}

std::optional<qint16> lireEntier16(const QString& texte)
{
    const QString t = texte.trimmed();
    qsizetype at = 0;
    // At most nine digits are read, so the int cannot overflow before the 32767 check; no sign is
    // read, so negatives are refused.
    const int valeur = chiffresAscii(t, &at, 9);
    if (valeur < 0 || at != t.size() || valeur > 32767)
        return std::nullopt;
    return qint16(valeur);
}

std::optional<QDate> lireDate(const QString& texte)
{
    const QString t = texte.trimmed();
    qsizetype at = 0;
    const int jour = chiffresAscii(t, &at, 2);
    // Day, month and year take one or two, one or two, and two or four digits, with any of / . -
    // between them, mixed or not; "05/03/24" gives 5 March 2024.
    const int mois = jour >= 0 && separateurDate(t, &at) ? chiffresAscii(t, &at, 2) : -1;
    if (mois >= 0 && separateurDate(t, &at)) {
        const qsizetype debutAnnee = at;
        int annee = chiffresAscii(t, &at, 4);
        const qsizetype chiffres = at - debutAnnee;
        if (at == t.size() && (chiffres == 4 || chiffres == 2)) {
            if (chiffres == 2)
                annee += 2000;
            const QDate date(annee, mois, jour);
            return date.isValid() ? std::optional(date) : std::nullopt;
        }
    }
    // Reached when the first form does not fit, as with "2024-03-05", whose third character is no
    // separator; an impossible date in the first form, such as 31/02/2024, has already returned
    // empty.
    const QDate iso = QDate::fromString(t, Qt::ISODate);
    return iso.isValid() ? std::optional(iso) : std::nullopt;
}

QString ecrireDateSaisie(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

std::optional<bool> montantEnRouge(const QString& texte)
{
    if (texte.isEmpty())
        return std::nullopt;
    const auto valeur = typedNumber(texte);
    // A blank or unreadable text gives false, not empty; 0.50 and -3 give true, and 1.2 gives
    // false.
    return valeur && partieEntiere(*valeur) <= 0;
}

} // namespace tripsheets
