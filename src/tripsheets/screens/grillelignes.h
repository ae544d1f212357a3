#pragma once

#include "tripsheets/lignes.h"

#include <optional>

// The trip-sheet screen's grid over its line list: seven rows, row r showing
// line PremiereLigne() + r, and a scroll bar from 7 to maximumVS() that moves
// one line a step and never shows a line past the list.
class GrilleLignes {
public:
    static constexpr int kRangees = 7;

    const tripsheets::Lignes& lignes() const { return m_lignes; }

    int PremiereLigne() const { return m_premiere; }
    int DerniereValeurVS() const { return m_derniereValeurVS; }
    int minimumVS() const { return kRangees; }
    int maximumVS() const;

    // The line row r (0 to 6) shows, or nullptr when the row lies past the list.
    tripsheets::LigneEnveloppe* ligneDeRangee(int rangee);
    bool rangeeActive(int rangee) const { return m_premiere + rangee <= m_lignes.NbLignes(); }
    bool estDerniere(int rangee) const { return m_lignes.estDerniere(m_premiere + rangee); }

    // The date a line typed in `rangee` takes from the row above: none on row
    // 0, whose line above is scrolled out of sight.
    std::optional<QDate> dateAuDessus(int rangee) const;
    // Whether the type left in `rangee` is new to its line (Lignes::typeNouveau).
    bool typeNouveau(int rangee, store::LineType type) const;

    // Appends a placeholder after a line typed in row `rangee` (-1 when a trip
    // sheet is started). Returns the row the screen enables next, or -1 when
    // the new line is reached by scrolling. Throws store::Refusal at the bound.
    int AjouterEnr(int rangee);

    // The scroll bar moved to `valeur` (kept within its range). Returns true
    // when it moved down, where the screen puts the focus on row 6's type.
    bool defiler(int valeur);

    // A new trip sheet: the placeholder alone, first line on row 0.
    void InitialiserVariables();
    // A trip sheet read from the store: its lines, then the placeholder, the
    // first on row 0.
    void remplacer(std::vector<tripsheets::LigneEnveloppe> lues);

private:
    bool rangeeMontree(int rangee) const { return rangee >= 0 && rangee < kRangees && rangeeActive(rangee); }

    tripsheets::Lignes m_lignes;
    int m_premiere = 1;
    int m_derniereValeurVS = kRangees;
};
