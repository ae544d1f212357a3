/*
 * Builds the bilingual messages that carry a variable part, setting the typed code or rate, and
 * the ceiling, into both the French and the English text.
 */
#include "screens/texts.h"

namespace screentext {

store::Bilingual codeExisteDeja(const QString& code)
{
    return {QStringLiteral("Le code %1 existe déjà.").arg(code),
            QStringLiteral("The code %1 already exists.").arg(code)};
}

store::Refusal tauxInvalide(const QString& taux)
{
    // The rate appears exactly as typed, so the user sees what was refused; each example uses its
    // language's decimal mark.
    return {QStringLiteral("Le taux « %1 » n'est pas valide : entrez un nombre de zéro ou plus (ex. 0,246).").arg(taux),
            QStringLiteral("The rate \"%1\" is not valid: enter a number of zero or more (e.g. 0.246).").arg(taux)};
}

store::Refusal tauxTropHaut(const QString& taux, const QString& plafond)
{
    // plafond arrives already formatted; arg(taux, plafond) fills %1 and %2 in one pass, so a % in
    // the typed rate is not read as a marker.
    return {QStringLiteral("Le taux %1 dépasse %2, le plus haut taux accepté. Vérifiez la virgule.").arg(taux, plafond),
            QStringLiteral("The rate %1 is above %2, the highest rate accepted. Check the decimal mark.")
                .arg(taux, plafond)};
}

} // namespace screentext
