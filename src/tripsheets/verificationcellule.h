#pragma once

#include "store/linetype.h"
#include "tripsheets/texts.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tripsheets {

// The cells of a line, in the grid's order: where a refused line is at fault.
enum class CelluleLigne { Type, Fournisseur, Lieu, Province, Facture, Date, Quantite, Taux, Montant };

// A cell's text refused, with the cell at fault.
class LigneRefusee : public store::Refusal {
public:
    LigneRefusee(CelluleLigne cellule, const QString& francais, const QString& anglais)
        : store::Refusal(francais, anglais), m_cellule(cellule)
    {}
    CelluleLigne cellule() const { return m_cellule; }

private:
    CelluleLigne m_cellule;
};

// The checks of one cell, made as the screen's cell is left and again as a
// whole line is checked (a file's line, or the grid's at Confirmer). Each
// throws LigneRefusee naming its cell.

// CA, CB or MI, as the code is given (the caller trims or upper-cases it);
// returns its kind.
store::LineType verifierType(const QString& code);

// Whether a refusal names its cell: the screen's box opens over the cell, a
// file's line has none to show.
enum class Naming { Bare, Named };
// Supplier, place or invoice: not blank and within the cell's width.
void verifierTexte(CelluleLigne cellule, const QString& texte, Naming naming);

// A known province or state: `pays` is its country as the store gives it,
// nullopt when unknown. Returns the country.
QString verifierProvince(const QString& code, const std::optional<QString>& pays);

// A date as typed (lireDate).
QDate verifierDate(const QString& texte);

// The quantity cell of a purchase filled, before any price or amount.
void exigerQuantite(const QString& texte);

// A figure as typed in the quantity, price or amount cell of a line of
// `type`: empty gives nullopt, anything else must read as a number.
std::optional<double> lireChiffre(CelluleLigne cellule, std::optional<store::LineType> type, const QString& texte);

// At most 1000 (whole part) on a CA line; `texte` is the quantity as typed.
void verifierQuantiteCA(std::optional<store::LineType> type, double quantite, const QString& texte);

} // namespace tripsheets
