#pragma once

#include "tripsheets/ligneenveloppe.h"

#include <optional>
#include <vector>

namespace tripsheets {

// The lines of the trip sheet on screen, numbered from 1, behind the seven
// rows of the grid. The list always ends with one empty line, the placeholder,
// that receives the next line typed; it grows one line at a time and never
// shrinks while a trip sheet is open. The grid is a view: row r shows line
// PremiereLigne() + r, and the scroll bar runs from 7 to maximumVS().
class Lignes {
public:
    static constexpr int kRangees = 7;
    // Entries, placeholder included: the count is a 16-bit number in the store's
    // programs, so one entry is kept for the placeholder past the last line.
    static constexpr int kMaxEntrees = 32767;

    Lignes();

    int NbLignes() const { return int(m_lignes.size()); }
    int PremiereLigne() const { return m_premiere; }
    int DerniereValeurVS() const { return m_derniereValeurVS; }
    int minimumVS() const { return kRangees; }
    int maximumVS() const;

    // numero from 1 to NbLignes().
    LigneEnveloppe& ligne(int numero);
    const LigneEnveloppe& ligne(int numero) const;
    // The line row r (0 to 6) shows, or nullptr when the row lies past the list.
    LigneEnveloppe* ligneDeRangee(int rangee);
    bool rangeeActive(int rangee) const { return m_premiere + rangee <= NbLignes(); }
    bool estDerniere(int rangee) const { return m_premiere + rangee == NbLignes(); }

    // The date a line typed in `rangee` takes from the row above: none on row 0,
    // and none when the line above has no date, so that the cell keeps its own.
    std::optional<QDate> dateAuDessus(int rangee) const;

    // Whether the type left in `rangee` is new to its line: typed on the
    // placeholder or changed. Only then does the line take the type's
    // defaults (price, currency, unit, start odometer, date from the row
    // above); passing through the type cell of a line, stored or typed, leaves
    // every figure it holds as it is.
    bool typeNouveau(int rangee, store::LineType type) const;

    // Whether a type may be given to the placeholder: false once the list is at
    // its bound, so that the line would have no placeholder after it. The
    // screen then refuses the type with plein() and keeps every line typed.
    bool peutAjouter() const { return NbLignes() < kMaxEntrees; }

    // Appends a placeholder after a line typed in row `rangee` (-1 when a trip
    // sheet is started). Returns the row the screen enables next, or -1 when
    // the new line is reached by scrolling. Throws store::Refusal at the bound.
    int AjouterEnr(int rangee);

    // The scroll bar moved to `valeur` (kept within its range). Returns true
    // when it moved down, where the screen puts the focus on row 6's type.
    bool defiler(int valeur);

    // A new trip sheet: the placeholder alone, first line on row 0.
    void InitialiserVariables();
    // A trip sheet read from the store: its lines, then the placeholder.
    void remplacer(std::vector<LigneEnveloppe> lues);

    const std::vector<LigneEnveloppe>& toutes() const { return m_lignes; }

private:
    std::vector<LigneEnveloppe> m_lignes;
    int m_premiere = 1;
    int m_derniereValeurVS = kRangees;
};

} // namespace tripsheets
