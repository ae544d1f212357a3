#include "tripsheets/texts.h"

namespace tripsheets {

store::Refusal listePleine()
{
    return {QStringLiteral("L'enveloppe a atteint le nombre maximum de lignes (32766). "
                           "Enregistrez-la et continuez dans une nouvelle enveloppe."),
            QStringLiteral("The trip sheet has reached the maximum number of lines (32766). "
                           "Save it and go on in a new trip sheet.")};
}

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

store::Refusal numerosEpuises(const QString& compagnie)
{
    return {
        QStringLiteral("La compagnie %1 a déjà une enveloppe numéro 32767 : aucun numéro plus haut n'est possible.")
            .arg(compagnie),
        QStringLiteral("Company %1 already has trip sheet number 32767: no higher number is possible.").arg(compagnie)};
}

store::Refusal numeroDejaPris(const QString& compagnie, int numero)
{
    return {QStringLiteral("La compagnie %1 a déjà une enveloppe numéro %2 : l'enveloppe n'a pas été modifiée.")
                .arg(compagnie)
                .arg(numero),
            QStringLiteral("Company %1 already has a trip sheet number %2: the trip sheet was not changed.")
                .arg(compagnie)
                .arg(numero)};
}

store::Refusal critereNonEntier(const QString& champFrancais, const QString& champAnglais)
{
    return {QStringLiteral("Le critère « %1 » doit être un nombre entier.").arg(champFrancais),
            QStringLiteral("The criterion \"%1\" must be a whole number.").arg(champAnglais)};
}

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

store::Bilingual enveloppeEffacee(int numero)
{
    return {QStringLiteral("L'enveloppe %1 a été effacée (ou reportée par le registre) depuis que vous "
                           "l'avez lue. Rien n'a été enregistré et votre saisie est conservée.")
                .arg(numero),
            QStringLiteral("Trip sheet %1 was deleted (or posted by the register) since you read it. "
                           "Nothing was saved and what you typed is kept.")
                .arg(numero)};
}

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

store::Bilingual fieldCount(qsizetype fields, int expected)
{
    return store::Bilingual{QStringLiteral("%1 champ(s) au lieu de %2"), QStringLiteral("%1 field(s) instead of %2")}
        .arg(fields)
        .arg(expected);
}

store::Bilingual companyNotGiven(const QString& company, const QString& given)
{
    return store::Bilingual{QStringLiteral("compagnie %1 alors que --company est %2"),
                            QStringLiteral("company %1 while --company is %2")}
        .arg(company, given);
}

store::Bilingual headerDiffers(const QString& number, int firstLine)
{
    return store::Bilingual{QStringLiteral("l'en-tête de l'enveloppe %1 diffère de celui de la ligne %2"),
                            QStringLiteral("the header of trip sheet %1 differs from that of line %2")}
        .arg(number)
        .arg(firstLine);
}

store::Bilingual fileChanged(const QString& path)
{
    return store::Bilingual{QStringLiteral("le fichier %1 a changé pendant qu'il était lu : rien n'a été enregistré"),
                            QStringLiteral("%1 changed while it was read: nothing was stored")}
        .arg(path);
}

// The first program shows these two in French whatever the profile's language.
store::Bilingual typeInvalide()
{
    return {QStringLiteral("Le type de code entré n'est pas valide !"),
            QStringLiteral("Le type de code entré n'est pas valide !")};
}

store::Bilingual quantiteNulle()
{
    return {QStringLiteral("La quantitée ne peut être NULL !"), QStringLiteral("La quantitée ne peut être NULL !")};
}

store::Bilingual champVide()
{
    return {QStringLiteral("Ce champ ne peut être vide"), QStringLiteral("This field can not be empty")};
}

store::Bilingual champNomme(const store::Bilingual& nom, const store::Bilingual& texte)
{
    return {QStringLiteral("%1 : %2").arg(nom.french, texte.french),
            QStringLiteral("%1: %2").arg(nom.english, texte.english)};
}

store::Bilingual tropDeCaracteres(const store::Bilingual& nom, int largeur)
{
    return {QStringLiteral("%1 : au plus %2 caractères").arg(nom.french).arg(largeur),
            QStringLiteral("%1: at most %2 characters").arg(nom.english).arg(largeur)};
}

store::Bilingual provinceInconnue(const QString& code)
{
    return store::Bilingual{QStringLiteral("Province ou état « %1 » inconnu"),
                            QStringLiteral("Unknown province or state \"%1\"")}
        .arg(code);
}

store::Bilingual pasUnNombre(const store::Bilingual& nom, const QString& texte)
{
    return {QStringLiteral("%1 « %2 » n'est pas un nombre").arg(nom.french, texte),
            QStringLiteral("%1 \"%2\" is not a number").arg(nom.english, texte)};
}

store::Bilingual plusDe1000SurCA(const QString& quantite)
{
    return store::Bilingual{QStringLiteral("Quantité %1 : plus de 1000 sur une ligne CA"),
                            QStringLiteral("Quantity %1: more than 1000 on a CA line")}
        .arg(quantite);
}

store::Bilingual horsLimites(const store::Bilingual& nom, const QString& valeur)
{
    return {QStringLiteral("%1 %2 : hors des limites qu'un camion et une pompe peuvent donner").arg(nom.french, valeur),
            QStringLiteral("%1 %2: beyond what a truck and a fuel pump can give").arg(nom.english, valeur)};
}

store::Bilingual quantiteNonPositive(const QString& quantite)
{
    return store::Bilingual{QStringLiteral("Quantité %1 : elle doit être plus grande que 0"),
                            QStringLiteral("Quantity %1: it must be above 0")}
        .arg(quantite);
}

store::Bilingual montantPasProduit(const QString& montant, const QString& produit)
{
    return store::Bilingual{QStringLiteral("Le montant %1 n'est pas la quantité fois le taux (%2)"),
                            QStringLiteral("The amount %1 is not the quantity times the price (%2)")}
        .arg(montant, produit);
}

store::Bilingual aucunPrix(const QString& type)
{
    return store::Bilingual{QStringLiteral("Ni taux ni montant, et aucun prix par défaut pour %1"),
                            QStringLiteral("No price nor amount, and no default price for %1")}
        .arg(type);
}

store::Bilingual sansUniteOdometre(const QString& equipement)
{
    return store::Bilingual{QStringLiteral("L'équipement %1 n'a pas d'unité d'odomètre (K, M ou D)"),
                            QStringLiteral("Equipment %1 has no odometer unit (K, M or D)")}
        .arg(equipement);
}

store::Bilingual finOuDistanceRequise()
{
    return {QStringLiteral("Il faut l'odomètre de fin ou la distance"),
            QStringLiteral("The end odometer or the distance is needed")};
}

store::Bilingual distancePasDifference(const QString& distance, const QString& difference)
{
    return store::Bilingual{QStringLiteral("La distance %1 n'est pas la fin moins le début (%2)"),
                            QStringLiteral("The distance %1 is not the end less the start (%2)")}
        .arg(distance, difference);
}

store::Bilingual finSousDepart(const QString& fin, const QString& depart)
{
    return store::Bilingual{QStringLiteral("L'odomètre de fin %1 est plus bas que le début %2"),
                            QStringLiteral("The end odometer %1 is lower than the start %2")}
        .arg(fin, depart);
}

store::Bilingual compagnieInconnue(const QString& code)
{
    return store::Bilingual{QStringLiteral("Compagnie %1 inconnue"), QStringLiteral("Unknown company %1")}.arg(code);
}

store::Bilingual equipementInconnu(const QString& code)
{
    return store::Bilingual{QStringLiteral("Équipement %1 inconnu"), QStringLiteral("Unknown equipment %1")}.arg(code);
}

store::Bilingual chauffeurInconnu(const QString& code)
{
    return store::Bilingual{QStringLiteral("Chauffeur %1 inconnu"), QStringLiteral("Unknown driver %1")}.arg(code);
}

} // namespace tripsheets
