/*
 * Imports trip sheets from CSV records, checking each row with verifierEntete and verifierLigne
 * before anything is numbered. Import::verifier is called once per record inside one transaction.
 * It splits the record into a header and a line and groups it into a trip sheet by a key built
 * from pooled text ranks. While no row has been refused, it hands the rows that pass to
 * LignesEnAttente. Once every record is read, numeroter asks numeroterEnveloppes for the numbers
 * and hands them to the waiting rows, and importer commits. Lecture hides whether the records come
 * from memory or from a file; the file reading also reports progress and refuses a file that
 * changed while it was read.
 */
#include "tripsheets/importenveloppes.h"

#include "tripsheets/calculs.h"
#include "tripsheets/enveloppes.h"
#include "tripsheets/texts.h"
#include "tripsheets/verificationligne.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>

namespace tripsheets {

namespace {

// Field positions in a record, in the order the header file lists them. NbColonnes is their count,
// fifteen, and a record may hold one fewer when the trip-sheet number is left out.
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

// True when the first field, trimmed, equals one of the column-name words in any case. lire asks
// this only of the first record.
bool estEntete(const store::csv::Record& record)
{
    const QString premier = record.fields.value(0).trimmed();
    for (const char* nom : {"company", "compagnie", "encomp"})
        if (premier.compare(QLatin1String(nom), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Texts that come back row after row (companies, units, drivers, dates,
// periods, numbers), each held once and named by its rank.
class StringPool {
public:
    // The first time a text is seen it is added at the end, so equal texts always share a rank and
    // ranks count from 0 in order of first appearance: "A", "B", "A" give 0, 1, 0.
    int rang(const QString& texte)
    {
        const auto it = m_rangs.constFind(texte);
        if (it != m_rangs.cend())
            return it.value();
        m_textes.push_back(texte);
        return m_rangs.insert(texte, int(m_textes.size()) - 1).value();
    }
    // Indexes without a bound check, so rang must be one that rang() has returned.
    const QString& texte(int rang) const { return m_textes[size_t(rang)]; }

private:
    QHash<QString, int> m_rangs;
    std::vector<QString> m_textes;
};

// The ranks of a header's fields, in EnteteSaisie's order; -1 for a field
// that takes no part.
struct Rangs {
    // The six ranks. With operator== and qHash, a whole header, or a key with some ranks set to
    // -1, can serve as a QHash key.
    std::array<int, 6> r{};
    bool operator==(const Rangs&) const = default;
    friend size_t qHash(const Rangs& rangs, size_t seed) { return qHashRange(rangs.r.begin(), rangs.r.end(), seed); }
};
// Indexes into Rangs::r, in the order EnteteSaisie is built: company, unit, driver, number, input
// date, period.
enum ChampEntete { Encomp, Encoeq, Enchau, Ennume, Endate, Enperi };

// What is kept of a trip sheet from its first row to the end of the file.
struct Enveloppe {
    Rangs premiere; // its first row's header
    // The record line of its first row, named in the message when a later row's header differs
    // from it.
    int premiereLigne = 0;
    int rangees = 0; // its rows met so far
    // The start-odometer chain that its distance lines pass through verifierLigne, carried from
    // row to row of the same trip sheet.
    OdometreDepart odometre;
    // Whether its rows carry a trip-sheet number. It is passed negated to verifierEntete and sent
    // with its number request.
    bool numeroDonne = false;
};

// A row that passed, as it is stored.
struct RangeeLue {
    // Index into m_enveloppes, which is also the trip sheet's place in the number requests.
    size_t enveloppe;
    Entete entete;
    LigneEnveloppe ligne;
};

// Holds one import's state across records: the text pool, the trip sheets in order of first row,
// the last header checked and the result. verifier must see every record before refuse, vide,
// numeroter or resultat is used.
class Import {
public:
    // The company is trimmed once here. Each record's company is compared with it upper-cased, and
    // an empty record company takes it.
    Import(store::Connection& connection, const QString& compagnie, const QDate& aujourdhui)
        : m_connection(connection), m_referentiel(connection), m_compagnie(compagnie.trimmed()),
          m_aujourdhui(aujourdhui)
    {}

    // Every row checked, each bad one told; those that pass are set aside
    // until every row has.
    void verifier(const store::csv::Record& record, LignesEnAttente& attente);
    // True from the first refused row on; verifier then stops setting rows aside.
    bool refuse() const { return m_resultat.lignesRefusees > 0; }
    // True when no data row opened a trip sheet, as with a file holding only its column-name
    // record.
    bool vide() const { return m_enveloppes.empty(); }
    // Once every row passed: the numbers given and the rows stored under them.
    void numeroter(LignesEnAttente& attente);
    ResultatImport resultat();

private:
    std::optional<RangeeLue> lire(const store::csv::Record& record, QString* raison);
    EnteteSaisie entete(const store::csv::Record& record) const;
    Rangs rangs(const EnteteSaisie& e);
    EnteteSaisie saisie(const Rangs& rangs) const;
    // The header of a trip sheet checked, or its fault in *faute; the last one
    // asked is kept, since a trip sheet's rows usually follow one another.
    const Entete& enteteVerifiee(size_t enveloppe, QString* faute);

    store::Connection& m_connection;
    Lookups m_referentiel;
    QString m_compagnie;
    QDate m_aujourdhui;
    StringPool m_pool;
    // Maps a trip-sheet key to its index in m_enveloppes. The key keeps only the ranks that decide
    // grouping and sets the others to -1.
    QHash<Rangs, size_t> m_parCle;
    std::vector<Enveloppe> m_enveloppes;
    // True until the first record is read, so that only that record may be taken for column names.
    bool m_premier = true;
    // Index of the trip sheet whose header m_entete and m_faute hold; SIZE_MAX before any was
    // checked.
    size_t m_derniere = SIZE_MAX;
    Entete m_entete;
    QString m_faute;
    ResultatImport m_resultat;
};

// The company is upper-cased, and an empty one takes the import's. An empty input date takes
// today, written as ecrireDateSaisie writes it. An empty period is worked out from the input date
// only when that date reads back as a date; otherwise it stays empty.
EnteteSaisie Import::entete(const store::csv::Record& record) const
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

// Every field, even an empty one, gets a rank, so equal headers always give equal Rangs.
Rangs Import::rangs(const EnteteSaisie& e)
{
    return {{m_pool.rang(e.encomp), m_pool.rang(e.encoeq), m_pool.rang(e.enchau), m_pool.rang(e.ennume),
             m_pool.rang(e.endate), m_pool.rang(e.enperi)}};
}

// Rebuilds the header texts from their ranks. Every rank must be a real one; this holds for each
// Enveloppe::premiere, which is built from ici and never from a key.
EnteteSaisie Import::saisie(const Rangs& rangs) const
{
    const auto t = [&](ChampEntete c) { return m_pool.texte(rangs.r[c]); };
    return {t(Encomp), t(Encoeq), t(Enchau), t(Ennume), t(Endate), t(Enperi)};
}

const Entete& Import::enteteVerifiee(size_t enveloppe, QString* faute)
{
    // The check runs again only when the trip sheet changes. Rows in a run check their header
    // once, while rows alternating between two trip sheets check it at each switch.
    if (enveloppe != m_derniere) {
        m_derniere = enveloppe;
        m_faute.clear();
        const Enveloppe& e = m_enveloppes[enveloppe];
        try {
            // A refused header leaves m_entete as it was before, so callers must look at *faute
            // before using the returned header.
            m_entete = verifierEntete(saisie(e.premiere), m_referentiel, !e.numeroDonne);
        } catch (const store::Refusal& refus) {
            m_faute = refus.french();
        }
    }
    *faute = m_faute;
    return m_entete;
}

// Rows with a number make one trip sheet per company and number; rows
// without one, one per company, unit, driver, input date and period.
std::optional<RangeeLue> Import::lire(const store::csv::Record& record, QString* raison)
{
    // std::exchange reads and clears m_premier, so only the first record is tested. Skipping it
    // leaves raison empty, which verifier treats as no refusal.
    if (std::exchange(m_premier, false) && estEntete(record))
        return std::nullopt;
    // A record needs fifteen fields, or fourteen when the number column is left out; value() then
    // reads the missing number as empty.
    if (record.fields.size() != NbColonnes && record.fields.size() != NbColonnes - 1) {
        *raison = QStringLiteral("%1 champ(s) au lieu de %2").arg(record.fields.size()).arg(int(NbColonnes));
        return std::nullopt;
    }
    const QString donnee = record.fields.value(Compagnie).trimmed().toUpper();
    // The record's own company must match the one given, compared upper-case. An empty value on
    // either side passes.
    if (!donnee.isEmpty() && !m_compagnie.isEmpty() && donnee != m_compagnie.toUpper()) {
        *raison = QStringLiteral("compagnie %1 alors que --company est %2").arg(donnee, m_compagnie);
        return std::nullopt;
    }
    const EnteteSaisie e = entete(record);
    const Rangs ici = rangs(e);
    const bool numeroDonne = !e.ennume.isEmpty();
    // With a number the key is the company and number alone, so the rows of one trip sheet may lie
    // apart in the file. E.g. company X numbered 12 gives {rank of X, -1, -1, rank of 12, -1, -1}
    // whatever unit a row names. Without a number the key is the whole header, its empty number
    // rank set to -1.
    Rangs cle = ici;
    if (numeroDonne)
        cle.r = {ici.r[Encomp], -1, -1, ici.r[Ennume], -1, -1};
    else
        cle.r[Ennume] = -1;
    auto it = m_parCle.constFind(cle);
    if (it == m_parCle.cend()) {
        // A new key opens a trip sheet whose header and first line are this row's.
        it = m_parCle.insert(cle, m_enveloppes.size());
        m_enveloppes.push_back({ici, record.line, 0, {}, numeroDonne});
    }
    const size_t rang = it.value();
    Enveloppe& enveloppe = m_enveloppes[rang];
    // The row's place in its trip sheet is taken before any check, so a refused row still takes
    // its place and is counted in rangees.
    const int rangee = enveloppe.rangees++;
    const Entete& entete = enteteVerifiee(rang, raison);
    if (!raison->isEmpty())
        return std::nullopt;
    // Company and number belong to the key, so only these four fields can differ, and only for
    // rows with a number. They are compared by rank, so texts equal once trimmed count as equal.
    for (ChampEntete c : {Encoeq, Enchau, Endate, Enperi})
        if (ici.r[c] != enveloppe.premiere.r[c]) {
            *raison = QStringLiteral("l'en-tête de l'enveloppe %1 diffère de celui de la ligne %2")
                          .arg(e.ennume)
                          .arg(enveloppe.premiereLigne);
            return std::nullopt;
        }
    // Line fields are passed as read, untrimmed, unlike the header's.
    const auto champ = [&](int c) { return record.fields.value(c); };
    const LigneSaisie ligneSaisie{champ(Type),        champ(Fournisseur), champ(Lieu), champ(Province), champ(Facture),
                                  champ(DateFacture), champ(Quantite),    champ(Prix), champ(Montant)};
    try {
        LigneEnveloppe ligne = verifierLigne(ligneSaisie, entete, m_referentiel, enveloppe.odometre, rangee);
        // A distance line's entaux is handed to m_referentiel.retenirFin under the unit's code, so
        // the look-ups used by later rows of this import hold it.
        if (ligne.estDistance())
            m_referentiel.retenirFin(entete.encoeq, ligne.entaux);
        return RangeeLue{rang, entete, std::move(ligne)};
    } catch (const store::Refusal& refus) {
        *raison = refus.french();
        return std::nullopt;
    }
}

void Import::verifier(const store::csv::Record& record, LignesEnAttente& attente)
{
    QString raison;
    if (const std::optional<RangeeLue> lue = lire(record, &raison)) {
        // After a bad row nothing is stored: the rest is only checked.
        if (!refuse())
            attente.ajouter(lue->enveloppe, lue->entete, lue->ligne);
        return;
    }
    // An empty reason means the skipped column-name record, not a refusal.
    if (raison.isEmpty())
        return;
    // Every refused row is counted, but only the first kRefusDits are written out, each as "ligne
    // N : reason".
    if (++m_resultat.lignesRefusees <= kRefusDits)
        m_resultat.refus << QStringLiteral("ligne %1 : %2").arg(record.line).arg(raison);
}

// Runs only when no row was refused, so every trip sheet's header passed. enteteVerifiee is asked
// again in index order to build one number request per trip sheet.
void Import::numeroter(LignesEnAttente& attente)
{
    std::vector<DemandeNumero> demandes;
    demandes.reserve(m_enveloppes.size());
    QString faute;
    for (size_t i = 0; i < m_enveloppes.size(); ++i) {
        // faute is not read, since every header passed while the rows were checked.
        const Entete& e = enteteVerifiee(i, &faute);
        demandes.push_back({e.encomp, e.ennume, m_enveloppes[i].numeroDonne});
    }
    std::vector<size_t> repris;
    // The numbers come back indexed as the requests were, so entry i belongs to trip sheet i.
    // repris lists the indexes reported as numeroRepris.
    const std::vector<qint16> numeros = numeroterEnveloppes(m_connection, demandes, &repris);
    // The rows set aside are handed the numbers, found by their trip-sheet index.
    attente.ranger(numeros);
    for (size_t i = 0; i < numeros.size(); ++i) {
        // numeroDemande is 0 when the rows carried no number. numeroRepris comes from a linear
        // search of repris for each trip sheet.
        m_resultat.enveloppes.push_back({demandes[i].encomp, demandes[i].numeroDonne ? int(demandes[i].ennume) : 0,
                                         numeros[i], m_enveloppes[i].rangees,
                                         std::find(repris.begin(), repris.end(), i) != repris.end()});
        m_resultat.lignes += m_enveloppes[i].rangees;
    }
}

// Moves the result out, so it is meant to be taken once, at the end of an import.
ResultatImport Import::resultat() { return std::move(m_resultat); }

// One reading of the rows; false when it failed, with the reason in erreur().
class Lecture {
public:
    virtual ~Lecture() = default;
    virtual bool parcourir(const std::function<void(const store::csv::Record&)>& rangee) = 0;
    virtual QString erreur() const = 0;
};

class LectureEnregistrements : public Lecture {
public:
    // Keeps a reference to the records, so they must outlive the reading. This reading never
    // fails.
    explicit LectureEnregistrements(const std::vector<store::csv::Record>& records) : m_records(records) {}
    bool parcourir(const std::function<void(const store::csv::Record&)>& rangee) override
    {
        std::for_each(m_records.begin(), m_records.end(), rangee);
        return true;
    }
    QString erreur() const override { return {}; }

private:
    const std::vector<store::csv::Record>& m_records;
};

class LectureFichier : public Lecture {
public:
    LectureFichier(const QString& chemin, const ProgressionImport& progression)
        : m_chemin(chemin), m_progression(progression)
    {}

    bool parcourir(const std::function<void(const store::csv::Record&)>& rangee) override
    {
        store::csv::FileReader lecteur;
        if (!lecteur.open(m_chemin, &m_erreur))
            return false;
        // Size and modification time are taken before reading, to be compared once every record
        // has been read.
        const QFileInfo avant(m_chemin);
        const qint64 taille = avant.size();
        // Starts at -1 so the first record always reports progress. After that, progress is told
        // only when the byte count has moved.
        qint64 dit = -1;
        store::csv::Record record;
        while (lecteur.next(record)) {
            rangee(record);
            if (m_progression && lecteur.bytesRead() != dit) {
                dit = lecteur.bytesRead();
                m_progression(dit, taille);
            }
        }
        // A read error, or any faulty record, refuses the whole file.
        if (!lecteur.error().isEmpty()) {
            m_erreur = lecteur.error();
            return false;
        }
        if (lecteur.faultCount() > 0) {
            m_erreur = lecteur.faultText();
            return false;
        }
        // The rows stored are those checked, so only a file written while it
        // was read, its rows then taken from two versions, is refused.
        const QFileInfo apres(m_chemin);
        // The file is refused when the bytes read differ from its size at the start, or when its
        // size or modification time changed by the end.
        if (lecteur.bytesRead() != taille || apres.size() != taille || apres.lastModified() != avant.lastModified())
            return change();
        // A last report at full size, whatever byte count was told last.
        if (m_progression)
            m_progression(taille, taille);
        return true;
    }
    QString erreur() const override { return m_erreur; }

private:
    bool change()
    {
        m_erreur = QStringLiteral("le fichier %1 a changé pendant qu'il était lu : rien n'a été enregistré / %1 "
                                  "changed while it was read: nothing was stored")
                       .arg(m_chemin);
        return false;
    }

    QString m_chemin;
    ProgressionImport m_progression;
    QString m_erreur;
};

ResultatImport importer(store::Connection& connection, Lecture& lecture, const QString& compagnie,
                        const QDate& aujourdhui, const AvantEcriture& avantEcriture = {})
{
    Import import(connection, compagnie, aujourdhui);
    // A failure to read the file returns before commit, with only fichierRefuse set.
    const auto fichierRefuse = [&] {
        ResultatImport resultat;
        resultat.fichierRefuse = lecture.erreur();
        return resultat;
    };
    // The check runs within the transaction, so that the rows that pass are
    // set aside as they come and the file is read once.
    store::TransactionGuard transaction(connection);
    LignesEnAttente attente(connection);
    if (!lecture.parcourir([&](const store::csv::Record& record) { import.verifier(record, attente); }))
        return fichierRefuse();
    // A refused row, or no trip sheet at all, returns before commit, giving back the refusals or
    // an empty result.
    if (import.refuse() || import.vide())
        return import.resultat();
    // avantEcriture may stop the import once every row has passed; arrete is then set and nothing
    // is committed.
    if (avantEcriture && !avantEcriture()) {
        ResultatImport arrete;
        arrete.arrete = true;
        return arrete;
    }
    import.numeroter(attente);
    transaction.commit();
    return import.resultat();
}

} // namespace

// Records already in memory: no progress is reported and there is no chance to stop before
// writing.
ResultatImport importerEnveloppes(store::Connection& connection, const std::vector<store::csv::Record>& records,
                                  const QString& compagnie, const QDate& aujourdhui)
{
    LectureEnregistrements lecture(records);
    return importer(connection, lecture, compagnie, aujourdhui);
}

// Records read from the file at chemin, with progress told and a chance to stop before the numbers
// are given.
ResultatImport importerFichierEnveloppes(store::Connection& connection, const QString& chemin, const QString& compagnie,
                                         const QDate& aujourdhui, const ProgressionImport& progression,
                                         const AvantEcriture& avantEcriture)
{
    LectureFichier lecture(chemin, progression);
    return importer(connection, lecture, compagnie, aujourdhui, avantEcriture);
}

} // namespace tripsheets
