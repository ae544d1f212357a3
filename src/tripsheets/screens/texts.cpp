/*
 * Builds the two trip-sheet screen messages that carry values, with the same values filled into
 * the French and the English. numeroRemplace names the typed number, the company and the number
 * the sheet was saved under; effacerEnveloppe asks before deleting the named sheet.
 */
#include "tripsheets/screens/texts.h"

namespace tripsheetscreentext {

store::Bilingual numeroRemplace(int numero, const QString& compagnie, int nouveau)
{
    return {QStringLiteral("Le numéro %1 était déjà pris pour la compagnie %2 : "
                           "l'enveloppe a été enregistrée sous le numéro %3.")
                .arg(numero)
                .arg(compagnie)
                .arg(nouveau),
            QStringLiteral("Number %1 was already taken for company %2: "
                           "the trip sheet was saved as number %3.")
                .arg(numero)
                .arg(compagnie)
                .arg(nouveau)};
}

store::Bilingual effacerEnveloppe(const QString& numero)
{
    return {QStringLiteral("Voulez-vous effacer l'enveloppe %1 ?").arg(numero),
            QStringLiteral("Do you want to delete trip sheet %1?").arg(numero)};
}

} // namespace tripsheetscreentext
