#include "tripsheets/screens/grillelignes.h"

#include <algorithm>

int GrilleLignes::maximumVS() const { return std::max(kRangees, m_lignes.NbLignes()); }

tripsheets::LigneEnveloppe* GrilleLignes::ligneDeRangee(int rangee)
{
    return rangeeMontree(rangee) ? &m_lignes.ligne(m_premiere + rangee) : nullptr;
}

std::optional<QDate> GrilleLignes::dateAuDessus(int rangee) const
{
    if (rangee <= 0 || !rangeeMontree(rangee))
        return std::nullopt;
    return m_lignes.dateAuDessus(m_premiere + rangee);
}

bool GrilleLignes::typeNouveau(int rangee, store::LineType type) const
{
    return rangeeMontree(rangee) && m_lignes.typeNouveau(m_premiere + rangee, type);
}

int GrilleLignes::AjouterEnr(int rangee)
{
    m_lignes.ajouter();
    if (rangee == kRangees - 1)
        return -1;
    return rangee + 1;
}

bool GrilleLignes::defiler(int valeur)
{
    valeur = std::clamp(valeur, minimumVS(), maximumVS());
    // With only the placeholder, the value is recorded but no line moves.
    if (m_lignes.NbLignes() == 1) {
        m_derniereValeurVS = valeur;
        return false;
    }
    // Moving from 7 to 9 moves the first line down two and returns true.
    const int pas = valeur - m_derniereValeurVS;
    m_premiere += pas;
    m_derniereValeurVS = valeur;
    return pas > 0;
}

void GrilleLignes::InitialiserVariables()
{
    m_lignes.vider();
    m_premiere = 1;
    m_derniereValeurVS = kRangees;
}

void GrilleLignes::remplacer(std::vector<tripsheets::LigneEnveloppe> lues)
{
    m_lignes.remplacer(std::move(lues));
    m_premiere = 1;
    m_derniereValeurVS = kRangees;
}
