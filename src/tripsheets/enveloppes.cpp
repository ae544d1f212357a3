#include "tripsheets/enveloppes.h"

#include "store/dialect.h"
#include "store/recordset.h"
#include "store/schema.h"
#include "tripsheets/calculs.h"
#include "tripsheets/consultations.h"
#include "tripsheets/texts.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <algorithm>

namespace tripsheets {

namespace {

const QString kColonnes = QStringLiteral("encomp, ennume, encoeq, enchau, endate, enperi, entype, enfour, enlieu, "
                                         "enprov, ennufa, endtfa, enquan, entaux, enmont, endevi, enmtco, entaxa, "
                                         "enchsc, enutil");

QVariant nul() { return QVariant(QMetaType::fromType<QString>()); }

QVariant date(const QDate& d) { return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : nul(); }

// Distance lines have no supplier, place or invoice.
QVariant achatSeulement(const LigneEnveloppe& ligne, const QString& valeur)
{
    return ligne.estDistance() ? nul() : QVariant(valeur);
}

QVariantList valeurs(const Entete& e, const LigneEnveloppe& l)
{
    return {e.encomp,
            int(e.ennume),
            e.encoeq,
            int(e.enchau),
            date(e.endate),
            e.enperi,
            l.entype,
            achatSeulement(l, l.enfour),
            achatSeulement(l, l.enlieu),
            l.enprov,
            achatSeulement(l, l.ennufa),
            date(l.endtfa),
            l.enquan,
            l.entaux,
            l.enmont,
            l.endevi,
            nul(),
            nul(),
            nul(),
            nul()};
}

void inserer(store::Connection& c, const Entete& e, const LigneEnveloppe& l)
{
    c.exec(QStringLiteral("INSERT INTO ltfuen (%1) VALUES (%2)").arg(kColonnes, store::placeholders(20)),
           valeurs(e, l));
}

bool existe(store::Connection& c, const QString& compagnie, qint16 numero)
{
    return c.exists(QStringLiteral("SELECT 1 FROM ltfuen WHERE encomp = ? AND ennume = ?"), {compagnie, int(numero)});
}

// The first statement of a save is a write on the company's row of the
// numbering table: on PostgreSQL it holds the row lock until commit, on SQLite
// it takes the database's write lock. Either way a second save of the company
// waits here, and then sees the numbers the first one stored.
void verrouillerCompagnie(store::Connection& c, const QString& compagnie)
{
    c.exec(QStringLiteral("INSERT INTO torva_numbering (company) VALUES (?) "
                          "ON CONFLICT (company) DO UPDATE SET company = excluded.company"),
           {compagnie});
}

QString requis(const QString& texte)
{
    const QString t = texte.trimmed();
    if (t.isEmpty())
        throw enteteIncomplete();
    return t;
}

// The register deletes the lines it posts and keeps each purchase line, with
// its trip sheet's company, number, unit and period.
bool reportee(store::Connection& c, const EnveloppeLue& lue)
{
    for (const LigneEnveloppe& l : lue.lignes)
        if (!l.estDistance())
            return c.exists(QStringLiteral("SELECT 1 FROM ltfuel WHERE elcomp = ? AND elnume = ? AND elcoeq = ? "
                                           "AND elperi = ?"),
                            {lue.cle.encomp, int(lue.cle.ennume), l.encoeq, l.enperi.toInt()});
    return false;
}

void verifierInchangee(store::Connection& c, const EnveloppeLue& lue)
{
    std::vector<LigneEnveloppe> actuelles = lireEnveloppe(c, lue.cle);
    if (actuelles == lue.lignes)
        return;
    using Cause = EnveloppeEnConflit::Cause;
    const Cause cause = !actuelles.empty() ? Cause::Modifiee : reportee(c, lue) ? Cause::Reportee : Cause::Effacee;
    throw EnveloppeEnConflit(cause, lue.cle, std::move(actuelles));
}

} // namespace

EnveloppeEnConflit::EnveloppeEnConflit(Cause cause, const CleEnveloppe& cle, std::vector<LigneEnveloppe> actuelles)
    : store::ConflictError(cause == Cause::Modifiee ? Kind::Changed : Kind::Gone, cle.ennume), m_cause(cause),
      m_cle(cle), m_actuelles(std::move(actuelles))
{}

store::Bilingual EnveloppeEnConflit::texte() const
{
    switch (m_cause) {
    case Cause::Reportee:
        return enveloppeReportee(m_cle.ennume);
    case Cause::Effacee:
        return enveloppeEffacee(m_cle.ennume);
    case Cause::Modifiee:
        break;
    }
    return enveloppeModifiee(m_cle.ennume);
}

Entete lireEntete(const EnteteSaisie& saisie)
{
    Entete e;
    e.encomp = requis(saisie.encomp);
    e.encoeq = requis(saisie.encoeq);
    const auto chauffeur = lireEntier16(requis(saisie.enchau));
    if (!chauffeur)
        throw chauffeurHorsLimite();
    e.enchau = *chauffeur;
    const auto numero = lireEntier16(requis(saisie.ennume));
    if (!numero || *numero == 0)
        throw numeroHorsLimite();
    e.ennume = *numero;
    const auto jour = lireDate(requis(saisie.endate));
    if (!jour)
        throw dateSaisieInvalide();
    e.endate = *jour;
    const QString periode = requis(saisie.enperi);
    if (!periodeValide(periode))
        throw periodeInvalide();
    e.enperi = periode.toInt();
    return e;
}

qint16 ecrireEnveloppe(store::Connection& connection, const Entete& entete, const std::vector<LigneEnveloppe>& lignes,
                       const std::optional<EnveloppeLue>& lue)
{
    store::TransactionGuard transaction(connection);
    verrouillerCompagnie(connection, entete.encomp);
    Entete ecrite = entete;
    if (!lue) {
        if (existe(connection, ecrite.encomp, ecrite.ennume))
            ecrite.ennume = prochainNumero(connection, ecrite.encomp);
    } else {
        verifierInchangee(connection, *lue);
        const CleEnveloppe nouvelle{ecrite.encomp, ecrite.ennume};
        if (nouvelle != lue->cle && existe(connection, nouvelle.encomp, nouvelle.ennume))
            throw numeroDejaPris(nouvelle.encomp, nouvelle.ennume);
        effacerEnveloppe(connection, lue->cle);
    }
    for (const LigneEnveloppe& ligne : lignes)
        if (!ligne.entype.isEmpty())
            inserer(connection, ecrite, ligne);
    transaction.commit();
    return ecrite.ennume;
}

namespace {

// One prepared statement serves every full batch; the rest goes through its
// own. The four columns the program never fills are left to their default,
// NULL, rather than bound.
constexpr int kParInstruction = 200;
constexpr int kEcrites = 16;

const QString kColonnesEcrites = kColonnes.section(QLatin1String(", "), 0, kEcrites - 1);

void preparer(QSqlQuery& q, const QString& table, int lignes)
{
    QStringList rangees;
    for (int i = 0; i < lignes; ++i)
        rangees << QLatin1Char('(') + store::placeholders(kEcrites) + QLatin1Char(')');
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                       .arg(table, kColonnesEcrites, rangees.join(QLatin1Char(',')))))
        throw store::DbError(q.lastError());
}

// The connection's own tables, for lines waiting for their numbers.
const QString kEnAttente = QStringLiteral("torva_import_lines");
const QString kNumeros = QStringLiteral("torva_import_numbers");
// Ranks and numbers go a few hundred to a statement.
constexpr int kNumerosParInstruction = 500;

// Numbers of one company within a batch: those stored, those kept, the next free.
struct Numerotation {
    QSet<int> pris;
    int plusHaut = 0;
};

Numerotation numerotation(store::Connection& c, const QString& compagnie)
{
    Numerotation n;
    QSqlQuery q = c.exec(QStringLiteral("SELECT DISTINCT ennume FROM ltfuen WHERE encomp = ?"), {compagnie});
    while (q.next()) {
        n.pris.insert(q.value(0).toInt());
        n.plusHaut = std::max(n.plusHaut, q.value(0).toInt());
    }
    return n;
}

} // namespace

LignesAInserer::LignesAInserer(store::Connection& connection, const QString& table)
    : m_connection(connection), m_table(table), m_pleine(connection.db())
{
    preparer(m_pleine, m_table, kParInstruction);
}

void LignesAInserer::ajouter(const Entete& entete, const LigneEnveloppe& ligne, std::optional<int> numero)
{
    QVariantList rangee = valeurs(entete, ligne).mid(0, kEcrites);
    if (numero)
        rangee[1] = *numero;
    m_valeurs += rangee;
    if (++m_lignes == kParInstruction)
        executer(m_pleine);
}

void LignesAInserer::vider()
{
    if (m_lignes == 0)
        return;
    QSqlQuery reste(m_connection.db());
    preparer(reste, m_table, m_lignes);
    executer(reste);
}

void LignesAInserer::executer(QSqlQuery& q)
{
    for (int k = 0; k < m_valeurs.size(); ++k)
        q.bindValue(k, m_valeurs[k]);
    if (!q.exec())
        throw store::DbError(q.lastError());
    m_valeurs.clear();
    m_lignes = 0;
}

LignesEnAttente::LignesEnAttente(store::Connection& connection) : m_connection(connection)
{
    // Typed as in ltfuen, so that each value is stored as it would be there.
    const bool pg = connection.config().isPostgres();
    QStringList colonnes{store::dialect::rowKeyDefinition(pg)};
    const store::Table* lignes = store::findTable(QStringLiteral("ltfuen"));
    for (const QString& nom : kColonnesEcrites.split(QStringLiteral(", ")))
        colonnes << nom + QLatin1Char(' ') + store::dialect::columnType(lignes->column(nom)->type, pg);
    connection.exec(
        QStringLiteral("CREATE TEMPORARY TABLE %1 (%2)").arg(kEnAttente, colonnes.join(QStringLiteral(", "))));
    const QString entier = store::dialect::columnType(store::ColumnType::Integer, pg);
    connection.exec(QStringLiteral("CREATE TEMPORARY TABLE %1 (rang %2 PRIMARY KEY, numero %2)").arg(kNumeros, entier));
    m_lignes.emplace(connection, kEnAttente);
}

void LignesEnAttente::ajouter(size_t rang, const Entete& entete, const LigneEnveloppe& ligne)
{
    m_lignes->ajouter(entete, ligne, int(rang));
}

void LignesEnAttente::ranger(const std::vector<qint16>& numeros)
{
    m_lignes->vider();
    // A statement still prepared on the table would keep SQLite from dropping it.
    m_lignes.reset();
    for (size_t debut = 0; debut < numeros.size(); debut += kNumerosParInstruction) {
        const size_t fin = std::min(numeros.size(), debut + kNumerosParInstruction);
        QStringList rangees;
        QVariantList valeurs;
        for (size_t rang = debut; rang < fin; ++rang) {
            rangees << QStringLiteral("(?, ?)");
            valeurs << int(rang) << int(numeros[rang]);
        }
        m_connection.exec(
            QStringLiteral("INSERT INTO %1 (rang, numero) VALUES %2").arg(kNumeros, rangees.join(QLatin1Char(','))),
            valeurs);
    }
    QStringList choisies;
    for (const QString& nom : kColonnesEcrites.split(QStringLiteral(", ")))
        choisies << (nom == QLatin1String("ennume") ? QStringLiteral("n.numero") : QStringLiteral("a.") + nom);
    m_connection.exec(
        QStringLiteral("INSERT INTO ltfuen (%1) SELECT %2 FROM %3 a JOIN %4 n ON n.rang = a.ennume "
                       "ORDER BY a.%5")
            .arg(kColonnesEcrites, choisies.join(QStringLiteral(", ")), kEnAttente, kNumeros, store::kRowKey));
    m_connection.exec(QStringLiteral("DROP TABLE %1").arg(kEnAttente));
    m_connection.exec(QStringLiteral("DROP TABLE %1").arg(kNumeros));
}

std::vector<qint16> numeroterEnveloppes(store::Connection& connection, const std::vector<DemandeNumero>& demandes,
                                        std::vector<size_t>* reprisSousLaBorne)
{
    QHash<QString, Numerotation> compagnies;
    for (const DemandeNumero& d : demandes)
        if (!compagnies.contains(d.encomp)) {
            verrouillerCompagnie(connection, d.encomp);
            compagnies.insert(d.encomp, numerotation(connection, d.encomp));
        }
    // Numbers given and free are kept first, so that one numbered by the batch
    // never takes a number a later trip sheet of the file asks for.
    std::vector<qint16> numeros(demandes.size(), 0);
    for (size_t i = 0; i < demandes.size(); ++i) {
        const DemandeNumero& d = demandes[i];
        Numerotation& n = compagnies[d.encomp];
        if (d.numeroDonne && !n.pris.contains(d.ennume)) {
            n.pris.insert(d.ennume);
            n.plusHaut = std::max(n.plusHaut, int(d.ennume));
            numeros[i] = d.ennume;
        }
    }
    for (size_t i = 0; i < demandes.size(); ++i) {
        if (numeros[i] != 0)
            continue;
        const QString& compagnie = demandes[i].encomp;
        Numerotation& n = compagnies[compagnie];
        bool repris = false;
        numeros[i] = numeroSuivant(n.pris, n.plusHaut, compagnie, &repris);
        n.pris.insert(numeros[i]);
        n.plusHaut = std::max(n.plusHaut, int(numeros[i]));
        if (repris && reprisSousLaBorne)
            reprisSousLaBorne->push_back(i);
    }
    return numeros;
}

std::vector<LigneEnveloppe> lireEnveloppe(store::Connection& connection, const CleEnveloppe& cle)
{
    using store::ColumnType;
    QSqlQuery q = connection.exec(
        QStringLiteral("SELECT %1 FROM ltfuen WHERE encomp = ? AND ennume = ? ORDER BY entype, enquan, %2")
            .arg(kColonnes, store::kRowKey),
        {cle.encomp, int(cle.ennume)});
    std::vector<LigneEnveloppe> lignes;
    while (q.next()) {
        const auto texte = [&](int i) { return q.value(i).toString(); };
        const auto nombre = [&](int i) { return q.value(i).toDouble(); };
        const auto jour = [&](int i) { return store::fromStorage(ColumnType::Date, q.value(i)).toDate(); };
        LigneEnveloppe l;
        l.encomp = texte(0);
        l.ennume = qint16(q.value(1).toInt());
        l.encoeq = texte(2);
        l.enchau = qint16(q.value(3).toInt());
        l.endate = jour(4);
        l.enperi = q.value(5).isNull() ? QString() : texte(5);
        l.entype = texte(6);
        l.enfour = texte(7);
        l.enlieu = texte(8);
        l.enprov = texte(9);
        l.ennufa = texte(10);
        l.endtfa = jour(11);
        l.enquan = nombre(12);
        l.entaux = nombre(13);
        l.enmont = nombre(14);
        l.endevi = texte(15);
        l.enmtco = nombre(16);
        l.entaxa = texte(17);
        l.enchsc = texte(18);
        l.enutil = texte(19);
        lignes.push_back(std::move(l));
    }
    return lignes;
}

int effacerEnveloppe(store::Connection& connection, const CleEnveloppe& cle)
{
    return connection
        .exec(QStringLiteral("DELETE FROM ltfuen WHERE encomp = ? AND ennume = ?"), {cle.encomp, int(cle.ennume)})
        .numRowsAffected();
}

namespace {

qlonglong entierCritere(const QString& texte, const QString& champFrancais, const QString& champAnglais)
{
    bool ok = false;
    const qlonglong valeur = texte.toLongLong(&ok);
    if (!ok)
        throw critereNonEntier(champFrancais, champAnglais);
    return valeur;
}

} // namespace

std::vector<CleEnveloppe> rechercherEnveloppes(store::Connection& connection, const CriteresRecherche& criteres)
{
    QStringList conditions;
    QVariantList valeurs;
    const auto ajouter = [&](const char* colonne, const QVariant& valeur) {
        conditions << QStringLiteral("%1 = ?").arg(QLatin1String(colonne));
        valeurs << valeur;
    };
    if (const QString t = criteres.encomp.trimmed(); !t.isEmpty())
        ajouter("encomp", t);
    if (const QString t = criteres.encoeq.trimmed(); !t.isEmpty())
        ajouter("encoeq", t);
    if (const QString t = criteres.enchau.trimmed(); !t.isEmpty())
        ajouter("enchau", entierCritere(t, QStringLiteral("Code Chauffeur"), QStringLiteral("Driver code")));
    if (const QString t = criteres.ennume.trimmed(); !t.isEmpty())
        ajouter("ennume", entierCritere(t, QStringLiteral("Numéro d'enveloppe"), QStringLiteral("Trip sheet number")));
    if (const QString t = criteres.endate.trimmed(); !t.isEmpty()) {
        const auto jour = lireDate(t);
        if (!jour)
            throw dateSaisieInvalide();
        ajouter("endate", date(*jour));
    }
    if (const QString t = criteres.enperi.trimmed(); !t.isEmpty())
        ajouter("enperi", entierCritere(t, QStringLiteral("Periode"), QStringLiteral("Period")));
    QString sql = QStringLiteral("SELECT DISTINCT encomp, ennume FROM ltfuen");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ennume, encomp");
    QSqlQuery q = connection.exec(sql, valeurs);
    std::vector<CleEnveloppe> trouvees;
    while (q.next())
        trouvees.push_back({q.value(0).toString(), qint16(q.value(1).toInt())});
    return trouvees;
}

} // namespace tripsheets
