#include "tripsheets/importenveloppes.h"

#include "tripsheets/calculs.h"
#include "tripsheets/enveloppes.h"
#include "tripsheets/refus.h"
#include "tripsheets/verificationligne.h"

#include <QHash>
#include <algorithm>

namespace tripsheets {

namespace {

enum Colonne {
    Compagnie,
    Equipement,
    Chauffeur,
    DateSaisie,
    Periode,
    Type,
    Fournisseur,
    Lieu,
    Province,
    Facture,
    DateFacture,
    Quantite,
    Prix,
    Montant,
    Numero,
    NbColonnes
};

bool estEntete(const store::csv::Record& record)
{
    const QString premier = record.fields.value(0).trimmed();
    for (const char* nom : {"company", "compagnie", "encomp"})
        if (premier.compare(QLatin1String(nom), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

struct Groupe {
    bool numeroDonne = false;
    std::vector<size_t> rangs; // records of the trip sheet, in the file's order
    std::vector<EnteteSaisie> entetes;
};

class Import {
public:
    Import(store::Connection& connection, const QString& compagnie, const QDate& aujourdhui)
        : m_referentiel(connection), m_compagnie(compagnie.trimmed()), m_aujourdhui(aujourdhui)
    {}

    ResultatImport lire(const std::vector<store::csv::Record>& records);
    std::vector<EnveloppeAEcrire> aEcrire;

private:
    void grouper(const std::vector<store::csv::Record>& records);
    EnteteSaisie entete(const store::csv::Record& record);
    void verifier(const std::vector<store::csv::Record>& records, const Groupe& groupe);
    void refuser(int ligne, const QString& raison) { m_refus.insert(ligne, raison); }

    Referentiel m_referentiel;
    QString m_compagnie;
    QDate m_aujourdhui;
    std::vector<Groupe> m_groupes;
    QMap<int, QString> m_refus; // by line, so that the list reads in the file's order
};

EnteteSaisie Import::entete(const store::csv::Record& record)
{
    const auto champ = [&](int c) { return record.fields.value(c).trimmed(); };
    EnteteSaisie e{champ(Compagnie).toUpper(), champ(Equipement), champ(Chauffeur), champ(Numero),
                   champ(DateSaisie),          champ(Periode)};
    if (e.encomp.isEmpty())
        e.encomp = m_compagnie.toUpper();
    if (e.endate.isEmpty())
        e.endate = ecrireDateSaisie(m_aujourdhui);
    if (e.enperi.isEmpty())
        if (const std::optional<QDate> jour = lireDate(e.endate))
            e.enperi = periodeDe(*jour);
    return e;
}

void Import::grouper(const std::vector<store::csv::Record>& records)
{
    QHash<QString, size_t> parCle;
    for (size_t i = 0; i < records.size(); ++i) {
        const store::csv::Record& record = records[i];
        if (i == 0 && estEntete(record))
            continue;
        if (record.fields.size() != NbColonnes && record.fields.size() != NbColonnes - 1) {
            refuser(record.line,
                    QStringLiteral("%1 champ(s) au lieu de %2").arg(record.fields.size()).arg(int(NbColonnes)));
            continue;
        }
        const QString donnee = record.fields.value(Compagnie).trimmed().toUpper();
        if (!donnee.isEmpty() && !m_compagnie.isEmpty() && donnee != m_compagnie.toUpper()) {
            refuser(record.line, QStringLiteral("compagnie %1 alors que --company est %2").arg(donnee, m_compagnie));
            continue;
        }
        const EnteteSaisie e = entete(record);
        const bool numeroDonne = !e.ennume.isEmpty();
        const QString cle =
            numeroDonne
                ? QStringList{e.encomp, e.ennume}.join(QLatin1Char('\x1f'))
                : QStringList{QString(), e.encomp, e.encoeq, e.enchau, e.endate, e.enperi}.join(QLatin1Char('\x1f'));
        auto it = parCle.find(cle);
        if (it == parCle.end()) {
            it = parCle.insert(cle, m_groupes.size());
            m_groupes.push_back({numeroDonne, {}, {}});
        }
        Groupe& groupe = m_groupes[it.value()];
        groupe.rangs.push_back(i);
        groupe.entetes.push_back(e);
    }
}

void Import::verifier(const std::vector<store::csv::Record>& records, const Groupe& groupe)
{
    const EnteteSaisie& premiere = groupe.entetes.front();
    const int lignePremiere = records[groupe.rangs.front()].line;
    Entete entete;
    QString fauteEntete;
    try {
        entete = verifierEntete(premiere, m_referentiel, !groupe.numeroDonne);
    } catch (const EnveloppeRefusee& refus) {
        fauteEntete = refus.french();
    }
    EnveloppeAEcrire enveloppe{entete, groupe.numeroDonne, {}};
    OdometreDepart odometre;
    for (size_t k = 0; k < groupe.rangs.size(); ++k) {
        const store::csv::Record& record = records[groupe.rangs[k]];
        if (!fauteEntete.isEmpty()) {
            refuser(record.line, fauteEntete);
            continue;
        }
        const EnteteSaisie& e = groupe.entetes[k];
        if (e.encoeq != premiere.encoeq || e.enchau != premiere.enchau || e.endate != premiere.endate ||
            e.enperi != premiere.enperi) {
            refuser(record.line, QStringLiteral("l'en-tête de l'enveloppe %1 diffère de celui de la ligne %2")
                                     .arg(e.ennume)
                                     .arg(lignePremiere));
            continue;
        }
        const auto champ = [&](int c) { return record.fields.value(c); };
        const LigneSaisie saisie{champ(Type),        champ(Fournisseur), champ(Lieu), champ(Province), champ(Facture),
                                 champ(DateFacture), champ(Quantite),    champ(Prix), champ(Montant)};
        try {
            LigneEnveloppe ligne = verifierLigne(saisie, entete, m_referentiel, odometre, int(k));
            if (ligne.estDistance())
                m_referentiel.retenirFin(entete.encoeq, ligne.entaux);
            enveloppe.lignes.push_back(std::move(ligne));
        } catch (const EnveloppeRefusee& refus) {
            refuser(record.line, refus.french());
        }
    }
    aEcrire.push_back(std::move(enveloppe));
}

ResultatImport Import::lire(const std::vector<store::csv::Record>& records)
{
    grouper(records);
    for (const Groupe& groupe : m_groupes)
        verifier(records, groupe);
    ResultatImport resultat;
    for (auto it = m_refus.cbegin(); it != m_refus.cend(); ++it)
        resultat.refus << QStringLiteral("ligne %1 : %2").arg(it.key()).arg(it.value());
    return resultat;
}

} // namespace

ResultatImport importerEnveloppes(store::Connection& connection, const std::vector<store::csv::Record>& records,
                                  const QString& compagnie, const QDate& aujourdhui)
{
    Import import(connection, compagnie, aujourdhui);
    ResultatImport resultat = import.lire(records);
    if (!resultat.refus.isEmpty())
        return resultat;
    std::vector<size_t> repris;
    const std::vector<qint16> numeros = ecrireEnveloppes(connection, import.aEcrire, &repris);
    for (size_t i = 0; i < numeros.size(); ++i) {
        const EnveloppeAEcrire& e = import.aEcrire[i];
        const int lignes = int(e.lignes.size());
        resultat.enveloppes.push_back({e.entete.encomp, e.numeroDonne ? int(e.entete.ennume) : 0, numeros[i], lignes,
                                       std::find(repris.begin(), repris.end(), i) != repris.end()});
        resultat.lignes += lignes;
    }
    return resultat;
}

} // namespace tripsheets
