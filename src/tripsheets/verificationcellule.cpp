/*
 * Checks one cell of a trip-sheet line at a time, each throwing LigneRefusee with the cell at
 * fault and a French and an English text. Two private tables feed them: nom gives a cell's name in
 * both languages, and largeur gives the width of the supplier, place and invoice cells. The checks
 * keep no state and do not depend on one another, so the line check calls them in whatever order
 * its rules need.
 */
#include "tripsheets/verificationcellule.h"

#include "tripsheets/calculs.h"

namespace tripsheets {

namespace {

struct Nom {
    const char* francais;
    const char* anglais;
};

// The names a refusal gives the cells; a figure's name follows the line's kind.
Nom nom(CelluleLigne cellule, bool distance)
{
    // On a distance line the three figure cells hold start odometer, end odometer and distance,
    // and they are named that way; type, province and date carry no name and fall through to empty
    // texts.
    switch (cellule) {
    case CelluleLigne::Fournisseur:
        return {"Fournisseur", "Supplier"};
    case CelluleLigne::Lieu:
        return {"Lieu d'achat", "Purchase place"};
    case CelluleLigne::Facture:
        return {"Numéro de facture", "Invoice #"};
    case CelluleLigne::Quantite:
        return distance ? Nom{"Odomètre début", "Start odometer"} : Nom{"Quantité", "Quantity"};
    case CelluleLigne::Taux:
        return distance ? Nom{"Odomètre fin", "End odometer"} : Nom{"Taux", "Price"};
    case CelluleLigne::Montant:
        return distance ? Nom{"Distance", "Distance"} : Nom{"Montant", "Ammount"};
    case CelluleLigne::Type:
    case CelluleLigne::Province:
    case CelluleLigne::Date:
        break;
    }
    return {"", ""};
}

// The widths are those of the screen's cells.
int largeur(CelluleLigne cellule)
{
    // Supplier is 6 wide, place 35, and the invoice number and any other cell 15, so a 7-character
    // supplier is refused.
    return cellule == CelluleLigne::Fournisseur ? 6 : cellule == CelluleLigne::Lieu ? 35 : 15;
}

} // namespace

store::LineType verifierType(const QString& code)
{
    if (const std::optional<store::LineType> type = store::lineTypeFromCode(code))
        return *type;
    throw LigneRefusee(CelluleLigne::Type, QStringLiteral("Le type de code entré n'est pas valide !"),
                       QStringLiteral("Le type de code entré n'est pas valide !"));
}

void verifierTexte(CelluleLigne cellule, const QString& texte, Naming naming)
{
    const Nom n = nom(cellule, false);
    const QString f = QString::fromUtf8(n.francais);
    const QString a = QString::fromUtf8(n.anglais);
    // Blankness is judged on the trimmed text, but the width check below counts the text as given,
    // spaces included, in QString units.
    if (texte.trimmed().isEmpty()) {
        const QString vide = QStringLiteral("Ce champ ne peut être vide");
        const QString empty = QStringLiteral("This field can not be empty");
        // Bare gives the text alone; Named puts the cell's name first, e.g. "Lieu d'achat : Ce
        // champ ne peut être vide".
        if (naming == Naming::Bare)
            throw LigneRefusee(cellule, vide, empty);
        throw LigneRefusee(cellule, QStringLiteral("%1 : %2").arg(f, vide), QStringLiteral("%1: %2").arg(a, empty));
    }
    const int l = largeur(cellule);
    if (texte.size() > l)
        throw LigneRefusee(cellule, QStringLiteral("%1 : au plus %2 caractères").arg(f).arg(l),
                           QStringLiteral("%1: at most %2 characters").arg(a).arg(l));
}

QString verifierProvince(const QString& code, const std::optional<QString>& pays)
{
    // The line check passes nullopt both for an unknown code and for an empty one it never looked
    // up, so both are refused here.
    if (!pays)
        throw LigneRefusee(CelluleLigne::Province, QStringLiteral("Province ou état « %1 » inconnu").arg(code),
                           QStringLiteral("Unknown province or state \"%1\"").arg(code));
    return *pays;
}

QDate verifierDate(const QString& texte)
{
    const std::optional<QDate> date = lireDate(texte);
    if (!date)
        throw LigneRefusee(CelluleLigne::Date, dateSaisieInvalide().french(), dateSaisieInvalide().english());
    return *date;
}

void exigerQuantite(const QString& texte)
{
    if (texte.trimmed().isEmpty())
        throw LigneRefusee(CelluleLigne::Quantite, QStringLiteral("La quantitée ne peut être NULL !"),
                           QStringLiteral("La quantitée ne peut être NULL !"));
}

std::optional<double> lireChiffre(CelluleLigne cellule, std::optional<store::LineType> type, const QString& texte)
{
    // A blank figure is not a fault here: the caller decides whether the cell may stay empty, as
    // exigerQuantite does for a purchase's quantity.
    if (texte.trimmed().isEmpty())
        return std::nullopt;
    if (const std::optional<double> valeur = typedNumber(texte))
        return valeur;
    // The name follows the line's kind, so an unreadable first figure on a distance line is
    // reported as the start odometer.
    const Nom n = nom(cellule, type == store::LineType::Distance);
    throw LigneRefusee(
        cellule, QStringLiteral("%1 « %2 » n'est pas un nombre").arg(QString::fromUtf8(n.francais), texte.trimmed()),
        QStringLiteral("%1 \"%2\" is not a number").arg(QString::fromUtf8(n.anglais), texte.trimmed()));
}

void verifierQuantiteCA(std::optional<store::LineType> type, double quantite, const QString& texte)
{
    if (!quantiteAdmise(type, quantite))
        throw LigneRefusee(CelluleLigne::Quantite,
                           QStringLiteral("Quantité %1 : plus de 1000 sur une ligne CA").arg(texte.trimmed()),
                           QStringLiteral("Quantity %1: more than 1000 on a CA line").arg(texte.trimmed()));
}

} // namespace tripsheets
