/*
 * Holds the reference screens' fixed texts as inline Bilingual constants, grouped by window, and
 * declares the builders for texts that take a value. Callers pick one side with selonLangue and
 * the application state. Refusal is used for the texts returned by the record screens' field
 * rules.
 */
#pragma once

#include "store/bilingual.h"
#include "store/error.h"

#include <QString>
#include <array>

// The texts of the reference screens, each in French and in English.
namespace referencescreentext {

// Window titles and tabs.
inline const store::Bilingual gestionEquipements{QStringLiteral("Gestion des équipements"),
                                                 QStringLiteral("Trucks management")};
inline const store::Bilingual gestionChauffeurs{QStringLiteral("Gestion des chauffeurs"),
                                                QStringLiteral("Drivers management")};
// One pair per tab of the drivers' window; the array size fixes the count at four.
inline const std::array<store::Bilingual, 4> ongletsChauffeur{{
    {QStringLiteral("Info Chauffeur"), QStringLiteral("Info Driver")},
    {QStringLiteral("Paie"), QStringLiteral("Pay")},
    {QStringLiteral("Enveloppe"), QStringLiteral("Trip sheet")},
    {QStringLiteral("Vérification"), QStringLiteral("Verification")},
}};
inline const store::Bilingual titreCompagnie{QStringLiteral("Compagnie"), QStringLiteral("Company")};
inline const store::Bilingual gestionEtats{QStringLiteral("Gestion des états/provinces"),
                                           QStringLiteral("States/Provinces management")};
inline const store::Bilingual ongletEtat{QStringLiteral("ÉTAT"), QStringLiteral("STATE")};
inline const store::Bilingual gestionTypesCodes{QStringLiteral("Gestion des types de codes"),
                                                QStringLiteral("Codes type management")};
// Title of the exchange-rate window.
inline const store::Bilingual tauxDeChange{QStringLiteral("Taux de change"), QStringLiteral("Change rate")};
inline const store::Bilingual gestionUsagers{QStringLiteral("Gestion des usagers"), QStringLiteral("Users management")};

// The list requests' titles.
inline const store::Bilingual impressionFournisseurs{QStringLiteral("Impression des fournisseurs"),
                                                     QStringLiteral("Suppliers list")};
inline const store::Bilingual impressionEquipements{QStringLiteral("Impression des équipement"),
                                                    QStringLiteral("Equipments list")};
inline const store::Bilingual impressionEtats{QStringLiteral("Impression des états"), QStringLiteral("States list")};
inline const store::Bilingual impressionChauffeurs{QStringLiteral("Impression des chauffeurs"),
                                                   QStringLiteral("Drivers list")};
inline const store::Bilingual chauffeurNonEntier{QStringLiteral("Le numéro de chauffeur doit être un nombre entier."),
                                                 QStringLiteral("The driver number must be a whole number.")};

// The users' window.
inline const store::Bilingual usagers{QStringLiteral("Usagers"), QStringLiteral("Users")};
inline const store::Bilingual grilleUsagers{QStringLiteral("GESTION DES UAGERS"), QStringLiteral("Users management")};
// Only the user's name and language have English titles.
inline const std::array<store::Bilingual, 8> colonnesUsagers{{
    {QStringLiteral("Nom usager"), QStringLiteral("User name")},
    {QStringLiteral("Code Cie"), QStringLiteral("Code Cie")},
    {QStringLiteral("Ecran Tarif."), QStringLiteral("Ecran Tarif.")},
    {QStringLiteral("Gr. GL"), QStringLiteral("Gr. GL")},
    {QStringLiteral("Langue"), QStringLiteral("Language")},
    {QStringLiteral("Gr. menu"), QStringLiteral("Gr. menu")},
    {QStringLiteral("1er Menu"), QStringLiteral("1er Menu")},
    {QStringLiteral("Groupe imprimante"), QStringLiteral("Groupe imprimante")},
}};
inline const store::Bilingual modificationsTerminees{QStringLiteral("Modifications terminées"),
                                                     QStringLiteral("Save datas")};
inline const store::Bilingual profilIllisible{QStringLiteral("Lecture du profil impossible."),
                                              QStringLiteral("The profile could not be read.")};
inline const store::Bilingual usagersIllisibles{QStringLiteral("Lecture des usagers impossible."),
                                                QStringLiteral("The users could not be read.")};
inline const store::Bilingual modificationsNonEnregistrees{
    QStringLiteral("Les modifications n'ont pas été enregistrées."), QStringLiteral("The changes were not saved.")};
// Another workstation changed (or, `supprime`, deleted) a user meanwhile.
store::Bilingual conflitUsagers(bool supprime);
// The row number appears exactly as the caller gives it.
store::Bilingual nomUsagerObligatoire(int ligne);
store::Bilingual nomUsagerExiste(const QString& nom);

// The exchange rate's window.
inline const store::Bilingual confirmerTaux{QStringLiteral("Confirmer"), QStringLiteral("OK")};
// Caption of the error box shown when reading the current rate throws.
inline const store::Bilingual tauxIllisible{QStringLiteral("Lecture du taux impossible."),
                                            QStringLiteral("The rate could not be read.")};
// Shown by the exchange-rate window when the new rate fails to parse; the field is then selected
// for retyping.
inline const store::Bilingual nouveauTauxInvalide{
    QStringLiteral("Le nouveau taux doit être un nombre plus grand que zéro."),
    QStringLiteral("The new rate must be a number greater than zero.")};
// Built with the company code that writing the rate could not find.
store::Bilingual compagnieInexistante(const QString& code);
// Caption of the error box shown when writing the rate throws; the database error's own text
// follows it.
inline const store::Bilingual tauxNonEnregistre{QStringLiteral("Le taux n'a pas été enregistré."),
                                                QStringLiteral("The rate was not saved.")};

// The record screens' checks.
inline const store::Bilingual erreurAjout{QStringLiteral("Erreure d'ajout"), QStringLiteral("Adding error")};
inline const store::Bilingual entrerCodeChauffeur{QStringLiteral("Veuillez entrer un code chauffeur"),
                                                  QStringLiteral("Enter a driver code please")};
store::Bilingual etatExisteDeja(const QString& code);
// These return Refusal, the type the record screens' field rules give back; codeRefuse in
// frmltfuty is one such rule.
store::Refusal uniteOdometre();
store::Refusal codeEtatRequis();
store::Refusal codePays();
store::Refusal codeCompagnieRequis();
// Used by the code-type screen's rule: the first for a blank code, the second for a code already
// stored for the company.
store::Refusal codeTypeRequis();
store::Refusal codeTypeExiste(const QString& code, const QString& compagnie);

} // namespace referencescreentext
