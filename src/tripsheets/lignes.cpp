#include "tripsheets/lignes.h"

#include "tripsheets/texts.h"

#include <algorithm>

namespace tripsheets {

Lignes::Lignes() { InitialiserVariables(); }

int Lignes::maximumVS() const { return std::max(kRangees, NbLignes()); }

LigneEnveloppe& Lignes::ligne(int numero) { return m_lignes.at(size_t(numero - 1)); }

const LigneEnveloppe& Lignes::ligne(int numero) const { return m_lignes.at(size_t(numero - 1)); }

LigneEnveloppe* Lignes::ligneDeRangee(int rangee)
{
    if (rangee < 0 || rangee >= kRangees || !rangeeActive(rangee))
        return nullptr;
    return &ligne(m_premiere + rangee);
}

std::optional<QDate> Lignes::dateAuDessus(int rangee) const
{
    if (rangee <= 0 || !rangeeActive(rangee))
        return std::nullopt;
    const QDate date = ligne(m_premiere + rangee - 1).endtfa;
    return date.isValid() ? std::optional(date) : std::nullopt;
}

bool Lignes::typeNouveau(int rangee, store::LineType type) const
{
    if (rangee < 0 || rangee >= kRangees || !rangeeActive(rangee))
        return false;
    return ligne(m_premiere + rangee).type() != type;
}

int Lignes::AjouterEnr(int rangee)
{
    if (!peutAjouter())
        throw listePleine();
    m_lignes.emplace_back();
    if (rangee == kRangees - 1)
        return -1;
    return rangee + 1;
}

bool Lignes::defiler(int valeur)
{
    valeur = std::clamp(valeur, minimumVS(), maximumVS());
    if (NbLignes() == 1) {
        m_derniereValeurVS = valeur;
        return false;
    }
    const int pas = valeur - m_derniereValeurVS;
    m_premiere += pas;
    m_derniereValeurVS = valeur;
    return pas > 0;
}

void Lignes::InitialiserVariables()
{
    m_lignes.assign(1, LigneEnveloppe{});
    m_premiere = 1;
    m_derniereValeurVS = kRangees;
}

void Lignes::remplacer(std::vector<LigneEnveloppe> lues)
{
    if (int(lues.size()) >= kMaxEntrees)
        throw listePleine();
    m_lignes = std::move(lues);
    m_lignes.emplace_back();
    m_premiere = 1;
    m_derniereValeurVS = kRangees;
}

} // namespace tripsheets
