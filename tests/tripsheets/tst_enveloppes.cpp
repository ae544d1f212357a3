/*
 * Runs the trip-sheet store functions against each test database engine. The checks cover
 * numbering, reference lookups, header validation, writing and reading trip sheets, replacing or
 * moving them under a conflict check, deletion, search and two connections numbering at once. The
 * helpers build a header and purchase or distance lines, seed reference tables, and count stored
 * rows with direct SQL. The `lue` helper captures the stored state a window would hold, which
 * `ecrireEnveloppe` takes as the expected prior contents when a save replaces a trip sheet. Each
 * data-driven slot starts from a fresh database per engine, and within a slot later checks depend
 * on the writes before them.
 */
#include "reference/recherches.h"
#include "testdatabase.h"
#include "tripsheets/consultations.h"
#include "tripsheets/enveloppes.h"
#include "tripsheets/texts.h"

#include <QSet>
#include <QTest>
#include <thread>

using namespace tripsheets;
using store::Connection;
using store::DbConfig;

namespace {

// Made the default locale in initTestCase, so every slot runs under French (Canada) formatting;
// allerRetour shows that stored numbers are unaffected by it.
const QLocale kFrancais(QLocale::French, QLocale::Canada);

// The number is narrowed to qint16, so only values up to 32767 keep their value; unit T100, driver
// 12 and period 200403 are fixed for every header.
Entete entete(const QString& compagnie, int numero)
{
    return {compagnie, qint16(numero), QStringLiteral("T100"), 12, QDate(2004, 3, 5), 200403};
}

// The amount is quantity times price, e.g. achat("CA", 54.2, 1.25) stores 67.75. Currency is "C".
// The place can be overridden so that a test can mark the rows of one save.
LigneEnveloppe achat(const QString& type, double quantite, double prix, const QString& lieu = QStringLiteral("LAVAL"))
{
    LigneEnveloppe l;
    l.entype = type;
    l.enfour = QStringLiteral("PETRO");
    l.enlieu = lieu;
    l.enprov = QStringLiteral("QC");
    l.ennufa = QStringLiteral("F-1");
    l.endtfa = QDate(2004, 3, 2);
    l.enquan = quantite;
    l.entaux = prix;
    l.enmont = quantite * prix;
    l.endevi = QStringLiteral("C");
    return l;
}

// Quantity holds the starting odometer, price the ending one and amount the distance, e.g.
// distance(120000, 120350) gives 350. Supplier, place and invoice are filled in to check that they
// are dropped for a distance line.
LigneEnveloppe distance(double depart, double fin)
{
    LigneEnveloppe l;
    l.entype = QStringLiteral("MI");
    // Typed, then the type changed to MI: these must not be stored.
    l.enfour = QStringLiteral("OLD");
    l.enlieu = QStringLiteral("OLD");
    l.ennufa = QStringLiteral("OLD");
    l.enprov = QStringLiteral("ON");
    l.endtfa = QDate(2004, 3, 3);
    l.enquan = depart;
    l.entaux = fin;
    l.enmont = fin - depart;
    l.endevi = QStringLiteral("K");
    return l;
}

// Counts rows with plain SQL, not through the tripsheets functions, so the check does not rely on
// the code under test.
int lignesStockees(const DbConfig& config, const QString& compagnie, int numero)
{
    return testdb::scalar(config, "SELECT COUNT(*) FROM ltfuen WHERE encomp = ? AND ennume = ?", {compagnie, numero})
        .toInt();
}

// Company TR has a default price only for type CA. Unit T100 has unit "m" and odometer 98000,
// while T200 has neither. The country of NY is set in lowercase, so the uppercase "U" read back
// shows that lookups normalize case.
void remplirReference(const DbConfig& config)
{
    testdb::exec(config, "INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"TR", "TRANSPORT ROY"});
    testdb::exec(config, "INSERT INTO ltfuty (tycomp, tycode, tytaux) VALUES (?, ?, ?)", {"TR", "CA", 0.689});
    testdb::exec(config, "INSERT INTO ltchau (chnume, chnomc) VALUES (?, ?)", {12, "BOUCHARD"});
    testdb::exec(config, "INSERT INTO equipt (eqcode, eqodom, eqkmto) VALUES (?, ?, ?)", {"T100", "m", 98000.0});
    testdb::exec(config, "INSERT INTO equipt (eqcode) VALUES (?)", {"T200"});
    testdb::exec(config, "UPDATE ltetat SET etpays = ? WHERE etcode = ?", {"u", "NY"});
}

// A trip sheet as a window reads it before a correction.
EnveloppeLue lue(Connection& c, const QString& compagnie, int numero)
{
    // The key narrows the number to qint16 as entete does; the lines are the ones currently
    // stored, as read before a correction.
    const CleEnveloppe cle{compagnie, qint16(numero)};
    return {cle, lireEnveloppe(c, cle)};
}

} // namespace

// Each slot paired with a _data slot calling testdb::addEngineRows runs once per engine row, on
// its own fresh database.
class TestEnveloppes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(kFrancais); }

    void consultations_data() { testdb::addEngineRows(); }
    void consultations()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        remplirReference(config);
        Connection c(config);
        // An empty store gives 1. After TR 1, 2 and 7, the next number is 8: one past the highest,
        // with the gap 3 to 6 left unused.
        QCOMPARE(prochainNumero(c, "TR"), qint16(1));
        ecrireEnveloppe(c, entete("TR", 1), {achat("CA", 10, 1)});
        ecrireEnveloppe(c, entete("TR", 2), {achat("CA", 10, 1)});
        ecrireEnveloppe(c, entete("TR", 7), {distance(120000, 120350)});
        ecrireEnveloppe(c, entete("ZZ", 40), {distance(100, 130500)});
        QCOMPARE(prochainNumero(c, "TR"), qint16(8));
        QCOMPARE(prochainNumero(c, "AB"), qint16(1));
        ecrireEnveloppe(c, entete("AB", 32767), {achat("CA", 1, 1)});
        // With only 32767 held, there is no higher number to give, so the lowest free one, 1, is
        // returned.
        QCOMPARE(prochainNumero(c, "AB"), qint16(1));

        // A default price exists only for a company and type pair seeded in ltfuty. ReeferFuel for
        // TR and any type for ZZ have no row, so both give no value.
        QCOMPARE(prixParDefaut(c, "TR", store::LineType::Fuel), std::optional(0.689));
        QCOMPARE(prixParDefaut(c, "TR", store::LineType::ReeferFuel), std::optional<double>());
        QCOMPARE(prixParDefaut(c, "ZZ", store::LineType::Fuel), std::optional<double>());
        QCOMPARE(reference::nomCompagnie(c, "TR"), std::optional<QString>("TRANSPORT ROY"));
        // The quote is matched as part of the code text, not run as SQL, so no company is found.
        QCOMPARE(reference::nomCompagnie(c, "T' OR '1'='1"), std::optional<QString>());
        QCOMPARE(nomChauffeur(c, "12"), std::optional<QString>("BOUCHARD"));
        // The driver code must be a whole number that fits the column. Decimals, words and empty
        // text all give no name rather than an error.
        for (const char* inconnu : {"13", "12.0", "douze", "", "65548"}) // 65548 would wrap to 12
            QCOMPARE(nomChauffeur(c, inconnu), std::optional<QString>());
        // The seeded lowercase "u" comes back uppercase; an unknown state gives no value.
        QCOMPARE(paysJuridiction(c, "NY"), std::optional<QString>("U"));
        QCOMPARE(paysJuridiction(c, "XX"), std::optional<QString>());

        // The unit is uppercased from the seeded "m". T200 has a row but no unit, giving an empty
        // string, while T999 has no row and gives no value.
        const auto t100 = equipement(c, "T100");
        QVERIFY(t100);
        QCOMPARE(t100->unite, QString("M"));
        QCOMPARE(t100->odometre, 98000.0);
        QCOMPARE(equipement(c, "T200")->unite, QString());
        QVERIFY(!equipement(c, "T999"));

        // The highest end of the unit's distance lines, every company counted,
        // purchase lines not; then the unit's odometer; then nothing.
        QCOMPARE(odometreStocke(c, "T100"), 130500.0);
        // The 130500 came from company ZZ's line, above TR's 120350. Once every MI row is deleted
        // only purchase lines remain, so the unit's odometer 98000 is used. T200 has no odometer
        // and T999 no row, and both give 0.
        testdb::exec(config, "DELETE FROM ltfuen WHERE entype = ?", {"MI"});
        QCOMPARE(odometreStocke(c, "T100"), 98000.0);
        QCOMPARE(odometreStocke(c, "T200"), 0.0);
        QCOMPARE(odometreStocke(c, "T999"), 0.0);
    }

    void enteteVerifiee_data()
    {
        QTest::addColumn<QStringList>("champs"); // company, unit, driver, number, date, period
        QTest::addColumn<QString>("refus");      // start of the French text; empty when accepted
        // Every refused row breaks one field of the accepted row, so the refusal's opening words
        // name that field. The accepted row is also checked for its parsed number, date and
        // period.
        QTest::newRow("ok") << QStringList{"TR", "T100", "12", "8", "05/03/2004", "200403"} << "";
        QTest::newRow("no driver") << QStringList{"TR", "T100", "", "8", "05/03/2004", "200403"} << "Un des champs";
        QTest::newRow("driver past 16 bits")
            << QStringList{"TR", "T100", "32768", "8", "05/03/2004", "200403"} << "Le code chauffeur";
        QTest::newRow("number past 16 bits")
            << QStringList{"TR", "T100", "12", "40000", "05/03/2004", "200403"} << "Le numéro";
        QTest::newRow("number 0") << QStringList{"TR", "T100", "12", "0", "05/03/2004", "200403"} << "Le numéro";
        QTest::newRow("bad date") << QStringList{"TR", "T100", "12", "8", "31/02/2004", "200403"} << "Le format";
        QTest::newRow("month 13") << QStringList{"TR", "T100", "12", "8", "05/03/2004", "200413"} << "La période";
        QTest::newRow("five digits") << QStringList{"TR", "T100", "12", "8", "05/03/2004", "20043"} << "La période";
    }
    void enteteVerifiee()
    {
        QFETCH(QStringList, champs);
        QFETCH(QString, refus);
        // Fields are raw texts in the column order above; lireEntete parses them or throws
        // store::Refusal.
        const EnteteSaisie saisie{champs[0], champs[1], champs[2], champs[3], champs[4], champs[5]};
        try {
            const Entete e = lireEntete(saisie);
            QVERIFY2(refus.isEmpty(), "accepted");
            QCOMPARE(e.ennume, qint16(8));
            QCOMPARE(e.endate, QDate(2004, 3, 5));
            QCOMPARE(e.enperi, 200403);
        } catch (const store::Refusal& e) {
            QVERIFY2(!refus.isEmpty(), qPrintable(e.french()));
            // The French text must start with the expected words, and the English text must be
            // present as well.
            QVERIFY2(e.french().startsWith(refus), qPrintable(e.french()));
            QVERIFY(!e.english().isEmpty());
        }
    }

    void allerRetour_data() { testdb::addEngineRows(); }
    void allerRetour()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        Connection c(config);
        // The fourth, default-built line has an empty type, like the placeholder the screen keeps
        // at the end, and is not stored. The returned number is the one actually used; here it is
        // the one asked for.
        QCOMPARE(ecrireEnveloppe(c, entete("TR", 3),
                                 {distance(120000, 120350), achat("CA", 54.2, 1.25), achat("CB", 10, 0.9), {}}),
                 qint16(3));
        QCOMPARE(lignesStockees(config, "TR", 3), 3); // nothing for the placeholder

        // Every row repeats the header; distance rows have no supplier, place or
        // invoice; the four columns the program never fills stay empty.
        QSqlQuery q = c.exec("SELECT encoeq, enchau, endate, enperi, enfour, enlieu, ennufa, enquan, enmtco, "
                             "entaxa, enchsc, enutil FROM ltfuen WHERE entype = ?",
                             {"MI"});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("T100"));
        QCOMPARE(q.value(1).toInt(), 12);
        // Only the first ten characters are compared, so any time part a driver appends does not
        // matter.
        QCOMPARE(q.value(2).toString().left(10), QString("2004-03-05"));
        QCOMPARE(q.value(3).toInt(), 200403);
        // Indices 4 to 6 are enfour, enlieu and ennufa, which distance() filled with "OLD".
        // Indices 8 to 11 are enmtco, entaxa, enchsc and enutil.
        for (int i : {4, 5, 6, 8, 9, 10, 11})
            QVERIFY2(q.value(i).isNull(), qPrintable(QString::number(i)));
        QCOMPARE(q.value(7).toDouble(), 120000.0);
        // A single distinct date across all three rows shows each row took the header date, not
        // its invoice date.
        QCOMPARE(testdb::scalar(config, "SELECT COUNT(DISTINCT endate) FROM ltfuen").toInt(), 1);
        // A number is a number in the store, read back exactly, whatever the locale.
        QCOMPARE(testdb::scalar(config, "SELECT enquan FROM ltfuen WHERE entype = ?", {"CA"}).toDouble(), 54.2);
        // The range finds the row only if the store compares it as a number; locale text such as
        // "54,2" would not match this way.
        QCOMPARE(testdb::scalar(config, "SELECT COUNT(*) FROM ltfuen WHERE enquan > 54.1 AND enquan < 54.3").toInt(),
                 1);

        const auto lues = lireEnveloppe(c, {"TR", 3});
        // Lines come back as CA, CB, MI although MI was written first. The period comes back as
        // text though the header holds an int.
        QCOMPARE(lues.size(), size_t(3));
        QCOMPARE(lues[0].entype, QString("CA"));
        QCOMPARE(lues[1].entype, QString("CB"));
        QCOMPARE(lues[2].entype, QString("MI"));
        QCOMPARE(lues[0].encomp, QString("TR"));
        QCOMPARE(lues[0].ennume, qint16(3));
        QCOMPARE(lues[0].endate, QDate(2004, 3, 5));
        QCOMPARE(lues[0].enperi, QString("200403"));
        QCOMPARE(lues[0].endtfa, QDate(2004, 3, 2));
        QCOMPARE(lues[0].enlieu, QString("LAVAL"));
        QCOMPARE(lues[2].enfour, QString());
        QCOMPARE(lues[2].entaux, 120350.0);
        QCOMPARE(lues[2].endevi, QString("K"));
        // An absent trip sheet reads as an empty list, not an error.
        QVERIFY(lireEnveloppe(c, {"TR", 4}).empty());
    }

    void modifierEtEffacer_data() { testdb::addEngineRows(); }
    void modifierEtEffacer()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        Connection c(config);
        // TR 1 has three lines, TR 2 four and AB 1 one; AB 1 is later the target of a refused move
        // and must keep its single row.
        ecrireEnveloppe(c, entete("TR", 1), {achat("CA", 4, 1), achat("CA", 3, 1), achat("CA", 2, 1)});
        ecrireEnveloppe(c, entete("TR", 2), std::vector<LigneEnveloppe>(4, achat("CB", 1, 1)));
        ecrireEnveloppe(c, entete("AB", 1), {achat("CA", 1, 1)});

        // Read back four lines, add a fifth: four deleted, five inserted.
        auto lignes = lireEnveloppe(c, {"TR", 2});
        lignes.push_back(distance(5, 10));
        // The read state is taken just before the save and matches what is stored, so the
        // replacement goes through and keeps number 2.
        QCOMPARE(ecrireEnveloppe(c, entete("TR", 2), lignes, lue(c, "TR", 2)), qint16(2));
        QCOMPARE(lignesStockees(config, "TR", 2), 5);
        // Saved again from what was read before that save: refused, nothing written.
        QVERIFY_THROWS_EXCEPTION(EnveloppeEnConflit,
                                 ecrireEnveloppe(c, entete("TR", 2), lignes,
                                                 EnveloppeLue{{"TR", 2}, std::vector(4, achat("CB", 1, 1))}));
        QCOMPARE(lignesStockees(config, "TR", 2), 5);
        // Moving it to a company that holds that number: refused, nothing written.
        QVERIFY_THROWS_EXCEPTION(store::Refusal, ecrireEnveloppe(c, entete("AB", 1), lignes, lue(c, "TR", 2)));
        QCOMPARE(lignesStockees(config, "TR", 2), 5);
        QCOMPARE(lignesStockees(config, "AB", 1), 1);
        // To a free number of another company it moves whole.
        QCOMPARE(ecrireEnveloppe(c, entete("AB", 2), lignes, lue(c, "TR", 2)), qint16(2));
        QCOMPARE(lignesStockees(config, "TR", 2), 0);
        QCOMPARE(lignesStockees(config, "AB", 2), 5);

        // Returns the count of deleted rows; the same number under another company is untouched.
        QCOMPARE(effacerEnveloppe(c, {"TR", 1}), 3);
        QCOMPARE(lignesStockees(config, "TR", 1), 0);
        QCOMPARE(lignesStockees(config, "AB", 1), 1);
    }

    void numeroPrisRemplace_data() { testdb::addEngineRows(); }
    void numeroPrisRemplace()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        Connection c(config);
        // Two windows took number 1 at Ajout; the second save gets 2.
        QCOMPARE(ecrireEnveloppe(c, entete("TR", 1), {achat("CA", 1, 1)}), qint16(1));
        // Without a read state, a taken number means a new trip sheet, so the save takes the next
        // number and the first sheet stays as it was.
        QCOMPARE(ecrireEnveloppe(c, entete("TR", 1), {achat("CB", 2, 1)}), qint16(2));
        QCOMPARE(lignesStockees(config, "TR", 1), 1);
        QCOMPARE(lignesStockees(config, "TR", 2), 1);
        // The company changed after Ajout keeps the number when that one is free.
        QCOMPARE(ecrireEnveloppe(c, entete("AB", 2), {achat("CA", 1, 1)}), qint16(2));
    }

    void echecSansTrace_data() { testdb::addEngineRows(); }
    void echecSansTrace()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        Connection c(config);
        ecrireEnveloppe(c, entete("TR", 1), {achat("CA", 1, 1), achat("CA", 2, 1)});
        // The store refuses the third row of the next save.
        if (engine == "postgresql")
            c.exec("ALTER TABLE ltfuen ADD CONSTRAINT sabotage CHECK (enlieu IS NULL OR enlieu <> 'SABOTAGE')");
        else
            c.exec("CREATE TRIGGER sabotage BEFORE INSERT ON ltfuen WHEN NEW.enlieu = 'SABOTAGE' "
                   "BEGIN SELECT RAISE(ABORT, 'sabotage'); END");
        // Only the third row is rejected, so the first two inserts succeed before the failure.
        const std::vector<LigneEnveloppe> lignes{achat("CA", 5, 1), achat("CA", 6, 1), achat("CA", 7, 1, "SABOTAGE")};
        // The replacement removes the stored rows and inserts new ones. Because the third insert
        // fails, none of it may remain: both old rows must still be there, the first with quantity
        // 1.
        QVERIFY_THROWS_EXCEPTION(store::DbError, ecrireEnveloppe(c, entete("TR", 1), lignes, lue(c, "TR", 1)));
        const auto restees = lireEnveloppe(c, {"TR", 1});
        QCOMPARE(restees.size(), size_t(2));
        QCOMPARE(restees[0].enquan, 1.0);
        // A new save that fails midway leaves no partial rows either.
        QVERIFY_THROWS_EXCEPTION(store::DbError, ecrireEnveloppe(c, entete("TR", 2), lignes));
        QCOMPARE(lignesStockees(config, "TR", 2), 0);
    }

    void recherche_data() { testdb::addEngineRows(); }
    void recherche()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        Connection c(config);
        // This builds four sheets. TR 5 has unit T100 and period 200403. TR 2 has unit T200. TR 9
        // has T200, driver 30, period 200104 and an earlier date. AB 3 has the same header as TR 9
        // but company AB.
        Entete e = entete("TR", 5);
        ecrireEnveloppe(c, e, std::vector<LigneEnveloppe>(5, achat("CA", 1, 1)));
        e.ennume = 2;
        e.encoeq = "T200";
        ecrireEnveloppe(c, e, {achat("CA", 1, 1)});
        e.ennume = 9;
        e.enperi = 200104;
        e.enchau = 30;
        e.endate = QDate(2001, 4, 30);
        ecrireEnveloppe(c, e, {distance(1, 2)});
        e.encomp = "AB";
        e.ennume = 3;
        ecrireEnveloppe(c, e, {distance(1, 2)});

        using Cles = std::vector<CleEnveloppe>;
        const auto chercher = [&](const CriteresRecherche& cr) { return rechercherEnveloppes(c, cr); };
        // Results are ordered by number alone, so AB 3 falls between TR 2 and TR 5.
        QCOMPARE(chercher({}), (Cles{{"TR", 2}, {"AB", 3}, {"TR", 5}, {"TR", 9}}));
        QCOMPARE(chercher({.encomp = "TR"}), (Cles{{"TR", 2}, {"TR", 5}, {"TR", 9}}));
        QCOMPARE(chercher({.encomp = "QQ"}), Cles{});
        QCOMPARE(chercher({.encoeq = "T100"}), (Cles{{"TR", 5}}));
        // Criteria are the texts the clerk types; numbers and dates are parsed from them before
        // the search.
        QCOMPARE(chercher({.enchau = "30"}), (Cles{{"AB", 3}, {"TR", 9}}));
        QCOMPARE(chercher({.ennume = "5"}), (Cles{{"TR", 5}}));
        QCOMPARE(chercher({.endate = "30/04/2001"}), (Cles{{"AB", 3}, {"TR", 9}}));
        QCOMPARE(chercher({.enperi = "200403"}), (Cles{{"TR", 2}, {"TR", 5}}));
        QCOMPARE(chercher({.encoeq = "T200", .enperi = "200403"}), (Cles{{"TR", 2}}));
        QCOMPARE(chercher({.encomp = "AB",
                           .encoeq = "T200",
                           .enchau = "30",
                           .ennume = "3",
                           .endate = "30/04/2001",
                           .enperi = "200104"}),
                 (Cles{{"AB", 3}}));
        // A quote in the criterion is matched as text, so nothing is found.
        QCOMPARE(chercher({.encomp = "TR' OR '1'='1"}), Cles{});
        // A number beyond 16 bits gives no result, not a refusal like the non-numeric criteria
        // below.
        QCOMPARE(chercher({.ennume = "99999"}), Cles{});

        // Criteria that cannot be numbers or dates are the clerk's to correct.
        for (const CriteresRecherche& mauvais :
             {CriteresRecherche{.enchau = "abc"}, CriteresRecherche{.ennume = "1.5"},
              CriteresRecherche{.enperi = "2001-04"}, CriteresRecherche{.endate = "31/02/2001"}})
            QVERIFY_THROWS_EXCEPTION(store::Refusal, chercher(mauvais));
    }

    // Two programs, each on its own connection, save new trip sheets of one
    // company at once, each numbered at Ajout before the other's save.
    void numerotationConcurrente_data() { testdb::addEngineRows(); }
    void numerotationConcurrente()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        // There are 40 saves per thread, so the two threads interleave many times.
        constexpr int kParPoste = 40;
        std::vector<int> donnes[2];
        QString erreurs[2];
        // Each thread opens its own Connection. Exceptions are caught inside the thread, since one
        // escaping a std::thread calls std::terminate; the text is kept for the checks after join.
        const auto poste = [&](int p) {
            try {
                Connection c(config);
                for (int i = 0; i < kParPoste; ++i) {
                    // The number is fetched before the save, so the other thread may take it in
                    // between; ecrireEnveloppe must then give another, and the number it returns
                    // is recorded.
                    const int numero = prochainNumero(c, "TR");
                    // The place is unique per save, e.g. "P1-7", so the final query can tell
                    // whether one number's rows came from one save.
                    const QString lieu = QStringLiteral("P%1-%2").arg(p).arg(i);
                    donnes[p].push_back(ecrireEnveloppe(
                        c, entete("TR", numero), {achat("CA", 1, 1, lieu), achat("CA", 2, 1, lieu), distance(1, 2)}));
                }
            } catch (const std::exception& e) {
                erreurs[p] = QString::fromUtf8(e.what());
            }
        };
        std::thread a(poste, 0), b(poste, 1);
        a.join();
        b.join();
        QVERIFY2(erreurs[0].isEmpty(), qPrintable(erreurs[0]));
        QVERIFY2(erreurs[1].isEmpty(), qPrintable(erreurs[1]));
        QSet<int> numeros;
        for (const auto& liste : donnes)
            for (int n : liste)
                numeros.insert(n);
        // 80 distinct returned numbers means no two saves reported the same number.
        QCOMPARE(numeros.size(), 2 * kParPoste);
        // Every trip sheet holds exactly the three lines of one save.
        QCOMPARE(testdb::scalar(config, "SELECT COUNT(DISTINCT ennume) FROM ltfuen").toInt(), 2 * kParPoste);
        // Every number must have three rows and one place. COUNT(DISTINCT) ignores the null place
        // of the distance row, so a sound save counts 1, and rows merged from two saves count 2.
        QCOMPARE(testdb::scalar(config, "SELECT COUNT(*) FROM (SELECT ennume FROM ltfuen GROUP BY ennume "
                                        "HAVING COUNT(*) <> 3 OR COUNT(DISTINCT enlieu) <> 1) t")
                     .toInt(),
                 0);
    }
};

// Runs the slots without creating a GUI application.
QTEST_GUILESS_MAIN(TestEnveloppes)
#include "tst_enveloppes.moc"
