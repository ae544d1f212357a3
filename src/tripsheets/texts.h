#pragma once

#include "store/error.h"

#include <QString>

namespace tripsheets {

// The refusals of the trip-sheet rules, each in both languages, thrown before
// anything is written.
store::Refusal listePleine();
store::Refusal enteteIncomplete();
store::Refusal dateSaisieInvalide();
store::Refusal periodeInvalide();
store::Refusal numeroHorsLimite();
store::Refusal chauffeurHorsLimite();
store::Refusal numerosEpuises(const QString& compagnie);
store::Refusal numeroDejaPris(const QString& compagnie, int numero);
store::Refusal uniteDesDistances(const QString& equipement);
store::Refusal critereNonEntier(const QString& champFrancais, const QString& champAnglais);

// Why a trip sheet being modified was not saved: it is no longer stored as it
// was read.
store::Bilingual enveloppeReportee(int numero);
store::Bilingual enveloppeEffacee(int numero);
store::Bilingual enveloppeModifiee(int numero);

// A trip-sheet line or header refused by the checks the screen and the
// import share; a figure's or a cell's name comes in both languages.
// The names the refusals give the cells and figures of a line.
inline const store::Bilingual kNomFournisseur{QStringLiteral("Fournisseur"), QStringLiteral("Supplier")};
inline const store::Bilingual kNomLieuAchat{QStringLiteral("Lieu d'achat"), QStringLiteral("Purchase place")};
inline const store::Bilingual kNomNumeroFacture{QStringLiteral("Numéro de facture"), QStringLiteral("Invoice #")};
inline const store::Bilingual kNomQuantite{QStringLiteral("Quantité"), QStringLiteral("Quantity")};
inline const store::Bilingual kNomTaux{QStringLiteral("Taux"), QStringLiteral("Price")};
inline const store::Bilingual kNomMontant{QStringLiteral("Montant"), QStringLiteral("Amount")};
// The amount cell's name as the first program spells it.
inline const store::Bilingual kNomMontantCellule{QStringLiteral("Montant"), QStringLiteral("Ammount")};
inline const store::Bilingual kNomOdometreDebut{QStringLiteral("Odomètre début"), QStringLiteral("Start odometer")};
inline const store::Bilingual kNomOdometreFin{QStringLiteral("Odomètre fin"), QStringLiteral("End odometer")};
inline const store::Bilingual kNomDistance{QStringLiteral("Distance"), QStringLiteral("Distance")};

store::Bilingual typeInvalide();
store::Bilingual champVide();
store::Bilingual champNomme(const store::Bilingual& nom, const store::Bilingual& texte);
store::Bilingual tropDeCaracteres(const store::Bilingual& nom, int largeur);
store::Bilingual provinceInconnue(const QString& code);
store::Bilingual quantiteNulle();
store::Bilingual pasUnNombre(const store::Bilingual& nom, const QString& texte);
store::Bilingual plusDe1000SurCA(const QString& quantite);
store::Bilingual horsLimites(const store::Bilingual& nom, const QString& valeur);
store::Bilingual quantiteNonPositive(const QString& quantite);
store::Bilingual montantPasProduit(const QString& montant, const QString& produit);
store::Bilingual aucunPrix(const QString& type);
store::Bilingual sansUniteOdometre(const QString& equipement);
store::Bilingual finOuDistanceRequise();
store::Bilingual distancePasDifference(const QString& distance, const QString& difference);
store::Bilingual finSousDepart(const QString& fin, const QString& depart);
store::Bilingual compagnieInconnue(const QString& code);
store::Bilingual equipementInconnu(const QString& code);
store::Bilingual chauffeurInconnu(const QString& code);

// Why a row of a trip-sheet file, or the file itself, was refused.
store::Bilingual fieldCount(qsizetype fields, int expected);
store::Bilingual companyNotGiven(const QString& company, const QString& given);
store::Bilingual headerDiffers(const QString& number, int firstLine);
store::Bilingual fileChanged(const QString& path);

// The words of the trip-sheet list, as short in English as in French.
inline const store::Bilingual kSheetListCaption{QStringLiteral("Liste des Enveloppes"),
                                                QStringLiteral("Trip sheets list")};
inline const store::Bilingual kSheetListTitle{QStringLiteral("LISTE DES ENVELOPPES"),
                                              QStringLiteral("TRIP SHEETS LIST")};
inline const store::Bilingual kListSheetNumber{QStringLiteral("Numéro Env."), QStringLiteral("Sheet no.")};
inline const store::Bilingual kListUnit{QStringLiteral("Équipement"), QStringLiteral("Unit")};
inline const store::Bilingual kListDriver{QStringLiteral("Chauffeur"), QStringLiteral("Driver")};
inline const store::Bilingual kListSheetDate{QStringLiteral("Date Env."), QStringLiteral("Sheet date")};
inline const store::Bilingual kListPeriod{QStringLiteral("Période"), QStringLiteral("Period")};

} // namespace tripsheets
