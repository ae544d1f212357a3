/*
 * Builds the trip-sheet refusals and notices, each in French and English with the same values
 * filled into both. The store::Refusal builders describe input that is turned down: a full line
 * list, an incomplete header, a bad date or period, a sheet or driver number out of range, an
 * exhausted or taken sheet number, a criterion that is not whole, and equipment locked by distance
 * lines. The three store::Bilingual builders explain why a save wrote nothing because the stored
 * sheet was posted, deleted or changed after it was read.
 */
#include "tripsheets/texts.h"

namespace tripsheets {

// The line screen raises this when the typed row holds the last line and the list can take no more
// lines.
store::Refusal listePleine()
{
    return {QStringLiteral("L'enveloppe a atteint le nombre maximum de lignes (32766). "
                           "Enregistrez-la et continuez dans une nouvelle enveloppe."),
            QStringLiteral("The trip sheet has reached the maximum number of lines (32766). "
                           "Save it and go on in a new trip sheet.")};
}

// Shown when the type cell is entered while any header field except the number is empty. The focus
// then goes to the company field.
store::Refusal enteteIncomplete()
{
    return {QStringLiteral("Un des champs requis dans l'entête n'a pas été rempli"),
            QStringLiteral("One of the requested fields is empty")};
}

store::Refusal dateSaisieInvalide()
{
    return {QStringLiteral("Le format de la date entrée n'est pas correct"), QStringLiteral("Wrong date format")};
}

store::Refusal periodeInvalide()
{
    return {QStringLiteral("La période doit avoir six chiffres, l'année puis le mois (01 à 12), par exemple 200403."),
            QStringLiteral("The period must be six digits, the year then the month (01 to 12), for example 200403.")};
}

// Sheet numbers start at 1, while driver codes below start at 0.
store::Refusal numeroHorsLimite()
{
    return {QStringLiteral("Le numéro d'enveloppe doit être un nombre entier de 1 à 32767."),
            QStringLiteral("The trip sheet number must be a whole number from 1 to 32767.")};
}

store::Refusal chauffeurHorsLimite()
{
    return {QStringLiteral("Le code chauffeur doit être un nombre entier de 0 à 32767."),
            QStringLiteral("The driver code must be a whole number from 0 to 32767.")};
}

// Takes only the company, because the text itself names the highest number, so no next number can
// be offered.
store::Refusal numerosEpuises(const QString& compagnie)
{
    return {
        QStringLiteral("La compagnie %1 a déjà une enveloppe numéro 32767 : aucun numéro plus haut n'est possible.")
            .arg(compagnie),
        QStringLiteral("Company %1 already has trip sheet number 32767: no higher number is possible.").arg(compagnie)};
}

// The company fills %1 and the number fills %2, in both languages.
store::Refusal numeroDejaPris(const QString& compagnie, int numero)
{
    return {QStringLiteral("La compagnie %1 a déjà une enveloppe numéro %2 : l'enveloppe n'a pas été modifiée.")
                .arg(compagnie)
                .arg(numero),
            QStringLiteral("Company %1 already has a trip sheet number %2: the trip sheet was not changed.")
                .arg(compagnie)
                .arg(numero)};
}

// Each language gets its own field name: the French in guillemets and the English in straight
// quotes.
store::Refusal critereNonEntier(const QString& champFrancais, const QString& champAnglais)
{
    return {QStringLiteral("Le critère « %1 » doit être un nombre entier.").arg(champFrancais),
            QStringLiteral("The criterion \"%1\" must be a whole number.").arg(champAnglais)};
}

// The equipment appears twice in each text. QString::arg fills every %1, so one call fills both
// places.
store::Refusal uniteDesDistances(const QString& equipement)
{
    return {QStringLiteral("Des lignes de distance sont saisies pour l'équipement %1 : il ne peut plus être changé. "
                           "Remettez %1, ou Annuler et recommencez l'enveloppe.")
                .arg(equipement),
            QStringLiteral("Distance lines are typed for equipment %1: it can no longer be changed. "
                           "Put %1 back, or Cancel and start the trip sheet again.")
                .arg(equipement)};
}

store::Bilingual enveloppeReportee(int numero)
{
    return {QStringLiteral("L'enveloppe %1 a été reportée par le registre depuis que vous l'avez lue. "
                           "Rien n'a été enregistré : ses lignes sont déjà dans les cumuls reportés.")
                .arg(numero),
            QStringLiteral("Trip sheet %1 was posted by the register since you read it. Nothing was "
                           "saved: its lines are already in the posted figures.")
                .arg(numero)};
}

// The deleted notice also covers a sheet posted in the meantime, as its text says, and tells the
// clerk the typing is kept.
store::Bilingual enveloppeEffacee(int numero)
{
    return {QStringLiteral("L'enveloppe %1 a été effacée (ou reportée par le registre) depuis que vous "
                           "l'avez lue. Rien n'a été enregistré et votre saisie est conservée.")
                .arg(numero),
            QStringLiteral("Trip sheet %1 was deleted (or posted by the register) since you read it. "
                           "Nothing was saved and what you typed is kept.")
                .arg(numero)};
}

// Tells the clerk that confirming again overwrites the other change, while Cancel drops what was
// typed.
store::Bilingual enveloppeModifiee(int numero)
{
    return {QStringLiteral("L'enveloppe %1 a été modifiée par une autre fenêtre ou un autre poste depuis "
                           "que vous l'avez lue. Rien n'a été enregistré et votre saisie est conservée : "
                           "Confirmer de nouveau la remplace par votre saisie, Annuler abandonne votre "
                           "saisie.")
                .arg(numero),
            QStringLiteral("Trip sheet %1 was changed by another window or workstation since you read it. "
                           "Nothing was saved and what you typed is kept: Accept again replaces it with "
                           "what you typed, Cancel drops what you typed.")
                .arg(numero)};
}

} // namespace tripsheets
