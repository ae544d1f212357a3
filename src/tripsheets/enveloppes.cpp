/*
 * Reads, writes, deletes and searches trip sheets, each stored as `ltfuen` rows that repeat the
 * header on every line. On the screen's path, lireEntete checks the typed header. ecrireEnveloppe
 * then works in one transaction: it locks the company's numbering row, renumbers a new sheet whose
 * number is taken or checks a modified sheet against what was read and deletes it, and inserts a
 * row per typed line. An import first calls numberTripSheets under the same locks. It then stages
 * lines in PendingLines' temporary tables by rank and moves them into ltfuen with their headers.
 * valeursEntete and colonnesLigne emit values in the column order that kColonnes and its sections
 * name, and both paths rely on it.
 */
#include "tripsheets/enveloppes.h"

#include "store/dialect.h"
#include "store/recordset.h"
#include "store/rowinserter.h"
#include "store/schema.h"
#include "tripsheets/calculs.h"
#include "tripsheets/consultations.h"
#include "tripsheets/texts.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <algorithm>
#include <array>

namespace tripsheets {

namespace {

// lireEnveloppe reads these columns by position. The first six are the header, the next ten are a
// line's own, and the last four are read but never written.
const QString kColonnes = QStringLiteral("encomp, ennume, encoeq, enchau, endate, enperi, entype, enfour, enlieu, "
                                         "enprov, ennufa, endtfa, enquan, entaux, enmont, endevi, enmtco, entaxa, "
                                         "enchsc, enutil");

// Binds as a NULL of string type rather than an untyped invalid variant.
QVariant nul() { return QVariant(QMetaType::fromType<QString>()); }

// As Qt::ISODate writes it, without its formatting machinery: an import
// writes two dates a line. Empty for no date.
QString isoDate(const QDate& d)
{
    if (!d.isValid())
        return {};
    int annee = 0, mois = 0, jour = 0;
    d.getDate(&annee, &mois, &jour);
    // Only years 1 to 9999 fit the four digits below. For example, a year of 987 is written 0987
    // and month 3 is written 03.
    if (annee < 1 || annee > 9999)
        return d.toString(Qt::ISODate);
    const char texte[] = {char('0' + annee / 1000),
                          char('0' + annee / 100 % 10),
                          char('0' + annee / 10 % 10),
                          char('0' + annee % 10),
                          '-',
                          char('0' + mois / 10),
                          char('0' + mois % 10),
                          '-',
                          char('0' + jour / 10),
                          char('0' + jour % 10)};
    // The array has no terminating zero, so sizeof is exactly the 10 characters.
    return QString::fromLatin1(texte, qsizetype(sizeof texte));
}

QVariant date(const QDate& d) { return d.isValid() ? QVariant(isoDate(d)) : nul(); }

// The columns a trip sheet's rows share, then each line's own; the last four
// columns are never filled by the program and keep their default, NULL.
constexpr int kColonnesEntete = 6;
constexpr int kColonnesLigne = 10;

std::array<QVariant, kColonnesEntete> valeursEntete(const Entete& e)
{
    // The two 16-bit numbers are bound as int. The date is bound as ISO text, or as NULL when
    // invalid.
    return {e.encomp, int(e.ennume), e.encoeq, int(e.enchau), date(e.endate), e.enperi};
}

// A line's own columns, in order, each handed to `sink` as what it is (the
// set-aside lines of an import are bound so, a hundred thousand at a time).
// Distance lines have no supplier, place or invoice.
template <typename Sink>
void colonnesLigne(const LigneEnveloppe& l, Sink& sink)
{
    // On a distance line, the supplier, place and invoice number are written NULL whatever the
    // line holds, while type, province and currency are still written.
    const bool distance = l.estDistance();
    const auto achatSeulement = [&](const QString& valeur) { distance ? sink.addNull() : sink.addText(valeur); };
    const auto jour = [&](const QDate& d) { d.isValid() ? sink.addText(isoDate(d)) : sink.addNull(); };
    sink.addText(l.entype);
    achatSeulement(l.enfour);
    achatSeulement(l.enlieu);
    sink.addText(l.enprov);
    achatSeulement(l.ennufa);
    jour(l.endtfa);
    sink.addNumber(l.enquan);
    sink.addNumber(l.entaux);
    sink.addNumber(l.enmont);
    sink.addText(l.endevi);
}

// The same columns as bound values of a statement.
struct Valeurs {
    QVariantList& liste;
    void addText(const QString& texte) { liste << texte; }
    void addNumber(double valeur) { liste << valeur; }
    void addNull() { liste << nul(); }
};

// The sections are counted by field. Fields 0 to 15 are the sixteen written columns, 0 to 5 the
// header's, and 6 to 15 a line's.
const QString kColonnesEcrites = kColonnes.section(QLatin1String(", "), 0, kColonnesEntete + kColonnesLigne - 1);
const QString kColonnesDEntete = kColonnes.section(QLatin1String(", "), 0, kColonnesEntete - 1);
const QString kColonnesDeLigne =
    kColonnes.section(QLatin1String(", "), kColonnesEntete, kColonnesEntete + kColonnesLigne - 1);

void inserer(store::Connection& c, const Entete& e, const LigneEnveloppe& l)
{
    QVariantList valeurs;
    for (const QVariant& v : valeursEntete(e))
        valeurs << v;
    Valeurs ligne{valeurs};
    colonnesLigne(l, ligne);
    // Sixteen bound values: six from the header, then ten from colonnesLigne, matching
    // kColonnesEcrites.
    c.exec(QStringLiteral("INSERT INTO ltfuen (%1) VALUES (%2)")
               .arg(kColonnesEcrites, store::placeholders(kColonnesEntete + kColonnesLigne)),
           valeurs);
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
    // The DO UPDATE writes the row even when it exists. That write is what takes the lock. The
    // first save of a company creates its row.
    c.exec(QStringLiteral("INSERT INTO torva_numbering (company) VALUES (?) "
                          "ON CONFLICT (company) DO UPDATE SET company = excluded.company"),
           {compagnie});
}

QString requis(const QString& texte)
{
    // The trimmed text is what gets stored. A field of spaces alone counts as empty and is
    // refused.
    const QString t = texte.trimmed();
    if (t.isEmpty())
        throw enteteIncomplete();
    return t;
}

// The register deletes the lines it posts and keeps each purchase line, with
// its trip sheet's company, number, unit and period.
bool reportee(store::Connection& c, const EnveloppeLue& lue)
{
    // The first purchase line decides the answer and returns. A sheet made only of distance lines
    // is never found posted, so when it is gone it is reported deleted.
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
    // Both lists come from lireEnveloppe's fixed ordering, so an untouched sheet reads back in the
    // same order.
    if (actuelles == lue.lignes)
        return;
    using Cause = EnveloppeEnConflit::Cause;
    // Rows still stored but different mean Modifiee. No rows and a register row mean Reportee. No
    // rows at all mean Effacee.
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
    // The checks run in a fixed order: company, unit, driver, number, date, period. That order
    // decides which field a refusal names.
    e.encomp = requis(saisie.encomp);
    e.encoeq = requis(saisie.encoeq);
    const auto chauffeur = lireEntier16(requis(saisie.enchau));
    if (!chauffeur)
        throw chauffeurHorsLimite();
    e.enchau = *chauffeur;
    const auto numero = lireEntier16(requis(saisie.ennume));
    // lireEntier16 accepts 0. Refusing it here keeps trip-sheet numbers within 1 to 32767, while a
    // driver may still be 0.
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
    // periodeValide has already required six digits with a month of 01 to 12, so toInt reads it
    // whole.
    e.enperi = periode.toInt();
    return e;
}

qint16 ecrireEnveloppe(store::Connection& connection, const Entete& entete, const std::vector<LigneEnveloppe>& lignes,
                       const std::optional<EnveloppeLue>& lue)
{
    store::TransactionGuard transaction(connection);
    // The lock comes first, so the checks below see every number a competing save has committed.
    verrouillerCompagnie(connection, entete.encomp);
    Entete ecrite = entete;
    if (!lue) {
        if (existe(connection, ecrite.encomp, ecrite.ennume))
            ecrite.ennume = prochainNumero(connection, ecrite.encomp);
    } else {
        // Done inside the transaction and after the lock, so no other save can change the sheet
        // between this check and the delete.
        verifierInchangee(connection, *lue);
        const CleEnveloppe nouvelle{ecrite.encomp, ecrite.ennume};
        // Keeping its own key is never refused, because its old rows are about to be deleted.
        if (nouvelle != lue->cle && existe(connection, nouvelle.encomp, nouvelle.ennume))
            throw numeroDejaPris(nouvelle.encomp, nouvelle.ennume);
        // The old rows go under the old key before the lines are inserted, perhaps under a new
        // company or number.
        effacerEnveloppe(connection, lue->cle);
    }
    for (const LigneEnveloppe& ligne : lignes)
        if (!ligne.entype.isEmpty())
            inserer(connection, ecrite, ligne);
    transaction.commit();
    // For a new sheet this can differ from entete.ennume. The caller learns the number actually
    // stored from it.
    return ecrite.ennume;
}

namespace {

// The connection's own tables: lines waiting for their numbers, and each
// rank's header once numbered.
const QString kPendingLines = QStringLiteral("torva_import_lines");
const QString kPendingHeaders = QStringLiteral("torva_import_numbers");

// Numbers of one company within a batch: those stored, those kept, the next free.
struct CompanyNumbers {
    // Numbers stored for the company plus those kept so far in this batch.
    QSet<int> taken;
    // The highest number held. It stays 0 for a company with none, so its first sheet gets 1.
    int highest = 0;
};

CompanyNumbers companyNumbers(store::Connection& c, const QString& company)
{
    CompanyNumbers n;
    // Every number is read, not just the highest, since a batch may climb to 32767 and then need
    // the free numbers below.
    QSqlQuery q = c.exec(QStringLiteral("SELECT DISTINCT ennume FROM ltfuen WHERE encomp = ?"), {company});
    while (q.next()) {
        n.taken.insert(q.value(0).toInt());
        n.highest = std::max(n.highest, q.value(0).toInt());
    }
    return n;
}

} // namespace

PendingLines::PendingLines(store::Connection& connection) : m_connection(connection)
{
    // Typed as in ltfuen, so that each value is stored as it would be there.
    const bool pg = connection.config().isPostgres();
    // Each staging column takes the dialect's type for the same ltfuen column.
    const store::Table* ltfuen = store::findTable(QStringLiteral("ltfuen"));
    const auto columns = [&](const QString& names) {
        QStringList definitions;
        for (const QString& name : names.split(QStringLiteral(", ")))
            definitions << name + QLatin1Char(' ') + store::dialect::columnType(ltfuen->column(name)->type, pg);
        return definitions.join(QStringLiteral(", "));
    };
    const QString integer = store::dialect::columnType(store::ColumnType::Integer, pg);
    // Made once per connection and kept: on SQLite a table made within a
    // transaction that is rolled back, as an import refused is, has the
    // connection read its whole schema again.
    connection.exec(
        QStringLiteral("CREATE TEMPORARY TABLE IF NOT EXISTS %1 (%2, rang %3, %4)")
            .arg(kPendingLines, store::dialect::rowKeyDefinition(pg), integer, columns(kColonnesDeLigne)));
    // One header row per rank. The primary key rejects a rank given twice.
    connection.exec(QStringLiteral("CREATE TEMPORARY TABLE IF NOT EXISTS %1 (rang %2 PRIMARY KEY, %3)")
                        .arg(kPendingHeaders, integer, columns(kColonnesDEntete)));
    // Rows may wait in the inserter until flush. write flushes first so they reach the table
    // before it is read.
    m_lines.emplace(connection, kPendingLines, QStringLiteral("rang, ") + kColonnesDeLigne);
}

PendingLines::~PendingLines() = default;

void PendingLines::add(size_t rank, const LigneEnveloppe& line)
{
    // The rank goes first, matching the "rang, " column list, and the ten line values follow.
    m_lines->addInteger(qlonglong(rank));
    colonnesLigne(line, *m_lines);
}

void PendingLines::write(size_t tripSheets, const std::function<Entete(size_t rank)>& header)
{
    m_lines->flush();
    {
        // Scoped so that this inserter is flushed and finished before the INSERT ... SELECT reads
        // its table. header is asked once per rank, from 0 to tripSheets − 1.
        store::RowInserter headers(m_connection, kPendingHeaders, QStringLiteral("rang, ") + kColonnesDEntete);
        for (size_t rank = 0; rank < tripSheets; ++rank) {
            headers.add(qlonglong(rank));
            for (const QVariant& value : valeursEntete(header(rank)))
                headers.add(value);
        }
        headers.flush();
    }
    QStringList selected;
    for (const QString& name : kColonnesDEntete.split(QStringLiteral(", ")))
        selected << QStringLiteral("n.") + name;
    for (const QString& name : kColonnesDeLigne.split(QStringLiteral(", ")))
        selected << QStringLiteral("a.") + name;
    // The inner join gives each line its rank's header and drops lines whose rank has no header
    // row. Ordering by the row key stores lines in the order add received them.
    m_connection.exec(
        QStringLiteral("INSERT INTO ltfuen (%1) SELECT %2 FROM %3 a JOIN %4 n ON n.rang = a.rang "
                       "ORDER BY a.%5")
            .arg(kColonnesEcrites, selected.join(QStringLiteral(", ")), kPendingLines, kPendingHeaders,
                 store::kRowKey));
    // Emptied for the next batch; a batch refused takes its rows away with
    // its rollback.
    for (const QString& table : {kPendingLines, kPendingHeaders})
        m_connection.exec(store::dialect::emptyTable(table, m_connection.config().isPostgres()));
}

std::vector<qint16> numberTripSheets(store::Connection& connection, const std::vector<NumberRequest>& requests,
                                     std::vector<size_t>* reusedBelowBound)
{
    QHash<QString, CompanyNumbers> companies;
    // Each company is locked once, at its first request, before its numbers are read, so its
    // numbers cannot change for the rest of the transaction.
    for (const NumberRequest& r : requests)
        if (!companies.contains(r.encomp)) {
            verrouillerCompagnie(connection, r.encomp);
            companies.insert(r.encomp, companyNumbers(connection, r.encomp));
        }
    // Numbers given and free are kept first, so that one numbered by the batch
    // never takes a number a later trip sheet of the file asks for.
    std::vector<qint16> numbers(requests.size(), 0);
    for (size_t i = 0; i < requests.size(); ++i) {
        const NumberRequest& r = requests[i];
        CompanyNumbers& n = companies[r.encomp];
        // A given number already stored, or already kept earlier in this loop, leaves 0 for the
        // second pass. For example, with 40 stored as A's highest, requests A 12, A 12 and A
        // without a number get 12, 41 and 42.
        if (r.numberGiven && !n.taken.contains(r.ennume)) {
            n.taken.insert(r.ennume);
            n.highest = std::max(n.highest, int(r.ennume));
            numbers[i] = r.ennume;
        }
    }
    for (size_t i = 0; i < requests.size(); ++i) {
        if (numbers[i] != 0)
            continue;
        const QString& company = requests[i].encomp;
        CompanyNumbers& n = companies[company];
        bool reused = false;
        // reused is set only when the company's highest held number is 32767, so the number came
        // from the scan for a free one.
        numbers[i] = numeroSuivant(n.taken, n.highest, company, &reused);
        // Marking it taken keeps a later request of the same company off this number.
        n.taken.insert(numbers[i]);
        n.highest = std::max(n.highest, int(numbers[i]));
        if (reused && reusedBelowBound)
            reusedBelowBound->push_back(i);
    }
    return numbers;
}

std::vector<LigneEnveloppe> lireEnveloppe(store::Connection& connection, const CleEnveloppe& cle)
{
    using store::ColumnType;
    // The row key breaks ties of type and quantity, so the order is the same on every read.
    // verifierInchangee depends on that.
    QSqlQuery q = connection.exec(
        QStringLiteral("SELECT %1 FROM ltfuen WHERE encomp = ? AND ennume = ? ORDER BY entype, enquan, %2")
            .arg(kColonnes, store::kRowKey),
        {cle.encomp, int(cle.ennume)});
    std::vector<LigneEnveloppe> lignes;
    while (q.next()) {
        const auto texte = [&](int i) { return q.value(i).toString(); };
        const auto nombre = [&](int i) { return q.value(i).toDouble(); };
        // fromStorage turns whatever form the store returned into a QDate. An invalid date comes
        // back for a NULL.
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
    // Returns 0 when the key holds no rows. Nothing is refused then.
    return connection
        .exec(QStringLiteral("DELETE FROM ltfuen WHERE encomp = ? AND ennume = ?"), {cle.encomp, int(cle.ennume)})
        .numRowsAffected();
}

namespace {

qlonglong entierCritere(const QString& texte, const QString& champFrancais, const QString& champAnglais)
{
    bool ok = false;
    // Any text that is not a whole number is refused, naming the field in both languages. No
    // 16-bit range is checked, so a larger number simply matches nothing.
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
    // Each non-empty criterion adds one equality, joined by AND. Values are bound in the order the
    // conditions were added.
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
        // Bound as the same ISO text that inserts write, so an equal date compares equal.
        ajouter("endate", date(*jour));
    }
    if (const QString t = criteres.enperi.trimmed(); !t.isEmpty())
        ajouter("enperi", entierCritere(t, QStringLiteral("Periode"), QStringLiteral("Period")));
    // DISTINCT is needed because every line repeats its sheet's company and number. No criteria at
    // all lists every sheet.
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
