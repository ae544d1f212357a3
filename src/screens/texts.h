#pragma once

#include "store/bilingual.h"
#include "store/error.h"

#include <QString>

// The texts of the record and request screens' shared frame, each in French
// and in English.
namespace screentext {

// A write over a row another workstation changed or deleted meanwhile.
inline const store::Bilingual conflitEffacement{
    QStringLiteral("Un autre poste a modifié cet enregistrement depuis que vous l'avez lu. "
                   "Il n'a pas été effacé; il est montré tel qu'il est maintenant."),
    QStringLiteral("Another workstation changed this record since you read it. It was not "
                   "deleted; it is shown as it now stands.")};
inline const store::Bilingual conflitSuppression{
    QStringLiteral("Un autre poste a supprimé cet enregistrement depuis que vous l'avez lu. "
                   "Rien n'a été enregistré et votre saisie est conservée."),
    QStringLiteral("Another workstation deleted this record since you read it. Nothing was "
                   "saved and what you typed is kept.")};
inline const store::Bilingual conflitModification{
    QStringLiteral("Un autre poste a modifié cet enregistrement depuis que vous l'avez lu. "
                   "Rien n'a été enregistré et votre saisie est conservée : Annuler montre "
                   "l'enregistrement tel qu'il est maintenant, Confirmer de nouveau le remplace "
                   "par votre saisie."),
    QStringLiteral("Another workstation changed this record since you read it. Nothing was saved "
                   "and what you typed is kept: Cancel shows the record as it now stands, Accept "
                   "again replaces it with what you typed.")};

// A new row whose unique key another row already has.
store::Bilingual codeExisteDeja(const QString& code);

// Asked when a window closes over an edit.
inline const store::Bilingual enregistrerModifications{
    QStringLiteral("Voulez vous enregistrer les modifications apportées ?"), QStringLiteral("Save the modification ?")};

// The request screens' buttons; some have always been spelt "Anuler".
inline const store::Bilingual confirmerRequete{QStringLiteral("&Confirmer"), QStringLiteral("&OK")};
inline const store::Bilingual annulerRequete{QStringLiteral("&Annuler"), QStringLiteral("C&ancel")};
inline const store::Bilingual anulerRequete{QStringLiteral("Anuler"), QStringLiteral("C&ancel")};

// A rate typed in a field.
store::Refusal tauxInvalide(const QString& taux);
store::Refusal tauxTropHaut(const QString& taux, const QString& plafond);

} // namespace screentext
