/*
 * Checks one trip-sheet line through two paths and compares their refusals. importe runs the
 * import's whole-line check against a seeded database, while casDeLigne types the same cells into
 * the envelope screen one by one and then leaves the last one. Each data row gives the import's
 * expected text and cell, plus an Ecart value saying how the screen's reaction may differ from the
 * import's. Ecran builds a fresh app per row, seeds one company, fuel type, driver and unit, and
 * shows the screen. kCellules ties a cell's index to its field name for both paths.
 */
#include "screendriver.h"
#include "testapp.h"
#include "tripsheets/screens/frmenv.h"
#include "tripsheets/verificationligne.h"

#include <QTest>

namespace {

// Made the default locale in initTestCase, so typed figures such as "1,25" use a comma and the
// screen's worked price is expected as "1,30".
const QLocale kFrancais(QLocale::French, QLocale::Canada);

// The grid's cells in their order, as CelluleLigne counts them.
const QStringList kCellules = {"entype", "enfour", "enlieu", "enprov", "ennufa",
                               "endtfa", "enquan", "entaux", "enmont"};
// A cell not typed on the screen (hidden on a distance line, or left alone).
const QString kSaute = QStringLiteral("~");

// How the screen's leave-cell checks meet a line the import's whole-line check
// refuses, where the two do not show the same thing on purpose.
enum class Ecart {
    Aucun,     // the same refusal, text and cell, or both take the line
    Bip,       // the screen beeps over the cell the import names
    Libelle,   // the screen's box stands over the cell and does not name it
    Largeur,   // the screen's cell takes no more than the width the import checks
    Confirmer, // the screen takes the cell and refuses the line at Confirmer
    // With quantity 100 and amount 130, the screen is expected to show the price 1,30 (130 ÷ 100),
    // while the import refuses because 100 × 1,25 = 125,00.
    Recalcul,  // an amount typed over the price: the screen works the price out
};

// Each row gets its own TestApp, so boxes and beeps never carry over from one row to the next; env
// is built from app.context, so app must stay declared first.
struct Ecran {
    TestApp app;
    frmEnv env;

    // Seeds what the check looks up and makes TR the user's company; unit T100's 98000 is the
    // start that the "end below start" row expects in its message.
    Ecran() : env(app.context)
    {
        const store::DbConfig& db = app.context.database;
        testdb::exec(db, "INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"TR", "TRANSPORT ROY"});
        testdb::exec(db, "INSERT INTO ltfuty (tycomp, tycode, tytaux) VALUES (?, ?, ?)", {"TR", "CA", 0.689});
        testdb::exec(db, "INSERT INTO ltchau (chnume, chnomc) VALUES (?, ?)", {12, "BOUCHARD"});
        testdb::exec(db, "INSERT INTO equipt (eqcode, eqodom, eqkmto) VALUES (?, ?, ?)", {"T100", "m", 98000.0});
        app.context.state.CompagnieUsager = QStringLiteral("TR");
        drive::show(&env);
    }
    // Name of row 0's field for a cell index, e.g. 5 gives "txtendtfa_0".
    QString nom(int cellule) const { return QStringLiteral("txt%1_0").arg(kCellules[cellule]); }
    // True once the screen has shown any box or beeped; the typing loop stops at the first
    // refusal.
    bool refuse() const { return !app.desktop.boxes.isEmpty() || app.desktop.beeps > 0; }
};

// The import's outcome; cellule stays empty when the refusal names no cell.
struct Verdict {
    QString texte; // empty: the line is taken
    QString cellule;
};

// Builds the line from the nine cells, with kSaute cells sent as empty strings, under a fixed
// header for company TR, trip sheet 1, unit T100 and driver 12. A new OdometreDepart is used, so
// no earlier line sets the start.
Verdict importe(const QStringList& c, const store::DbConfig& db)
{
    store::Connection connexion(db);
    tripsheets::Lookups lookups(connexion);
    tripsheets::OdometreDepart odometre;
    const tripsheets::Entete entete{"TR", 1, "T100", 12, QDate(2004, 3, 31), 200403};
    const auto texte = [&](int i) { return c[i] == kSaute ? QString() : c[i]; };
    const tripsheets::LigneSaisie saisie{texte(0), texte(1), texte(2), texte(3), texte(4),
                                         texte(5), texte(6), texte(7), texte(8)};
    // LigneRefusee carries a cell, turned into its field name through kCellules by index;
    // store::Refusal carries only text.
    try {
        tripsheets::verifierLigne(saisie, entete, lookups, odometre, 1);
    } catch (const tripsheets::LigneRefusee& refus) {
        return {refus.french(), kCellules[int(refus.cellule())]};
    } catch (const store::Refusal& refus) {
        return {refus.french(), {}}; // a figure beyond the bounds names no cell
    }
    // No exception: the line is taken, so texte stays empty.
    return {};
}

} // namespace

class TestLigneCases : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(kFrancais); }

    void casDeLigne_data()
    {
        QTest::addColumn<QStringList>("cellules");
        QTest::addColumn<QString>("refus");   // the import's refusal, empty when it takes the line
        QTest::addColumn<QString>("cellule"); // the cell at fault
        QTest::addColumn<int>("ecart");
        QTest::addColumn<QString>("ecran"); // the screen's text where it does not name the cell
        // A CA purchase with fixed enlieu and ennufa cells; only the supplier, province, date,
        // quantity, price and amount vary.
        const auto achat = [](const QString& four, const QString& prov, const QString& date, const QString& quan,
                              const QString& taux, const QString& mont) {
            return QStringList{"CA", four, "LAVAL", prov, "F-1", date, quan, taux, mont};
        };
        const QString d = QStringLiteral("02/03/2004");
        const auto aucun = int(Ecart::Aucun);
        QTest::newRow("purchase taken") << achat("PETRO", "QC", d, "100", "1,25", kSaute) << ""
                                        << "" << aucun << "";
        // A distance line types only the type, province, date and the end odometer 98350 in the
        // price cell; 98350 is above the unit's 98000, so both paths take it.
        QTest::newRow("distance taken") << QStringList{"MI", kSaute, kSaute, "ON", kSaute, d, kSaute, "98350", kSaute}
                                        << ""
                                        << "" << aucun << "";
        QTest::newRow("type unknown") << QStringList{"XX", "PETRO", "LAVAL", "QC", "F-1", d, "1", "1", kSaute}
                                      << "Le type de code entré n'est pas valide !"
                                      << "entype" << aucun << "";
        QTest::newRow("supplier blank") << achat("", "QC", d, "100", "1,25", kSaute)
                                        << "Fournisseur : Ce champ ne peut être vide"
                                        << "enfour" << int(Ecart::Libelle) << "Ce champ ne peut être vide";
        QTest::newRow("supplier spaces") << achat("  ", "QC", d, "100", "1,25", kSaute)
                                         << "Fournisseur : Ce champ ne peut être vide"
                                         << "enfour" << int(Ecart::Libelle) << "Ce champ ne peut être vide";
        QTest::newRow("supplier too wide")
            << achat("PETROLE", "QC", d, "100", "1,25", kSaute) << "Fournisseur : au plus 6 caractères"
            << "enfour" << int(Ecart::Largeur) << "";
        QTest::newRow("province unknown")
            << achat("PETRO", "ZZ", d, "100", "1,25", kSaute) << "Province ou état « ZZ » inconnu"
            << "enprov" << int(Ecart::Bip) << "";
        QTest::newRow("date unreadable") << achat("PETRO", "QC", "31/02/2004", "100", "1,25", kSaute)
                                         << "Le format de la date entrée n'est pas correct"
                                         << "endtfa" << aucun << "";
        QTest::newRow("quantity missing") << QStringList{"CB", "PETRO", "LAVAL", "QC", "F-1", d, kSaute, "1,25", kSaute}
                                          << "La quantitée ne peut être NULL !"
                                          << "enquan" << aucun << "";
        QTest::newRow("quantity not a number")
            << achat("PETRO", "QC", d, "1a", "1,25", kSaute) << "Quantité « 1a » n'est pas un nombre"
            << "enquan" << int(Ecart::Bip) << "";
        // The 1000 limit holds only on CA lines; tst_calculs shows CB admitting 5000.
        QTest::newRow("quantity above 1000 on CA")
            << achat("PETRO", "QC", d, "1001", "1,25", kSaute) << "Quantité 1001 : plus de 1000 sur une ligne CA"
            << "enquan" << int(Ecart::Bip) << "";
        // The screen lets -5 leave its cell, and the refusal comes only at Confirmer.
        QTest::newRow("quantity below 0")
            << achat("PETRO", "QC", d, "-5", "1,25", kSaute) << "Quantité -5 : elle doit être plus grande que 0"
            << "enquan" << int(Ecart::Confirmer) << "";
        QTest::newRow("price beyond the bounds")
            << achat("PETRO", "QC", d, "100", "150", kSaute)
            << "Taux 150,00 : hors des limites qu'un camion et une pompe peuvent donner"
            << "entaux" << int(Ecart::Bip) << "";
        QTest::newRow("amount not quantity times price")
            << achat("PETRO", "QC", d, "100", "1,25", "130")
            << "Le montant 130,00 n'est pas la quantité fois le taux (125,00)"
            << "enmont" << int(Ecart::Recalcul) << "";
        // 97800 is below the unit's 98000, so the distance works out to -200.
        QTest::newRow("end below start") << QStringList{"MI", kSaute, kSaute, "ON", kSaute, d, kSaute, "97800", kSaute}
                                         << "L'odomètre de fin 97800 est plus bas que le début 98000"
                                         << "entaux" << int(Ecart::Confirmer) << "";
    }
    // One line through both paths: typed cell after cell on the screen and left,
    // and checked whole as the import checks a file's line.
    void casDeLigne()
    {
        QFETCH(QStringList, cellules);
        QFETCH(QString, refus);
        QFETCH(QString, cellule);
        QFETCH(int, ecart);
        QFETCH(QString, ecran);

        Ecran e;
        // The import path runs first on the same seeded database; when it names no cell, only its
        // text is compared.
        const Verdict import = importe(cellules, e.app.context.database);
        QCOMPARE(import.texte, refus);
        if (!import.cellule.isEmpty())
            QCOMPARE(import.cellule, cellule);

        // Starts a new trip sheet with the unit and driver of importe's header, then clears the
        // desktop so only the line's own messages are counted.
        drive::click(&e.env, "cmdAjouter");
        drive::type(&e.env, "txtEencoeq", "T100");
        drive::type(&e.env, "txtEenchau", "12");
        e.app.desktop.clear();
        // Types the cells in grid order, skips kSaute cells and stops at the first box or beep, so
        // focus stays on the refusing cell.
        for (int i = 0; i < kCellules.size() && !e.refuse(); ++i)
            if (cellules[i] != kSaute)
                drive::type(&e.env, e.nom(i), cellules[i]);
        // Clicking the endevi field leaves the last typed cell, which runs that cell's leave
        // check.
        if (!e.refuse())
            QTest::mouseClick(drive::field(&e.env, "txtendevi_0"), Qt::LeftButton);
        const QString focus = drive::focus()->objectName();

        switch (Ecart(ecart)) {
        // No beep, the box text equals the import's (no box when the line is taken), and focus
        // returns to the cell the import named.
        case Ecart::Aucun:
            QCOMPARE(e.app.desktop.beeps, 0);
            QCOMPARE(e.app.desktop.texts(), refus.isEmpty() ? QStringList() : QStringList{refus});
            if (!refus.isEmpty())
                QCOMPARE(focus, QStringLiteral("txt%1_0").arg(cellule));
            return;
        // Exactly one beep and no box, with focus on the import's cell.
        case Ecart::Bip:
            QCOMPARE(e.app.desktop.beeps, 1);
            QCOMPARE(e.app.desktop.boxes.size(), 0);
            QCOMPARE(focus, QStringLiteral("txt%1_0").arg(cellule));
            return;
        // The box text is the screen's own and differs from the import's; only the focus proves
        // the cell.
        case Ecart::Libelle:
            QCOMPARE(e.app.desktop.texts(), QStringList{ecran});
            QCOMPARE(focus, QStringLiteral("txt%1_0").arg(cellule));
            return;
        case Ecart::Largeur:
        case Ecart::Recalcul:
        case Ecart::Confirmer:
            break;
        }
        // The remaining kinds let every cell pass its leave check.
        QVERIFY(!e.refuse());
        if (Ecart(ecart) == Ecart::Largeur)
            QCOMPARE(drive::field(&e.env, "txt" + cellule + "_0")->text(), cellules[1].left(6));
        if (Ecart(ecart) == Ecart::Recalcul)
            QCOMPARE(drive::field(&e.env, "txtentaux_0")->text(), QString("1,30"));
        if (Ecart(ecart) != Ecart::Confirmer)
            return;
        // On the distance line the amount cell shows the negative distance in red before Confirmer
        // is pressed.
        if (cellules[0] == "MI")
            QCOMPARE(drive::field(&e.env, "txtenmont_0")->palette().color(QPalette::Text), QColor(255, 0, 0));
        // Confirmer must show the import's exact text and put focus back on the cell it names.
        drive::click(&e.env, "cmdConfirmer");
        QCOMPARE(e.app.desktop.texts(), QStringList{refus});
        QCOMPARE(drive::focus()->objectName(), QStringLiteral("txt%1_0").arg(cellule));
    }
};

QTEST_MAIN(TestLigneCases)
#include "tst_lignecases.moc"
