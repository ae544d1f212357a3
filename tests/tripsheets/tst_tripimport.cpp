/*
 * Tests the import of trip sheets from CSV: parsed records, an optional forced company and a fixed
 * "today" go to importTripSheets, while importTripSheetFile reads a path in pieces and reports
 * progress. The checks cover fields left empty being filled as the screen fills them, rows
 * grouping into trip sheets, numbers kept or replaced, and each bad row refused in French and
 * English with its line number. A single refusal stores nothing, and pipes, devices, folders and
 * files that change while read are refused. Reference rows give company TR, a CA price of 1.5,
 * driver 12, units T100 (K, 98000) and T200 (m, 5000), and T300 with no odometer unit.
 */
#include "store/csv.h"
#include "testdatabase.h"
#include "testfiles.h"
#include "tripsheets/consultations.h"
#include "tripsheets/enveloppes.h"
#include "tripsheets/tripimport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <utility>

using namespace tripsheets;
using store::Connection;
using store::DbConfig;

namespace {

// Passed as today to every import, so a row with an empty input date and period takes this date
// and period 202608.
const QDate kAujourdhui(2026, 8, 14);
// There are fifteen columns; the last is the trip-sheet number, which rows may leave empty.
const QString kEnTete =
    "company,equipment,driver,input_date,period,type,supplier,place,province,invoice,invoice_date,quantity,price,"
    "amount,number\n";

void remplirReference(const DbConfig& config)
{
    testdb::exec(config, "INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"TR", "TRANSPORT ROY"});
    // Default price 1.5 for CA, used when a CA row has neither price nor amount.
    testdb::exec(config, "INSERT INTO ltfuty (tycomp, tycode, tytaux) VALUES (?, ?, ?)", {"TR", "CA", 1.5});
    testdb::exec(config, "INSERT INTO ltchau (chnume, chnomc) VALUES (?, ?)", {12, "BOUCHARD"});
    testdb::exec(config, "INSERT INTO equipt (eqcode, eqodom, eqkmto) VALUES (?, ?, ?)", {"T100", "K", 98000.0});
    testdb::exec(config, "INSERT INTO equipt (eqcode, eqodom, eqkmto) VALUES (?, ?, ?)", {"T200", "m", 5000.0});
    testdb::exec(config, "INSERT INTO equipt (eqcode) VALUES (?)", {"T300"});
}

// Any CSV syntax error stops the run, so every refusal a test sees comes from importTripSheets. An
// empty compagnie forces no company.
ImportResult importer(Connection& c, const QString& texte, const QString& compagnie = {})
{
    store::Bilingual erreur;
    const std::vector<store::csv::Record> records = store::csv::read(texte, &erreur);
    if (!erreur.isEmpty())
        qFatal("%s", qPrintable(erreur.french));
    return importTripSheets(c, records, compagnie, kAujourdhui);
}

// Keeps only the French texts, for comparisons and failure messages.
QStringList enFrancais(const QList<store::Bilingual>& textes)
{
    QStringList francais;
    for (const store::Bilingual& texte : textes)
        francais << texte.french;
    return francais;
}

// A good file of `n` trip sheets of three lines each.
QString fichier(int n)
{
    // Each group has a CA row with price and no amount, an MI row with only a distance of 350 and
    // an ISO invoice date, and a CB row with an amount and no price. The place in the CA row is
    // quoted because it holds a comma. The MI rows chain, each starting where the previous one
    // ended.
    QString texte = kEnTete;
    for (int i = 0; i < n; ++i) {
        texte += "TR,T100,12,01/08/2026,202608,CA,PETRO,\"LAVAL, QC\",QC,F-1,02/08/2026,100,1.25,,\n";
        texte += "TR,T100,12,01/08/2026,202608,MI,,,ON,,2026-08-02,,,350,\n";
        texte += "TR,T100,12,01/08/2026,202608,CB,ESSO,ALBANY,NY,F-2,03/08/2026,40,,50,\n";
    }
    return texte;
}

// A trip sheet already stored, of one purchase line.
void stocker(Connection& c, int numero, const QString& equipement)
{
    // Only type, province and quantity are set; the header has period 202607, and the unit is the
    // caller's.
    LigneEnveloppe l;
    l.entype = "CB";
    l.enprov = "QC";
    l.enquan = 1;
    // Without a read state a taken number is replaced, so callers pass numbers that are free.
    ecrireEnveloppe(c, {"TR", qint16(numero), equipement, 12, QDate(2026, 7, 1), 202607}, {l});
}

// Counts every row in the table, whatever company or number.
int lignes(const DbConfig& config) { return testdb::scalar(config, "SELECT COUNT(*) FROM ltfuen").toInt(); }

// Any open or write failure stops the run. fichierChange passes Append to grow the file while it
// is being read.
void ecrire(const QString& chemin, const QString& texte, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile f(chemin);
    if (!f.open(mode) || f.write(texte.toUtf8()) < 0)
        qFatal("%s", qPrintable(f.errorString()));
}

} // namespace

class TestImportEnveloppes : public QObject {
    Q_OBJECT
private slots:
    // Sets French (Canada) as the default locale, so French message numbers such as 58,56 are
    // formatted with a comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    // The computations and defaults of the screen fill what the file leaves
    // out; rows without a number group by header, each taking the next number.
    void lignesCompletees_data() { testdb::addEngineRows(); }
    void lignesCompletees()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        remplirReference(config);
        Connection c(config);
        // TR 4 is held, so the imported sheets are numbered from 5.
        stocker(c, 4, "T300");
        // Rows 1 to 4 and 7 share a header and form trip sheet 5, though row 7 is not next to
        // them. Row 5 has an empty date and period, so its header differs. Row 6 has no company
        // and takes the forced company; "tr", type "ca" and province "qc" are accepted in
        // lowercase.
        const ImportResult r =
            importer(c,
                     kEnTete + "TR,T100,12,01/08/2026,202608,ca,PETRO,LAVAL,qc,F-1,02/08/2026,40,,,\n"
                               "TR,T100,12,01/08/2026,202608,CA,PETRO,LAVAL,QC,F-2,02/08/2026,40,,60,\n"
                               "TR,T100,12,01/08/2026,202608,MI,,,QC,,02/08/2026,,98400,,\n"
                               "TR,T100,12,01/08/2026,202608,MI,,,ON,,03/08/2026,,,250,\n"
                               "TR,T200,12,,,MI,,,NY,,2026-08-04,5000,5100,100,\n"
                               ",T200,12,01/08/2026,202608,CB,SHELL,ALBANY,NY,F-9,04/08/2026,30,2,,\n"
                               "TR,T100,12,01/08/2026,202608,MI,,,ON,,05/08/2026,,,10,\n",
                     "tr");
        QVERIFY2(r.refusals.isEmpty(), qPrintable(enFrancais(r.refusals).join('\n')));
        // Seven rows go into three sheets numbered in order of first appearance: 5, 6 and 7.
        QCOMPARE(r.lines, 7);
        QCOMPARE(r.tripSheets.size(), size_t(3));
        QCOMPARE(r.tripSheets[0].number, 5);
        QCOMPARE(r.tripSheets[1].number, 6);

        const std::vector<LigneEnveloppe> t100 = lireEnveloppe(c, {"TR", 5});
        QCOMPARE(t100.size(), size_t(5));
        // Default price and its amount; a typed amount wins over the default price.
        QCOMPARE(t100[0].entaux, 1.5);
        QCOMPARE(t100[0].enmont, 60.0);
        QCOMPARE(t100[0].endevi, QString("C"));
        QCOMPARE(t100[0].enprov, QString("QC"));
        QCOMPARE(t100[1].entaux, 1.5);
        QCOMPARE(t100[1].ennufa, QString("F-2"));
        // The first distance line starts from the unit's odometer, the next from
        // the end before it, which a distance gives.
        QCOMPARE(t100[2].enquan, 98000.0);
        QCOMPARE(t100[2].entaux, 98400.0);
        QCOMPARE(t100[2].enmont, 400.0);
        QCOMPARE(t100[2].endevi, QString("K"));
        QCOMPARE(t100[3].enquan, 98400.0);
        QCOMPARE(t100[3].entaux, 98650.0);
        QCOMPARE(t100[4].enquan, 98650.0);
        QCOMPARE(t100[4].enfour, QString());

        // Today's date and its period when the file leaves them empty; the
        // currency from the state, the unit from the equipment.
        const std::vector<LigneEnveloppe> t200 = lireEnveloppe(c, {"TR", 6});
        QCOMPARE(t200.size(), size_t(1));
        QCOMPARE(t200[0].endate, kAujourdhui);
        QCOMPARE(t200[0].enperi, QString("202608"));
        QCOMPARE(t200[0].endevi, QString("M"));
        // The NY purchase takes currency "U", and its amount is 30 × 2 = 60.
        const std::vector<LigneEnveloppe> achats = lireEnveloppe(c, {"TR", 7});
        QCOMPARE(achats[0].endevi, QString("U"));
        QCOMPARE(achats[0].enmont, 60.0);
    }

    // A number given is kept unless the company holds it; then it takes the next.
    void numerotation()
    {
        const DbConfig config = testdb::fresh("sqlite");
        remplirReference(config);
        Connection c(config);
        stocker(c, 3, "T300");
        // The line stops before the number field; each use below appends 3, 9, nothing and 9.
        const QString ligne = "TR,T100,12,01/08/2026,202608,CB,ESSO,ALBANY,NY,F-2,03/08/2026,40,1,,";
        // Both rows asking for 9 join one sheet of two lines. Renumbered sheets go past the
        // numbers the file asks for, so the sheet asking for 3, held by TR, gets 10 and the
        // unnumbered one 11.
        const ImportResult r = importer(c, ligne + "3\n" + ligne + "9\n" + ligne + "\n" + ligne + "9\n");
        QVERIFY2(r.refusals.isEmpty(), qPrintable(enFrancais(r.refusals).join('\n')));
        QCOMPARE(r.tripSheets.size(), size_t(3));
        QCOMPARE(r.tripSheets[0].numberAsked, 3);
        QCOMPARE(r.tripSheets[0].number, 10);
        QCOMPARE(r.tripSheets[1].number, 9);
        QCOMPARE(r.tripSheets[1].lines, 2);
        QCOMPARE(r.tripSheets[2].number, 11);
    }

    // A trip sheet numbered 32767 does not stop the numbering: the next one
    // takes the lowest free number, and says so.
    void numeroteApresLaBorne_data() { testdb::addEngineRows(); }
    void numeroteApresLaBorne()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        remplirReference(config);
        Connection c(config);
        // The gaps are 3 and 5 onward below 32767, which is held.
        for (const int numero : {1, 2, 4, 32767})
            stocker(c, numero, "T300");
        QCOMPARE(prochainNumero(c, "TR"), qint16(3));
        const QString ligne = "TR,T100,12,01/08/2026,202608,CB,ESSO,ALBANY,NY,F-2,03/08/2026,40,1,40.00,";
        // The rows are: unnumbered, asking for the held 32767, and asking for the free 5.
        const ImportResult r = importer(c, ligne + "\n" + ligne + "32767\n" + ligne + "5\n");
        QVERIFY2(r.refusals.isEmpty(), qPrintable(enFrancais(r.refusals).join('\n')));
        QCOMPARE(r.tripSheets.size(), size_t(3));
        // With 32767 held, numbering cannot go past the highest, so the lowest free number 3 is
        // taken and numberReused reports it.
        QCOMPARE(r.tripSheets[0].number, 3);
        QVERIFY(r.tripSheets[0].numberReused);
        QCOMPARE(r.tripSheets[1].number, 6); // 5 is asked for by the next one
        QVERIFY(r.tripSheets[1].numberReused);
        QCOMPARE(r.tripSheets[2].number, 5);
        QVERIFY(!r.tripSheets[2].numberReused);
    }

    // One bad row among many: nothing stored, the row named with its reason.
    // A receipt a cent away from quantity × price (58.539457) is the amount
    // paid, and its price follows it as when the amount is typed on the
    // screen; two cents away it is refused.
    void recuAuCentPres_data()
    {
        // The typed amount; quantity 40.123 × price 1.459 = 58.539457, which is 58.54 to the cent.
        QTest::addColumn<QString>("montant");
        QTest::addColumn<double>("prix"); // 0: refused
        // The amount matches to the cent, so the typed price 1.459 is kept.
        QTest::newRow("exact") << "58.54" << 1.459;
        // The price is recomputed as amount over quantity to the cent: 58.55 / 40.123 ≈ 1.4593
        // gives 1.46, as does 58.53 / 40.123 ≈ 1.4588.
        QTest::newRow("a cent over") << "58.55" << 1.46;
        QTest::newRow("a cent under") << "58.53" << 1.46;
        QTest::newRow("two cents over") << "58.56" << 0.0;
    }
    void recuAuCentPres()
    {
        QFETCH(QString, montant);
        QFETCH(double, prix);
        const DbConfig config = testdb::fresh("sqlite");
        remplirReference(config);
        Connection c(config);
        const ImportResult r = importer(
            c, kEnTete + "TR,T100,12,01/08/2026,202608,CB,ESSO,ALBANY,NY,F,03/08/2026,40.123,1.459," + montant + ",\n");
        if (prix == 0) {
            QCOMPARE(r.refusals.size(), 1);
            // The message gives both amounts in French format, the typed one and quantity times
            // price.
            QVERIFY2(r.refusals[0].french.contains("Le montant 58,56 n'est pas la quantité fois le taux (58,54)"),
                     qPrintable(r.refusals[0].french));
            return;
        }
        QVERIFY2(r.refusals.isEmpty(), qPrintable(enFrancais(r.refusals).join('\n')));
        const std::vector<LigneEnveloppe> lignes = lireEnveloppe(c, {"TR", qint16(r.tripSheets.front().number)});
        // The amount is stored as typed and the quantity is kept whole.
        QCOMPARE(lignes.front().enmont, montant.toDouble());
        QCOMPARE(lignes.front().entaux, prix);
        QCOMPARE(lignes.front().enquan, 40.123);
    }

    void ligneRefusee_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("raison");
        QTest::addColumn<QString>("compagnie");
        // Input date and period, shared by most rows.
        const QString d = "01/08/2026,202608";
        // Each row breaks one rule. raison is a piece of the French message, and compagnie is the
        // forced company, empty when none is forced.
        QTest::newRow("company") << "ZZ,T100,12," + d + ",CB,ESSO,ALBANY,NY,F,03/08/2026,40,1,,"
                                 << "Compagnie ZZ"
                                 << "";
        // ZZ is refused because the forced company is TR, not because ZZ is unknown.
        QTest::newRow("other company") << "ZZ,T100,12," + d + ",CB,ESSO,ALBANY,NY,F,03/08/2026,40,1,,"
                                       << "--company est TR"
                                       << "TR";
        QTest::newRow("no company") << ",T100,12," + d + ",CB,ESSO,ALBANY,NY,F,03/08/2026,40,1,,"
                                    << "champs requis"
                                    << "";
        QTest::newRow("unit") << "TR,T999,12," + d + ",CB,ESSO,ALBANY,NY,F,03/08/2026,40,1,,"
                              << "T999"
                              << "";
        QTest::newRow("driver") << "TR,T100,77," + d + ",CB,ESSO,ALBANY,NY,F,03/08/2026,40,1,,"
                                << "Chauffeur 77"
                                << "";
        QTest::newRow("period") << "TR,T100,12,01/08/2026,202613,CB,ESSO,ALBANY,NY,F,03/08/2026,40,1,,"
                                << "La période"
                                << "";
        QTest::newRow("type") << "TR,T100,12," + d + ",XX,ESSO,ALBANY,NY,F,03/08/2026,40,1,,"
                              << "type de code"
                              << "";
        QTest::newRow("state") << "TR,T100,12," + d + ",CB,ESSO,ALBANY,XY,F,03/08/2026,40,1,,"
                               << "XY"
                               << "";
        // A CA quantity above 1000 is refused.
        QTest::newRow("CA limit") << "TR,T100,12," + d + ",CA,ESSO,ALBANY,NY,F,03/08/2026,1001,1,,"
                                  << "1000"
                                  << "";
        // The quantity holds the letter O, not a zero, and the message quotes it.
        QTest::newRow("number") << "TR,T100,12," + d + ",CB,ESSO,ALBANY,NY,F,03/08/2026,4O,1,,"
                                << "4O"
                                << "";
        // The invoice date does not exist, so it is refused on format.
        QTest::newRow("date") << "TR,T100,12," + d + ",CB,ESSO,ALBANY,NY,F,31/09/2026,40,1,,"
                              << "format de la date"
                              << "";
        QTest::newRow("supplier") << "TR,T100,12," + d + ",CB,,ALBANY,NY,F,03/08/2026,40,1,,"
                                  << "Fournisseur"
                                  << "";
        // A place of 36 characters is refused, since the limit is 35.
        QTest::newRow("place width") << "TR,T100,12," + d + ",CB,ESSO," + QString(36, 'A') + ",NY,F,03/08/2026,40,1,,"
                                     << "35 caractères"
                                     << "";
        // A distance needs the unit's odometer unit, and T300 has none.
        QTest::newRow("no unit") << "TR,T300,12," + d + ",MI,,,NY,,03/08/2026,10,20,,"
                                 << "unité d'odomètre"
                                 << "";
        // 200 − 100 = 100 does not match the typed 90.
        QTest::newRow("distance") << "TR,T100,12," + d + ",MI,,,NY,,03/08/2026,100,200,90,"
                                  << "fin moins le début"
                                  << "";
        // The end is below the start.
        QTest::newRow("backwards") << "TR,T100,12," + d + ",MI,,,NY,,03/08/2026,200,100,,"
                                   << "plus bas"
                                   << "";
        // Figures no truck or pump gives, or that cannot be figures at all.
        QTest::newRow("price beyond bounds") << "TR,T100,12," + d + ",CB,ESSO,ALBANY,NY,F,03/08/2026,900,1e308,,"
                                             << "Taux"
                                             << "";
        // Quantity and amount are both 1e308, and the row is refused as out of bounds.
        QTest::newRow("amount infinite") << "TR,T100,12," + d + ",CB,ESSO,ALBANY,NY,F,03/08/2026,1e308,,1e308,"
                                         << "hors des limites"
                                         << "";
        QTest::newRow("distance beyond bounds") << "TR,T100,12," + d + ",MI,,,NY,,03/08/2026,100,,99999999999999999999,"
                                                << "hors des limites"
                                                << "";
        // An end of 10000100 is beyond what the odometer accepts.
        QTest::newRow("odometer beyond bounds") << "TR,T100,12," + d + ",MI,,,NY,,03/08/2026,100,10000100,,"
                                                << "Odomètre fin"
                                                << "";
        // Three figures given must agree, to the cent, as a distance must.
        QTest::newRow("amount not quantity times price")
            << "TR,T100,12," + d + ",CB,ESSO,ALBANY,NY,F,03/08/2026,100,1.5,999,"
            << "Le montant 999,00 n'est pas la quantité fois le taux (150,00)"
            << "";
        QTest::newRow("header") << "TR,T200,12," + d + ",CB,ESSO,ALBANY,NY,F,03/08/2026,40,1,,1"
                                << "diffère de celui de la ligne 2"
                                << "";
        // The row has only six fields.
        QTest::newRow("fields") << "TR,T100,12," + d + ",CB"
                                << "6 champ(s)"
                                << "";
    }
    void ligneRefusee()
    {
        QFETCH(QString, ligne);
        QFETCH(QString, raison);
        QFETCH(QString, compagnie);
        const DbConfig config = testdb::fresh("sqlite");
        remplirReference(config);
        Connection c(config);
        // Line 1 is the header; the numbered trip sheet 1 starts on line 2.
        QString texte = kEnTete + "TR,T100,12,01/08/2026,202608,CB,ESSO,ALBANY,NY,F,03/08/2026,40,1,,1\n";
        texte += fichier(40).mid(kEnTete.size());
        texte += ligne + "\n";
        const int numero = 2 + 1 + 40 * 3;
        const ImportResult r = importer(c, texte, compagnie);
        QCOMPARE(r.refusals.size(), 1);
        QVERIFY2(r.refusals[0].french.startsWith(QString("ligne %1 : ").arg(numero)), qPrintable(r.refusals[0].french));
        QVERIFY2(r.refusals[0].french.contains(raison), qPrintable(r.refusals[0].french));
        // The same reason in English, but for those the first program shows in
        // French whatever the language.
        const QString anglais = r.refusals[0].english;
        QVERIFY2(anglais.startsWith(QString("line %1: ").arg(numero)), qPrintable(anglais));
        // section(": ", 1) drops the "line N: " prefix. If the French message ends with the rest,
        // the reason is shown as is in both languages; otherwise the English must hold nothing
        // frenchIn reports.
        if (!r.refusals[0].french.endsWith(anglais.section(": ", 1)))
            QVERIFY2(frenchIn(anglais).isEmpty(), qPrintable(anglais));
        // The 121 good rows are not stored either.
        QCOMPARE(lignes(config), 0);
    }

    // Every bad row is listed, not the first alone.
    void toutesLesFautes()
    {
        const DbConfig config = testdb::fresh("sqlite");
        remplirReference(config);
        Connection c(config);
        QString texte = fichier(3);
        texte.replace(",ON,", ",XX,");
        const ImportResult r = importer(c, texte);
        QCOMPARE(enFrancais(r.refusals),
                 (QStringList{"ligne 3 : Province ou état « XX » inconnu", "ligne 6 : Province ou état « XX » inconnu",
                              "ligne 9 : Province ou état « XX » inconnu"}));
        QCOMPARE(lignes(config), 0);

        // Mended, the file is stored whole: more lines than one statement takes.
        const ImportResult bon = importer(c, fichier(70));
        // 70 groups of 3 rows give 210. The distance rows chain from T100's odometer, so the
        // highest end is 98000 + 70 × 350 = 122500.
        QVERIFY(bon.refusals.isEmpty());
        QCOMPARE(bon.lines, 210);
        QCOMPARE(lignes(config), 210);
        QCOMPARE(testdb::scalar(config, "SELECT MAX(entaux) FROM ltfuen WHERE entype = 'MI'").toDouble(),
                 98000.0 + 70 * 350);
    }

    // A file is read a piece at a time: one of many pieces is stored whole,
    // while a bad row at its very end refuses all of it.
    void fichierEnMorceaux_data() { testdb::addEngineRows(); }
    void fichierEnMorceaux()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        remplirReference(config);
        Connection c(config);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("trips.csv");
        const QString bon = fichier(1000);
        // 3000 rows are more than three pieces, so the read spans several pieces.
        QVERIFY(bon.toUtf8().size() > 3 * store::csv::FileReader::kPiece);
        ecrire(chemin, bon + "TR,T100,12,01/08/2026,202608,MI,,,XX,,2026-08-02,,,350,\n");
        ImportResult r = importTripSheetFile(c, chemin, {}, kAujourdhui);
        QCOMPARE(enFrancais(r.refusals), QStringList{"ligne 3002 : Province ou état « XX » inconnu"});
        QCOMPARE(lignes(config), 0);

        ecrire(chemin, bon);
        qint64 fait = 0;
        qint64 total = 0;
        // Progress must never go backwards or past the total. At the end both equal the file's
        // size in bytes.
        r = importTripSheetFile(c, chemin, {}, kAujourdhui, [&](qint64 f, qint64 t) {
            QVERIFY(f >= fait && f <= t);
            fait = f;
            total = t;
        });
        QVERIFY2(r.fileRefused.isEmpty() && r.refusals.isEmpty(),
                 qPrintable(r.fileRefused.french + enFrancais(r.refusals).join('\n')));
        QCOMPARE(r.lines, 3000);
        QCOMPARE(lignes(config), 3000);
        QCOMPARE(testdb::scalar(config, "SELECT MAX(entaux) FROM ltfuen WHERE entype = 'MI'").toDouble(),
                 98000.0 + 1000 * 350);
        QCOMPARE(total, QFileInfo(chemin).size());
        QCOMPARE(fait, total);

        // The next file on the same connection stores its own rows alone.
        r = importTripSheetFile(c, chemin, {}, kAujourdhui);
        QCOMPARE(r.lines, 3000);
        QCOMPARE(lignes(config), 6000);
    }

    // A pipe, a device or a folder is refused before anything is read of it:
    // /dev/zero and a pipe never end.
    void pasUnFichier()
    {
        const DbConfig config = testdb::fresh("sqlite");
        Connection c(config);
        QTemporaryDir dossier;
        const QString tube = dossier.filePath("tube");
        // Creates a named pipe; with /dev/zero and the folder, it makes three paths that are not
        // regular files.
        QCOMPARE(::mkfifo(qPrintable(tube), 0600), 0);
        for (const QString& chemin : {QString("/dev/zero"), tube, dossier.path()}) {
            const ImportResult r = importTripSheetFile(c, chemin, {}, kAujourdhui);
            QVERIFY2(r.fileRefused.french.contains(chemin + " n'est pas un fichier ordinaire"),
                     qPrintable(r.fileRefused.french));
        }
    }

    // A file that changes while it is read stores nothing.
    void fichierChange()
    {
        const DbConfig config = testdb::fresh("sqlite");
        remplirReference(config);
        Connection c(config);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("trips.csv");
        // Several pieces, so that it changes midway.
        ecrire(chemin, fichier(1000));
        bool ajoute = false;
        const ImportResult r = importTripSheetFile(c, chemin, {}, kAujourdhui, [&](qint64 fait, qint64 total) {
            // std::exchange sets the flag and returns its old value, so rows are appended once, at
            // the first progress report before the end.
            if (fait < total && !std::exchange(ajoute, true))
                ecrire(chemin, fichier(1).mid(kEnTete.size()), QIODevice::Append);
        });
        QVERIFY(ajoute);
        QVERIFY2(r.fileRefused.french.contains("a changé"), qPrintable(r.fileRefused.french));
        // The change is detected, and none of the rows already read are stored.
        QCOMPARE(lignes(config), 0);
    }
};

// Runs the slots without creating a GUI application.
QTEST_GUILESS_MAIN(TestImportEnveloppes)
#include "tst_tripimport.moc"
