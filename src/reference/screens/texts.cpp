/*
 * Builds the reference screens' messages that take a value, each as a French and English pair
 * filled in with QString::arg.
 */
#include "reference/screens/texts.h"

namespace referencescreentext {

// One flag picks the verb in both languages: true gives supprimé and deleted, false gives modifié
// and changed.
store::Bilingual conflitUsagers(bool supprime)
{
    return {QStringLiteral("Un autre poste a %1 un usager depuis l'ouverture de cette fenêtre. Rien n'a été "
                           "enregistré et votre saisie est conservée : enregistrez de nouveau pour la "
                           "garder, ou fermez la fenêtre pour l'abandonner.")
                .arg(supprime ? QStringLiteral("supprimé") : QStringLiteral("modifié")),
            QStringLiteral("Another workstation %1 a user since this window was opened. Nothing was saved and "
                           "what you typed is kept: save again to keep it, or close the window to drop it.")
                .arg(supprime ? QStringLiteral("deleted") : QStringLiteral("changed"))};
}

// The row number appears exactly as the caller gives it.
store::Bilingual nomUsagerObligatoire(int ligne)
{
    return {QStringLiteral("Le nom d'usager est obligatoire (ligne %1).").arg(ligne),
            QStringLiteral("The user name is required (row %1).").arg(ligne)};
}

store::Bilingual nomUsagerExiste(const QString& nom)
{
    return {QStringLiteral("Le nom d'usager « %1 » existe déjà.").arg(nom),
            QStringLiteral("The user name \"%1\" already exists.").arg(nom)};
}

// The code appears between angle brackets exactly as typed, even when empty.
store::Bilingual compagnieInexistante(const QString& code)
{
    return {QStringLiteral("Code compagnie <%1> n'existe pas").arg(code),
            QStringLiteral("Company code <%1> does not exist").arg(code)};
}

store::Bilingual etatExisteDeja(const QString& code)
{
    return {QStringLiteral("L'état %1 existe déjà. Veuillez entrer un autre code!").arg(code),
            QStringLiteral("The state or province code %1 already exists. Please enter another code!").arg(code)};
}

store::Refusal uniteOdometre()
{
    return {QStringLiteral("L'unité de l'odomètre doit être K (kilomètres), M (milles) ou D (pas d'odomètre)."),
            QStringLiteral("The odometer unit must be K (kilometres), M (miles) or D (no odometer).")};
}

store::Refusal codeEtatRequis()
{
    return {QStringLiteral("Veuillez entrer le code de l'état ou de la province."),
            QStringLiteral("Please enter the state or province code.")};
}

store::Refusal codePays()
{
    return {QStringLiteral("Le code pays doit être C (Canada) ou U (USA)."),
            QStringLiteral("The country code must be C (Canada) or U (USA).")};
}

store::Refusal codeCompagnieRequis()
{
    return {QStringLiteral("Veuillez entrer le code de la compagnie."),
            QStringLiteral("Please enter the company code.")};
}

store::Refusal codeTypeRequis()
{
    return {QStringLiteral("Veuillez entrer le code."), QStringLiteral("Please enter the code.")};
}

// The two-argument arg fills %1 with the code and %2 with the company in a single pass, so a
// percent sign inside the code is not read as a marker. Example: code FU with company PB gives Le
// code FU existe déjà pour la compagnie PB.
store::Refusal codeTypeExiste(const QString& code, const QString& compagnie)
{
    return {QStringLiteral("Le code %1 existe déjà pour la compagnie %2.").arg(code, compagnie),
            QStringLiteral("The code %1 already exists for company %2.").arg(code, compagnie)};
}

} // namespace referencescreentext
