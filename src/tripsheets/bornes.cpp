/*
 * Checks a trip-sheet line's three figures against fixed bounds and, when one falls outside them,
 * throws a Refusal whose text names that figure and shows its value.
 */
#include "tripsheets/bornes.h"

#include "tripsheets/calculs.h"
#include "tripsheets/texts.h"

#include <cmath>

namespace tripsheets {

namespace {

constexpr double kQuantite = 100000;
constexpr double kPrix = 100;
constexpr double kMontant = 1000000;
constexpr double kOdometre = 9999999;

const store::Bilingual& nom(bool distance, Chiffre chiffre)
{
    switch (chiffre) {
    case Chiffre::Quantite:
        return distance ? kNomOdometreDebut : kNomQuantite;
    case Chiffre::Prix:
        return distance ? kNomOdometreFin : kNomTaux;
    case Chiffre::Montant:
        break;
    }
    return distance ? kNomDistance : kNomMontant;
}

} // namespace

bool chiffreAdmis(std::optional<store::LineType> type, Chiffre chiffre, double valeur)
{
    if (!std::isfinite(valeur))
        return false;
    // Distance lines allow no negatives; other lines bound the absolute value, so a credit of -500
    // passes just as a purchase of 500 does, while 100 001 fails.
    if (type == store::LineType::Distance)
        return valeur >= 0 && valeur <= kOdometre;
    const double borne = chiffre == Chiffre::Quantite ? kQuantite : chiffre == Chiffre::Prix ? kPrix : kMontant;
    return std::abs(valeur) <= borne;
}

void verifierChiffre(std::optional<store::LineType> type, Chiffre chiffre, double valeur)
{
    if (chiffreAdmis(type, chiffre, valeur))
        return;
    const store::Bilingual& n = nom(type == store::LineType::Distance, chiffre);
    // A figure of hundreds of digits is shown as a power of ten.
    const QString texte =
        std::abs(valeur) < 1e12 ? formatMontant(store::Decimal::fromDouble(valeur)) : QString::number(valeur, 'g', 6);
    throw store::Refusal(horsLimites(n, texte));
}

void verifierBornes(const LigneEnveloppe& ligne)
{
    const std::optional<store::LineType> type = ligne.type();
    // Quantity is checked first, then price, then amount, so the Refusal names the first figure
    // that fails.
    verifierChiffre(type, Chiffre::Quantite, ligne.enquan);
    verifierChiffre(type, Chiffre::Prix, ligne.entaux);
    verifierChiffre(type, Chiffre::Montant, ligne.enmont);
}

} // namespace tripsheets
