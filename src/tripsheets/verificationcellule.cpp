#include "tripsheets/verificationcellule.h"

#include "tripsheets/calculs.h"

namespace tripsheets {

namespace {

// The names a refusal gives the cells; a figure's name follows the line's kind.
store::Bilingual nom(CelluleLigne cellule, bool distance)
{
    switch (cellule) {
    case CelluleLigne::Fournisseur:
        return kNomFournisseur;
    case CelluleLigne::Lieu:
        return kNomLieuAchat;
    case CelluleLigne::Facture:
        return kNomNumeroFacture;
    case CelluleLigne::Quantite:
        return distance ? kNomOdometreDebut : kNomQuantite;
    case CelluleLigne::Taux:
        return distance ? kNomOdometreFin : kNomTaux;
    case CelluleLigne::Montant:
        return distance ? kNomDistance : kNomMontantCellule;
    case CelluleLigne::Type:
    case CelluleLigne::Province:
    case CelluleLigne::Date:
        break;
    }
    return {};
}

// The widths are those of the screen's cells.
int largeur(CelluleLigne cellule)
{
    return cellule == CelluleLigne::Fournisseur ? 6 : cellule == CelluleLigne::Lieu ? 35 : 15;
}

} // namespace

store::LineType verifierType(const QString& code)
{
    if (const std::optional<store::LineType> type = store::lineTypeFromCode(code))
        return *type;
    throw LigneRefusee(CelluleLigne::Type, typeInvalide());
}

void verifierTexte(CelluleLigne cellule, const QString& texte, Naming naming)
{
    const store::Bilingual n = nom(cellule, false);
    if (texte.trimmed().isEmpty())
        throw LigneRefusee(cellule, naming == Naming::Bare ? champVide() : champNomme(n, champVide()));
    const int l = largeur(cellule);
    if (texte.size() > l)
        throw LigneRefusee(cellule, tropDeCaracteres(n, l));
}

QString verifierProvince(const QString& code, const std::optional<QString>& pays)
{
    if (!pays)
        throw LigneRefusee(CelluleLigne::Province, provinceInconnue(code));
    return *pays;
}

QDate verifierDate(const QString& texte)
{
    const std::optional<QDate> date = lireDate(texte);
    if (!date)
        throw LigneRefusee(CelluleLigne::Date, dateSaisieInvalide().texts());
    return *date;
}

void exigerQuantite(const QString& texte)
{
    if (texte.trimmed().isEmpty())
        throw LigneRefusee(CelluleLigne::Quantite, quantiteNulle());
}

std::optional<double> lireChiffre(CelluleLigne cellule, std::optional<store::LineType> type, const QString& texte)
{
    if (texte.trimmed().isEmpty())
        return std::nullopt;
    if (const std::optional<double> valeur = typedNumber(texte))
        return valeur;
    throw LigneRefusee(cellule, pasUnNombre(nom(cellule, type == store::LineType::Distance), texte.trimmed()));
}

void verifierQuantiteCA(std::optional<store::LineType> type, double quantite, const QString& texte)
{
    if (!quantiteAdmise(type, quantite))
        throw LigneRefusee(CelluleLigne::Quantite, plusDe1000SurCA(texte.trimmed()));
}

} // namespace tripsheets
