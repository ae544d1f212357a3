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

struct Nom {
    const char* francais;
    const char* anglais;
};

Nom nom(bool distance, Chiffre chiffre)
{
    switch (chiffre) {
    case Chiffre::Quantite:
        return distance ? Nom{"Odomètre début", "Start odometer"} : Nom{"Quantité", "Quantity"};
    case Chiffre::Prix:
        return distance ? Nom{"Odomètre fin", "End odometer"} : Nom{"Taux", "Price"};
    case Chiffre::Montant:
        break;
    }
    return distance ? Nom{"Distance", "Distance"} : Nom{"Montant", "Amount"};
}

} // namespace

bool chiffreAdmis(std::optional<store::LineType> type, Chiffre chiffre, double valeur)
{
    if (!std::isfinite(valeur))
        return false;
    if (type == store::LineType::Distance)
        return valeur >= 0 && valeur <= kOdometre;
    const double borne = chiffre == Chiffre::Quantite ? kQuantite : chiffre == Chiffre::Prix ? kPrix : kMontant;
    return std::abs(valeur) <= borne;
}

void verifierChiffre(std::optional<store::LineType> type, Chiffre chiffre, double valeur)
{
    if (chiffreAdmis(type, chiffre, valeur))
        return;
    const Nom n = nom(type == store::LineType::Distance, chiffre);
    // A figure of hundreds of digits is shown as a power of ten.
    const QString texte =
        std::abs(valeur) < 1e12 ? formatMontant(store::Decimal::fromDouble(valeur)) : QString::number(valeur, 'g', 6);
    throw store::Refusal(QStringLiteral("%1 %2 : hors des limites qu'un camion et une pompe peuvent donner")
                               .arg(QString::fromUtf8(n.francais), texte),
                           QStringLiteral("%1 %2: beyond what a truck and a fuel pump can give")
                               .arg(QString::fromUtf8(n.anglais), texte));
}

void verifierBornes(const LigneEnveloppe& ligne)
{
    const std::optional<store::LineType> type = ligne.type();
    verifierChiffre(type, Chiffre::Quantite, ligne.enquan);
    verifierChiffre(type, Chiffre::Prix, ligne.entaux);
    verifierChiffre(type, Chiffre::Montant, ligne.enmont);
}

} // namespace tripsheets
