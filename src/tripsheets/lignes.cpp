/*
 * Keeps the typed lines in a vector whose last entry is the empty placeholder. Lines are numbered
 * from 1 and reached through at(), so a number outside 1 to NbLignes() throws std::out_of_range.
 */
#include "tripsheets/lignes.h"

#include "tripsheets/texts.h"

namespace tripsheets {

Lignes::Lignes() { vider(); }

LigneEnveloppe& Lignes::ligne(int numero) { return m_lignes.at(size_t(numero - 1)); }

const LigneEnveloppe& Lignes::ligne(int numero) const { return m_lignes.at(size_t(numero - 1)); }

std::optional<QDate> Lignes::dateAuDessus(int numero) const
{
    if (numero <= 1 || numero > NbLignes())
        return std::nullopt;
    const QDate date = ligne(numero - 1).endtfa;
    return date.isValid() ? std::optional(date) : std::nullopt;
}

bool Lignes::typeNouveau(int numero, store::LineType type) const
{
    if (numero < 1 || numero > NbLignes())
        return false;
    return ligne(numero).type() != type;
}

void Lignes::ajouter()
{
    if (!peutAjouter())
        throw listePleine();
    m_lignes.emplace_back();
}

void Lignes::vider() { m_lignes.assign(1, LigneEnveloppe{}); }

void Lignes::remplacer(std::vector<LigneEnveloppe> lues)
{
    // lues must hold fewer than kMaxEntrees lines so that, with the placeholder, the list stays
    // within the bound; e.g. 32766 lines give 32767 entries.
    if (int(lues.size()) >= kMaxEntrees)
        throw listePleine();
    m_lignes = std::move(lues);
    m_lignes.emplace_back();
}

} // namespace tripsheets
