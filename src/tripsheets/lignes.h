#pragma once

#include "tripsheets/ligneenveloppe.h"

#include <optional>
#include <vector>

namespace tripsheets {

// The lines of the trip sheet being typed, numbered from 1. The list always
// ends with one empty line, the placeholder, that receives the next line
// typed; it grows one line at a time and never shrinks while a trip sheet is
// open.
class Lignes {
public:
    // Entries, placeholder included: the count is a 16-bit number in the store's
    // programs, so one entry is kept for the placeholder past the last line.
    static constexpr int kMaxEntrees = 32767;

    Lignes();

    int NbLignes() const { return int(m_lignes.size()); }

    // numero from 1 to NbLignes().
    LigneEnveloppe& ligne(int numero);
    const LigneEnveloppe& ligne(int numero) const;
    bool estDerniere(int numero) const { return numero == NbLignes(); }

    // The date line `numero` takes from the line before it: none for the first
    // line, and none when the line before has no date, so that the line keeps
    // its own.
    std::optional<QDate> dateAuDessus(int numero) const;

    // Whether the type given to line `numero` is new to it: typed on the
    // placeholder or changed. Only then does the line take the type's
    // defaults (price, currency, unit, start odometer, date from the line
    // before); passing through the type of a line, stored or typed, leaves
    // every figure it holds as it is.
    bool typeNouveau(int numero, store::LineType type) const;

    // Whether a type may be given to the placeholder: false once the list is at
    // its bound, so that the line would have no placeholder after it. The
    // screen then refuses the type with listePleine() and keeps every line typed.
    bool peutAjouter() const { return NbLignes() < kMaxEntrees; }

    // Appends a placeholder after the line just typed on the last one.
    // Throws store::Refusal at the bound.
    void ajouter();

    // A new trip sheet: the placeholder alone.
    void vider();
    // A trip sheet read from the store: its lines, then the placeholder.
    // Throws store::Refusal when they leave no room for it.
    void remplacer(std::vector<LigneEnveloppe> lues);

    const std::vector<LigneEnveloppe>& toutes() const { return m_lignes; }

private:
    std::vector<LigneEnveloppe> m_lignes;
};

} // namespace tripsheets
