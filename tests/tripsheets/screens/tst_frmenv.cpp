/*
 * Drives the trip-sheet window frmEnv through its widgets as a clerk would, on a seeded store, and
 * checks what it shows, the boxes and beeps it raises and what reaches ltfuen. Ecran pairs a
 * TestApp with one frmEnv, seeds reference rows, sets the user's company to TR and shows the
 * window. Its helpers type into named header fields and grid cells named txt<column>_<row>, and
 * stocker writes a stored trip sheet through ecrireEnveloppe. Message boxes and beeps go to
 * app.desktop, which records them and answers from a queue, so tests clear it before the step they
 * check. The default locale is French Canadian for the whole run; tests that change it put it back
 * with a scope guard.
 */
#include "screendriver.h"
#include "testapp.h"
#include "tripsheets/enveloppes.h"
#include "tripsheets/screens/frmenv.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Set as the default in initTestCase and restored by the tests that change it; expected texts use
// decimal commas and French wording.
const QLocale kFrancais(QLocale::French, QLocale::Canada);

// A trip-sheet window over a store holding the reference rows a clerk types against.
struct Ecran {
    // Declared before env so it is built first: env is constructed from app.context, and members
    // are built in declaration order.
    TestApp app;
    frmEnv env;

    // engine picks the store and langue the user's language; the tests use F, E and X.
    explicit Ecran(const QString& engine = QStringLiteral("sqlite"), const QString& langue = QStringLiteral("F"))
        : app(engine, langue), env(app.context)
    {
        const store::DbConfig& db = app.context.database;
        testdb::exec(db, "INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"TR", "TRANSPORT ROY"});
        testdb::exec(db, "INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"AB", "AUTOBUS"});
        testdb::exec(db, "INSERT INTO ltfuty (tycomp, tycode, tytaux) VALUES (?, ?, ?)", {"TR", "CA", 0.689});
        testdb::exec(db, "INSERT INTO ltchau (chnume, chnomc) VALUES (?, ?)", {12, "BOUCHARD"});
        // T100's unit m and reading 98000 give a new distance line its unit M and its first start.
        testdb::exec(db, "INSERT INTO equipt (eqcode, eqodom, eqkmto) VALUES (?, ?, ?)", {"T100", "m", 98000.0});
        // NY's country becomes lower-case u; ligneAchat still expects currency U for an NY line.
        testdb::exec(db, "UPDATE ltetat SET etpays = ? WHERE etcode = ?", {"u", "NY"});
        // Ajout fills the company from CompagnieUsager, so a new trip sheet starts under TR.
        app.context.state.CompagnieUsager = QStringLiteral("TR");
        drive::show(&env);
    }

    QLineEdit* champ(const QString& nom) { return drive::field(&env, nom); }
    // Whether a cell takes typing once its frame is switched on.
    bool ouverte(const char* colonne, int rangee)
    {
        // isEnabledTo against fraLignes ignores whether the frame itself is enabled, so a row can
        // be checked while a trip sheet is only shown.
        return cellule(colonne, rangee)->isEnabledTo(env.findChild<QWidget*>(QStringLiteral("fraLignes")));
    }
    QLineEdit* cellule(const char* colonne, int rangee)
    {
        // Rows count from the top of the grid as shown, so after scrolling the same name points at
        // another line of the list.
        return drive::field(&env, QStringLiteral("txt%1_%2").arg(QLatin1String(colonne)).arg(rangee));
    }
    QString texte(const char* colonne, int rangee) { return cellule(colonne, rangee)->text(); }
    void taper(const QString& nom, const QString& texte) { drive::type(&env, nom, texte); }
    void taper(const char* colonne, int rangee, const QString& texte)
    {
        taper(QStringLiteral("txt%1_%2").arg(QLatin1String(colonne)).arg(rangee), texte);
    }
    void clic(const QString& bouton) { drive::click(&env, bouton); }
    // Clicks into a cell without typing.
    void aller(const char* colonne, int rangee) { QTest::mouseClick(cellule(colonne, rangee), Qt::LeftButton); }
    void aller(const QString& nom) { QTest::mouseClick(champ(nom), Qt::LeftButton); }
    // Ajout and the header fields a clerk types; the focus then goes to row 0's type.
    void commencer()
    {
        clic("cmdAjouter");
        taper("txtEencoeq", "T100");
        taper("txtEenchau", "12");
        // A click rather than typing, so leaving the header is the only check made.
        QTest::mouseClick(cellule("entype", 0), Qt::LeftButton);
    }
    // Types a purchase line cell by cell in field order and leaves the price to the screen's
    // default.
    void achat(int r, const QString& type, const QString& prov, const QString& quantite)
    {
        taper("entype", r, type);
        taper("enfour", r, "PETRO");
        taper("enlieu", r, "LAVAL");
        taper("enprov", r, prov);
        taper("ennufa", r, "F-1");
        taper("endtfa", r, "02/03/2004");
        taper("enquan", r, quantite);
    }
    // Types a distance line; the start is left to the screen and only the end is typed, into
    // entaux.
    void distance(int r, const QString& fin)
    {
        taper("entype", r, "MI");
        taper("enprov", r, "ON");
        taper("endtfa", r, "03/03/2004");
        taper("entaux", r, fin);
    }
    int lignesStockees(const QString& where = QStringLiteral("1 = 1"))
    {
        // where is pasted into the SQL as it stands; callers pass fixed conditions.
        return testdb::scalar(app.context.database, "SELECT COUNT(*) FROM ltfuen WHERE " + where).toInt();
    }
    void stocker(const QString& compagnie, int numero, const QString& equipement, int periode,
                 const std::vector<tripsheets::LigneEnveloppe>& lignes)
    {
        store::Connection c(app.context.database);
        // Driver 12 and a fixed header date go into every stored trip sheet; company, number,
        // equipment and period are the caller's.
        tripsheets::ecrireEnveloppe(c, {compagnie, qint16(numero), equipement, 12, QDate(2001, 7, 2), periode}, lignes);
    }
};

tripsheets::LigneEnveloppe ligneStockee(const QString& type, double quantite, double prix)
{
    tripsheets::LigneEnveloppe l;
    l.entype = type;
    l.enprov = QStringLiteral("QC");
    l.endtfa = QDate(2001, 7, 1);
    l.enquan = quantite;
    l.entaux = prix;
    // MI lines hold the start in enquan and the end in entaux, so their amount is the distance:
    // ("MI", 98000, 98200) gives 200. Other types get price times quantity: ("CA", 40, 1.5) gives
    // 60.
    l.enmont = type == QLatin1String("MI") ? prix - quantite : prix * quantite;
    // Supplier, place and invoice number are filled only for purchases; distance lines leave them
    // empty.
    if (type != QLatin1String("MI")) {
        l.enfour = QStringLiteral("PETRO");
        l.enlieu = QStringLiteral("LAVAL");
        l.ennufa = QStringLiteral("F-9");
    }
    return l;
}

} // namespace

class TestFrmEnv : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so every test starts under the French Canadian locale.
    void initTestCase() { QLocale::setDefault(kFrancais); }

    void ajout_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QList<int>>("stockes");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("message");
        for (const QString& engine : testdb::engines()) {
            // With no stored trip sheet for TR the first number is 1.
            QTest::addRow("%s none", qPrintable(engine)) << engine << QList<int>{} << "1"
                                                         << "";
            // With 1, 2 and 7 stored, the next is 8: one above the highest, and gaps are not
            // reused.
            QTest::addRow("%s 1 2 7", qPrintable(engine)) << engine << QList<int>{1, 2, 7} << "8"
                                                          << "";
            // Never wrapped past the store's 16 bits: past 32767, the lowest free number.
            QTest::addRow("%s 1 32767", qPrintable(engine)) << engine << QList<int>{1, 32767} << "2"
                                                            << "";
        }
    }
    // Ajout fills the header and numbers the trip sheet within its company;
    // another company's numbers do not count, and a company changed
    // afterwards keeps the number.
    void ajout()
    {
        QFETCH(QString, engine);
        QFETCH(QList<int>, stockes);
        QFETCH(QString, numero);
        QFETCH(QString, message);
        Ecran e(engine);
        for (int n : stockes)
            e.stocker("TR", n, "T100", 200107, {ligneStockee("CA", 1, 1)});
        // AB's number 40 is stored so that another company's numbers can be seen not to count.
        e.stocker("AB", 40, "T100", 200107, {ligneStockee("CA", 1, 1)});
        e.clic("cmdAjouter");
        // message is empty in every row, so Ajout must raise no box.
        QCOMPARE(e.app.desktop.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        e.app.desktop.clear();
        // drive::state is compared as a whole string; Modifier leads to the same value.
        QCOMPARE(drive::state(&e.env), QString("000000110 1"));
        QCOMPARE(e.env.ModeEnveloppe(), EditMode::Add);
        QCOMPARE(e.champ("txtEencomp")->text(), QString("TR"));
        QCOMPARE(e.champ("Textconome")->text(), QString("TRANSPORT ROY"));
        // The header date and the period Ajout fills come out together, the date as dd/MM/yyyy and
        // the period as yyyyMM.
        QCOMPARE(e.champ("txtEendate")->text(), QString("15/12/2026"));
        QCOMPARE(e.champ("txtEenperi")->text(), QString("202612"));
        QCOMPARE(e.champ("txtEennume")->text(), numero);
        // The number is shown but cannot be typed into.
        QVERIFY(!e.champ("txtEennume")->isEnabled());
        QCOMPARE(drive::focus(), e.champ("txtEencomp"));
        QCOMPARE(drive::hint(&e.env), QString("Entrez le code de la compagnie"));
        QVERIFY(e.cellule("entype", 0)->isEnabled());
        // On a new trip sheet only row 0 takes typing; row 1 opens once row 0 has a line.
        QVERIFY(!e.cellule("entype", 1)->isEnabled());
        // A field entered with the mouse has its whole text selected.
        QTest::mouseClick(e.champ("txtEendate"), Qt::LeftButton);
        // QTRY_COMPARE polls, so a selection made after the click has returned still passes.
        QTRY_COMPARE(e.champ("txtEendate")->selectedText(), QString("15/12/2026"));

        e.taper("txtEencomp", "ab");
        // The company code is upper-cased as it is typed, and the cursor stays at its end.
        QCOMPARE(e.champ("txtEencomp")->text(), QString("AB"));
        QCOMPARE(e.champ("txtEencomp")->cursorPosition(), 2);
        e.taper("txtEencoeq", "T100");
        // Leaving the company by typing into the equipment looks its name up: AB shows AUTOBUS.
        QCOMPARE(e.champ("Textconome")->text(), QString("AUTOBUS"));
        // Changing the company keeps the number given under TR.
        QCOMPARE(e.champ("txtEennume")->text(), numero);
        QCOMPARE(e.app.desktop.boxes.size(), 0);
    }

    void refusEntete_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("message"); // empty: a beep and no box
        QTest::addColumn<QString>("titre");
        const QString saisie = "Saisie des enveloppes";
        // Each case runs in French and English; most texts stay French in both, and only the
        // period message and its title follow the language.
        for (const QString langue : {"F", "E"}) {
            const bool en = langue == "E";
            const QByteArray l = langue.toLatin1();
            QTest::addRow("%s company unknown", l.data()) << langue << "txtEencomp"
                                                          << "ZZ"
                                                          << "Code compagnie <ZZ> n'existe pas" << saisie;
            // An empty company is refused like an unknown one, with empty brackets in the message.
            QTest::addRow("%s company empty", l.data()) << langue << "txtEencomp"
                                                        << ""
                                                        << "Code compagnie <> n'existe pas" << saisie;
            // Unknown or invalid equipment and driver values raise no box, only a beep.
            QTest::addRow("%s equipment unknown", l.data()) << langue << "txtEencoeq"
                                                            << "T999"
                                                            << ""
                                                            << "";
            QTest::addRow("%s driver empty", l.data()) << langue << "txtEenchau"
                                                       << ""
                                                       << ""
                                                       << "";
            QTest::addRow("%s driver unknown", l.data()) << langue << "txtEenchau"
                                                         << "99"
                                                         << ""
                                                         << "";
            // 1.5 is not a whole driver number and is refused like an unknown one.
            QTest::addRow("%s driver not whole", l.data()) << langue << "txtEenchau"
                                                           << "1.5"
                                                           << ""
                                                           << "";
            QTest::addRow("%s date", l.data()) << langue << "txtEendate"
                                               << "31/02/2026"
                                               << "Le format de la date entrée n'est pas correct" << saisie;
            QTest::addRow("%s period month 13", l.data())
                << langue << "txtEenperi"
                << "200413"
                << (en ? "The period must be six digits, the year then the month (01 to 12), for example 200403."
                       : "La période doit avoir six chiffres, l'année puis le mois (01 à 12), par exemple 200403.")
                << (en ? "Enveloppe input" : saisie);
        }
    }
    // A refused header value keeps the focus with its text selected, with its
    // box or its beep; the click that would have left it does not happen.
    void refusEntete()
    {
        QFETCH(QString, langue);
        QFETCH(QString, champ);
        QFETCH(QString, valeur);
        QFETCH(QString, message);
        QFETCH(QString, titre);
        Ecran e("sqlite", langue);
        e.clic("cmdAjouter");
        e.taper("txtEencoeq", "T100");
        e.taper("txtEenchau", "12");
        // Typed last, so this field is the one being left when Confirmer is clicked.
        e.taper(champ, valeur);
        e.app.desktop.clear();
        e.clic("cmdConfirmer");
        QCOMPARE(drive::focus(), e.champ(champ));
        // The refused text is selected whole, ready to be typed over.
        QCOMPARE(e.champ(champ)->selectedText(), valeur);
        // The click on Confirmer does not happen, so the window stays in Add.
        QCOMPARE(e.env.ModeEnveloppe(), EditMode::Add);
        if (message.isEmpty()) {
            QCOMPARE(e.app.desktop.boxes.size(), 0);
            QCOMPARE(e.app.desktop.beeps, 1);
            return;
        }
        QCOMPARE(e.app.desktop.texts(), QStringList{message});
        QCOMPARE(e.app.desktop.boxes[0].title, titre);
        QCOMPARE(e.app.desktop.boxes[0].icon, QMessageBox::Information);
    }

    void messagesLignes_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<int>("icone");
        QTest::addColumn<QString>("focus");
        // Every case but the confirmer one expects an Information box; the icon is compared as an
        // int.
        const int info = QMessageBox::Information;
        for (const QString langue : {"F", "E"}) {
            const bool en = langue == "E";
            const QByteArray l = langue.toLatin1();
            const QString saisie = en ? "Enveloppe input" : "Saisie des enveloppes";
            QTest::addRow("%s header incomplete", l.data())
                << langue << "header"
                << (en ? "One of the requested fields is empty"
                       : "Un des champs requis dans l'entête n'a pas été rempli")
                << saisie << info << "txtEencomp";
            QTest::addRow("%s type invalid", l.data()) << langue << "type XX"
                                                       << "Le type de code entré n'est pas valide !"
                                                       << "ENVELOPPES" << info << "txtentype_0";
            QTest::addRow("%s type null", l.data())
                << langue << "no type" << (en ? "The Type can not be NULL !" : "Le Type ne peut être NULL !")
                << "ENVELOPPES" << info << "txtentype_0";
            // Leaving an empty type for the currency cell is refused like leaving it for any other
            // cell.
            QTest::addRow("%s type null at currency", l.data()) << langue << "no type currency"
                                                                << "Le Type ne peut être NULL !"
                                                                << "ENVELOPPES" << info << "txtentype_0";
            QTest::addRow("%s empty supplier", l.data())
                << langue << "supplier" << (en ? "This field can not be empty" : "Ce champ ne peut être vide")
                << "ENVELOPPES" << info << "txtenfour_0";
            // 02-14-2004 has dashes and the month first; it is refused on leaving for the
            // quantity.
            QTest::addRow("%s invoice date", l.data())
                << langue << "date" << (en ? "Wrong date format" : "Le format de la date entrée n'est pas correct")
                << saisie << info << "txtendtfa_0";
            QTest::addRow("%s quantity null", l.data()) << langue << "quantity"
                                                        << "La quantitée ne peut être NULL !"
                                                        << "ENVELOPPES" << info << "txtenquan_0";
            // Confirmer with no line gives a Warning rather than Information, and the focus stays
            // on the button.
            QTest::addRow("%s confirmer without line", l.data())
                << langue << "confirmer" << (en ? "Invalid dats input !" : "Le données entrées ne sont pas correctes !")
                << (en ? "Enveloppe input" : "Saisie enveloppes") << int(QMessageBox::Warning) << "cmdConfirmer";
        }
    }
    // Each message of the grid with its title, icon and language, and where the
    // focus is left.
    void messagesLignes()
    {
        QFETCH(QString, langue);
        QFETCH(QString, cas);
        QFETCH(QString, message);
        QFETCH(QString, titre);
        QFETCH(int, icone);
        QFETCH(QString, focus);
        Ecran e("sqlite", langue);
        e.clic("cmdAjouter");
        e.taper("txtEencoeq", "T100");
        // Only the header case leaves the driver empty.
        if (cas != "header")
            e.taper("txtEenchau", "12");
        e.app.desktop.clear();
        if (cas == "header") {
            QTest::mouseClick(e.cellule("entype", 0), Qt::LeftButton);
        } else if (cas == "type XX") {
            e.taper("entype", 0, "XX");
            e.clic("cmdConfirmer");
        } else if (cas == "no type") {
            e.taper("entype", 0, "");
            QTest::mouseClick(e.cellule("enlieu", 0), Qt::LeftButton);
        } else if (cas == "no type currency") {
            e.taper("entype", 0, "");
            QTest::mouseClick(e.cellule("endevi", 0), Qt::LeftButton);
        } else if (cas == "supplier") {
            e.taper("entype", 0, "CA");
            e.taper("enfour", 0, "");
            QTest::mouseClick(e.cellule("enlieu", 0), Qt::LeftButton);
        } else if (cas == "date") {
            e.taper("entype", 0, "CB");
            e.taper("endtfa", 0, "02-14-2004");
            QTest::mouseClick(e.cellule("enquan", 0), Qt::LeftButton);
        } else if (cas == "quantity") {
            e.taper("entype", 0, "CB");
            QTest::mouseClick(e.cellule("enmont", 0), Qt::LeftButton);
        } else if (cas == "confirmer") {
            QTest::mouseClick(e.cellule("entype", 0), Qt::LeftButton);
            e.clic("cmdConfirmer");
        }
        QCOMPARE(e.app.desktop.texts(), QStringList{message});
        QCOMPARE(e.app.desktop.boxes[0].title, titre);
        QCOMPARE(int(e.app.desktop.boxes[0].icon), icone);
        QCOMPARE(drive::focus()->objectName(), focus);
        QCOMPARE(e.env.ModeEnveloppe(), EditMode::Add);
        // No case stores anything, whatever its message.
        QCOMPARE(e.lignesStockees(), 0);
    }

    // A purchase line: upper-casing, the default price, the currency of the
    // province, two of quantity, price and amount giving the third, the CA
    // limit, the date copied from the row above and the light-red amount.
    void ligneAchat()
    {
        Ecran e;
        e.commencer();
        QCOMPARE(drive::hint(&e.env), QString("Entrez le type de ligne (CA, CB ou MI)"));
        // Typed in lower case: ca and ny come back upper-cased.
        e.achat(0, "ca", "ny", "1001");
        QCOMPARE(e.texte("entype", 0), QString("CA"));
        QCOMPARE(e.texte("enprov", 0), QString("NY"));
        // NY's country u still gives currency U, and the CA default price 0.689 from ltfuty for TR
        // shows with a comma.
        QCOMPARE(e.texte("endevi", 0), QString("U"));
        QCOMPARE(e.texte("entaux", 0), QString("0,689"));
        QVERIFY(e.cellule("entype", 1)->isEnabled());
        e.app.desktop.clear();
        e.taper("entaux", 0, "1,25"); // leaving the quantity 1001 of a CA line
        // 1001 is over the CA limit: leaving it beeps and returns the focus with 1001 selected, so
        // the price typed was not accepted.
        QCOMPARE(e.app.desktop.beeps, 1);
        QCOMPARE(drive::focus(), e.cellule("enquan", 0));
        QCOMPARE(e.cellule("enquan", 0)->selectedText(), QString("1001"));
        e.taper("enquan", 0, "100");
        e.taper("entaux", 0, "1,25");
        // Entering the amount works it out: 100 × 1.25 = 125, shown with two decimals.
        e.aller("enmont", 0);
        QCOMPARE(e.texte("enmont", 0), QString("125,00"));
        e.taper("enquan", 0, "40");
        // Quantity 40 and amount 50 give the price 50 / 40 = 1.25 once the amount is left.
        e.taper("enmont", 0, "50");
        e.taper("endevi", 0, "U");
        QCOMPARE(e.texte("entaux", 0), QString("1,25"));
        // ligne counts from 1, so row 0 is ligne(1) and row 1 is ligne(2).
        const tripsheets::LigneEnveloppe& l = e.env.lignes().ligne(1);
        QCOMPARE(l.enquan, 40.0);
        QCOMPARE(l.entaux, 1.25);
        QCOMPARE(l.enmont, 50.0);
        QCOMPARE(l.endevi, QString("U"));

        e.taper("entype", 1, "CB");
        e.taper("enfour", 1, "PETRO");
        // Once row 1 has a line, it takes row 0's invoice date in its cell and in the list.
        QCOMPARE(e.texte("endtfa", 1), QString("02/03/2004"));
        QCOMPARE(e.env.lignes().ligne(2).endtfa, QDate(2004, 3, 2));
        e.taper("enlieu", 1, "LAVAL");
        e.taper("enprov", 1, "QC");
        e.taper("ennufa", 1, "F-2");
        e.taper("enquan", 1, "5000"); // quantities of CB lines have no limit
        e.taper("entaux", 1, "2");
        e.aller("enmont", 1);
        // 5000 × 2 gives 10000,00 in the normal colour.
        QCOMPARE(e.texte("enmont", 1), QString("10000,00"));
        QVERIFY(e.cellule("enmont", 1)->palette().color(QPalette::Text) != QColor(255, 0, 0));
        e.taper("enquan", 1, "0");
        e.aller("enmont", 1);
        QCOMPARE(e.texte("enmont", 1), QString("0,00"));
        // A zero amount shows in red.
        QCOMPARE(e.cellule("enmont", 1)->palette().color(QPalette::Text), QColor(255, 0, 0));
        // A quantity of 0 leaves the price alone rather than dividing by it.
        e.taper("enmont", 1, "30");
        // Leaving the amount of 30 with quantity 0 keeps the price at 2 and the amount at 30, and
        // the colour goes back to normal.
        e.aller("endevi", 1);
        QCOMPARE(e.texte("entaux", 1), QString("2"));
        QCOMPARE(e.env.lignes().ligne(2).enmont, 30.0);
        QVERIFY(e.cellule("enmont", 1)->palette().color(QPalette::Text) != QColor(255, 0, 0));
        // Two typed lines plus the empty one at the end make NbLignes 3.
        QCOMPARE(e.env.lignes().NbLignes(), 3);
    }

    // A distance line: hidden cells and titles, the unit of the equipment, the
    // start odometer from the equipment then from the line above, and two of
    // start, end and distance giving the third.
    void ligneDistance()
    {
        Ecran e;
        e.commencer();
        // The end is 98350; the start and unit come from T100.
        e.distance(0, "98350");
        QVERIFY(!e.cellule("enfour", 0)->isVisible());
        QVERIFY(!e.cellule("ennufa", 0)->isVisible());
        // A distance line hides the purchase-only cells and their titles, and column 6 is retitled
        // as the start odometer.
        QVERIFY(!e.env.findChild<QLabel*>("lblTitreTab_1")->isVisible());
        QCOMPARE(e.env.findChild<QLabel*>("lblTitreTab_6")->text(), QString("Od. Début"));
        // The unit is M from T100's m, and the start is 98000 from its odometer.
        QCOMPARE(e.texte("endevi", 0), QString("M"));
        QCOMPARE(e.texte("enquan", 0), QString("98000"));
        e.aller("enmont", 0);
        // 98350 − 98000 gives a distance of 350, shown without decimals.
        QCOMPARE(e.texte("enmont", 0), QString("350"));
        QCOMPARE(drive::hint(&e.env), QString("Entrez la distance parcourue"));

        e.taper("entype", 1, "MI");
        e.taper("enprov", 1, "NY");
        // Row 1 starts at row 0's end and takes row 0's date.
        QCOMPARE(e.texte("enquan", 1), QString("98350"));
        QCOMPARE(e.texte("endtfa", 1), QString("03/03/2004"));
        e.taper("endtfa", 1, "04/03/2004");
        // The currency cell keeps the unit, not a currency.
        QCOMPARE(e.texte("endevi", 1), QString("M")); // the unit stays: no currency on a distance line
        e.taper("enmont", 1, "200");
        e.taper("endevi", 1, "M");
        // A distance of 200 from 98350 gives the end 98550 once the amount is left.
        QCOMPARE(e.texte("entaux", 1), QString("98550"));
        QCOMPARE(e.env.lignes().ligne(2).entaux, 98550.0);
        // The end worked out from the distance is offered to the next line.
        e.taper("entype", 2, "MI");
        e.taper("enprov", 2, "ON");
        QCOMPARE(e.texte("enquan", 2), QString("98550"));
        e.taper("endtfa", 2, "05/03/2004");

        // A purchase type after distance lines brings the titles back when its row is entered.
        e.taper("entype", 3, "CA");
        e.aller("enfour", 3);
        QVERIFY(e.env.findChild<QLabel*>("lblTitreTab_1")->isVisible());
        QCOMPARE(e.env.findChild<QLabel*>("lblTitreTab_6")->text(), QString("Quantité"));
    }

    // The rows are a view over the list: a line typed in row 6 lets the scroll
    // bar go one further; scrolling down moves to row 6's type cell, and the
    // list keeps exactly one empty line at its end.
    void defilement()
    {
        Ecran e;
        e.commencer();
        // Seven distance lines with ends 98100 to 98700 fill rows 0 to 6.
        for (int r = 0; r < 7; ++r)
            e.distance(r, QString::number(98100 + 100 * r));
        auto* vs = e.env.findChild<QScrollBar*>("VS");
        // Seven lines plus the trailing empty one make NbLignes 8, and the bar's maximum follows
        // it at 8.
        QCOMPARE(vs->maximum(), 8);
        QCOMPARE(e.env.lignes().NbLignes(), 8);
        // The wheel asks the field being left first: a refused end moves nothing.
        e.taper("entaux", 6, "fin");
        const QPoint milieu = vs->rect().center();
        // One wheel notch down, an angle delta of −120.
        QWheelEvent roue(milieu, vs->mapToGlobal(milieu), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(vs, &roue);
        // The refused end keeps the focus in its cell.
        QCOMPARE(drive::focus(), e.cellule("entaux", 6));
        QCOMPARE(vs->value(), 7);
        e.taper("entaux", 6, "98700");
        vs->setFocus();
        QTest::keyClick(vs, Qt::Key_Down);
        QCOMPARE(e.env.grille().PremiereLigne(), 2);
        QCOMPARE(drive::focus(), e.cellule("entype", 6));
        QCOMPARE(e.texte("entype", 6), QString());
        QCOMPARE(e.texte("entaux", 5), QString("98700"));
        e.distance(6, "99000");
        // Filling the empty line adds a new one, so NbLignes is 9 and ligne(9) is empty.
        QCOMPARE(e.env.lignes().NbLignes(), 9);
        QVERIFY(e.env.lignes().ligne(9).entype.isEmpty());
        // The bar's maximum follows NbLignes to 9.
        QCOMPARE(vs->maximum(), 9);
        vs->setFocus();
        QTest::keyClick(vs, Qt::Key_Up);
        QTest::keyClick(vs, Qt::Key_Up);
        QCOMPARE(e.env.grille().PremiereLigne(), 1);
        QCOMPARE(e.texte("entaux", 0), QString("98100"));
    }

    // At the list's bound the type that would need one more line is refused
    // with a message, and every line stays.
    void listeBornee()
    {
        Ecran e;
        // kMaxEntrees − 1 stored lines plus the trailing empty one fill the list to kMaxEntrees
        // entries.
        const int plein = tripsheets::Lignes::kMaxEntrees - 1;
        e.stocker("TR", 1, "T100", 200107, std::vector(size_t(plein), ligneStockee("MI", 1, 2)));
        drive::query(&e.env);
        e.clic("cmdModifier");
        auto* vs = e.env.findChild<QScrollBar*>("VS");
        vs->setFocus();
        vs->setValue(vs->maximum());
        // Scrolled to the end, row 6 shows the empty line plein + 1.
        QCOMPARE(e.env.grille().PremiereLigne() + 6, plein + 1);
        e.taper("entype", 6, "CA");
        e.app.desktop.clear();
        // Leaving a CA type on the last free line is refused because it would need one more line;
        // the focus goes back to the type cell.
        e.aller("enfour", 6);
        QCOMPARE(e.app.desktop.texts(), QStringList{"L'enveloppe a atteint le nombre maximum de lignes (32766). "
                                                    "Enregistrez-la et continuez dans une nouvelle enveloppe."});
        QCOMPARE(drive::focus(), e.cellule("entype", 6));
        // No line is added and the last entry stays empty.
        QCOMPARE(e.env.lignes().NbLignes(), plein + 1);
        QVERIFY(e.env.lignes().ligne(plein + 1).entype.isEmpty());
    }

    void annuler_data()
    {
        QTest::addColumn<QString>("etat");
        QTest::newRow("editing, a refused type") << "A";
        QTest::newRow("query, a bad date") << "R";
        QTest::newRow("browsing") << "B";
    }
    // Annuler runs no check and returns to Idle from every state, with every
    // cell shown again.
    void annuler()
    {
        QFETCH(QString, etat);
        Ecran e;
        // One stored MI line gives the browsing case something to find and makes the count of 1
        // checkable afterwards.
        e.stocker("TR", 1, "T100", 200107, {ligneStockee("MI", 1, 5)});
        if (etat == "A") {
            e.commencer();
            e.distance(0, "98400");
            // XX is refused, so Annuler must leave even from a refused cell.
            e.taper("entype", 1, "XX");
        } else if (etat == "R") {
            e.clic("cmdRequete");
            // Text that is not a date is left in a query field before Annuler.
            e.taper("txtEendate", "pas une date");
        } else {
            drive::query(&e.env);
            // Browsing an MI trip sheet hides the supplier cell; Annuler must show it again.
            QVERIFY(!e.cellule("enfour", 0)->isVisible());
        }
        e.app.desktop.clear();
        e.clic("cmdAnnuler");
        QCOMPARE(e.app.desktop.boxes.size(), 0);
        QCOMPARE(drive::state(&e.env), QString("111000001 0"));
        QCOMPARE(e.env.ModeEnveloppe(), EditMode::None);
        // After Annuler the focus is on Ajouter and the header and grid are empty.
        QCOMPARE(drive::focus(), drive::button(&e.env, "cmdAjouter"));
        QCOMPARE(e.champ("txtEencoeq")->text(), QString());
        QCOMPARE(e.texte("entype", 0), QString());
        // isVisibleTo the window shows the cell is no longer hidden.
        QVERIFY(e.cellule("enfour", 0)->isVisibleTo(&e.env));
        QCOMPARE(e.lignesStockees(), 1);
    }

    void allerRetour_data() { testdb::addEngineRows(); }
    // Typed as MI, CA, CB, saved, found again as CA, CB, MI; modified with one
    // more line; deleted.
    void allerRetour()
    {
        QFETCH(QString, engine);
        Ecran e(engine);
        e.commencer();
        e.distance(0, "98350");
        e.achat(1, "CA", "QC", "100");
        e.achat(2, "CB", "NY", "20");
        // An amount of 30 on a quantity of 20 gives the price 1.5, stored as such.
        e.taper("enmont", 2, "30");
        e.clic("cmdConfirmer");
        QCOMPARE(e.app.desktop.boxes.size(), 0);
        QCOMPARE(drive::state(&e.env), QString("111000001 0"));
        QCOMPARE(e.champ("txtEennume")->text(), QString());
        // Three lines under TR number 1, driver 12, in the period Ajout filled.
        QCOMPARE(e.lignesStockees("encomp = 'TR' AND ennume = 1 AND enchau = 12 AND enperi = 202612"), 3);
        QCOMPARE(e.lignesStockees("entype = 'CB' AND enquan = 20 AND entaux = 1.5 AND enmont = 30 AND endevi = 'U'"),
                 1);
        // The distance line keeps start 98000, end 98350, distance 350, unit M and no supplier.
        QCOMPARE(e.lignesStockees("entype = 'MI' AND enfour IS NULL AND enquan = 98000 AND entaux = 98350 "
                                  "AND enmont = 350 AND endevi = 'M'"),
                 1);

        drive::query(&e.env);
        QCOMPARE(drive::state(&e.env), QString("000011010 0"));
        // A found trip sheet puts the focus on rsSuivant.
        QCOMPARE(drive::focus()->objectName(), QString("rsSuivant"));
        QCOMPARE(e.champ("txtEencoeq")->text(), QString("T100"));
        QCOMPARE(e.champ("txtEendate")->text(), QString("15/12/2026"));
        QCOMPARE(e.texte("entype", 0) + e.texte("entype", 1) + e.texte("entype", 2), QString("CACBMI"));
        // The CA line's amount 100 × 0.689 = 68.9 shows as 68,9 when found, with no trailing zero.
        QCOMPARE(e.texte("enmont", 0), QString("68,9"));
        QVERIFY(!e.cellule("enfour", 2)->isVisible());
        // Row 3, after the three lines, is the open empty line; row 4 is closed.
        QVERIFY(e.ouverte("entype", 3));
        QVERIFY(!e.ouverte("entype", 4));

        e.clic("cmdModifier");
        QCOMPARE(drive::state(&e.env), QString("000000110 1"));
        QVERIFY(!e.champ("txtEennume")->isEnabled());
        e.taper("entype", 3, "MI");
        e.taper("enprov", 3, "ON");
        // The new MI line starts at 98350, the end of the stored distance line, which now shows in
        // row 2.
        QCOMPARE(e.texte("enquan", 3), QString("98350"));
        e.taper("endtfa", 3, "05/03/2004");
        e.taper("entaux", 3, "98500");
        e.clic("cmdConfirmer");
        // All four lines stay under number 1; no other trip sheet is written.
        QCOMPARE(e.lignesStockees("encomp = 'TR' AND ennume = 1"), 4);
        QCOMPARE(e.lignesStockees(), 4);

        // Effacer asks first, No being the default.
        drive::query(&e.env, "txtEenperi", "202612");
        e.app.desktop.clear();
        e.clic("cmdEffacer");
        // No answer is queued before the first Effacer and nothing is deleted.
        QCOMPARE(e.app.desktop.texts(), QStringList{"Voulez-vous effacer l'enveloppe 1 ?"});
        QCOMPARE(e.app.desktop.boxes[0].defaultButton, QMessageBox::No);
        QCOMPARE(e.lignesStockees(), 4);
        QCOMPARE(drive::state(&e.env), QString("000011010 0"));
        e.app.desktop.answers.enqueue(QMessageBox::Yes);
        // With Yes queued, Effacer removes all four lines and the window returns to the idle
        // state.
        e.clic("cmdEffacer");
        QCOMPARE(e.lignesStockees(), 0);
        QCOMPARE(drive::state(&e.env), QString("111000001 0"));
    }

    void echec_data() { testdb::addEngineRows(); }
    // A store error mid-save: the error box, the stored trip sheet as it was,
    // and the screen still editing with everything typed.
    void echec()
    {
        QFETCH(QString, engine);
        Ecran e(engine);
        e.stocker("TR", 1, "T100", 200107, {ligneStockee("CA", 1, 1), ligneStockee("CA", 2, 1)});
        // PostgreSQL gets a CHECK constraint and SQLite a trigger, each refusing a write whose
        // enlieu is SABOTAGE.
        if (engine == "postgresql")
            testdb::exec(e.app.context.database,
                         "ALTER TABLE ltfuen ADD CONSTRAINT sabotage CHECK (enlieu IS NULL OR enlieu <> 'SABOTAGE')");
        else
            testdb::exec(e.app.context.database,
                         "CREATE TRIGGER sabotage BEFORE INSERT ON ltfuen WHEN NEW.enlieu = 'SABOTAGE' "
                         "BEGIN SELECT RAISE(ABORT, 'sabotage'); END");
        drive::query(&e.env);
        e.clic("cmdModifier");
        e.taper("entype", 2, "CA");
        e.taper("enfour", 2, "PETRO");
        e.taper("enlieu", 2, "SABOTAGE");
        e.taper("enprov", 2, "QC");
        e.taper("ennufa", 2, "F-3");
        e.taper("endtfa", 2, "02/03/2004");
        e.taper("enquan", 2, "10");
        // The save writes a third line with enlieu SABOTAGE, which the store refuses partway
        // through.
        e.clic("cmdConfirmer");
        QCOMPARE(e.app.desktop.boxes.size(), 1);
        QVERIFY(e.app.desktop.boxes[0].text.startsWith("Confirmer erreur #: "));
        // The two stored lines are still there, so the failed save left the stored trip sheet
        // whole.
        QCOMPARE(e.lignesStockees("encomp = 'TR' AND ennume = 1"), 2);
        QCOMPARE(e.env.ModeEnveloppe(), EditMode::Modify);
        QCOMPARE(drive::state(&e.env), QString("000000110 1"));
        QCOMPARE(e.texte("enlieu", 2), QString("SABOTAGE"));
        // Three typed lines and the trailing empty one remain on screen.
        QCOMPARE(e.env.lignes().NbLignes(), 4);

        // A delete the store refuses: its own box, and the trip sheet still shown.
        e.clic("cmdAnnuler");
        if (engine == "postgresql") {
            // The doubled quotes are escapes for single quotes inside the quoted function body.
            testdb::exec(e.app.context.database, "CREATE FUNCTION verrou() RETURNS trigger AS "
                                                 "'BEGIN RAISE EXCEPTION ''verrou''; END' LANGUAGE plpgsql");
            testdb::exec(e.app.context.database,
                         "CREATE TRIGGER verrou BEFORE DELETE ON ltfuen FOR EACH ROW EXECUTE FUNCTION verrou()");
        } else {
            testdb::exec(e.app.context.database,
                         "CREATE TRIGGER verrou BEFORE DELETE ON ltfuen BEGIN SELECT RAISE(ABORT, 'verrou'); END");
        }
        drive::query(&e.env);
        e.app.desktop.clear();
        e.app.desktop.answers.enqueue(QMessageBox::Yes);
        e.clic("cmdEffacer");
        // The earlier confirmation question is boxes[0]; the delete error is the second box.
        QCOMPARE(e.app.desktop.boxes.size(), 2);
        QVERIFY(e.app.desktop.boxes[1].text.startsWith("Effacer erreur #: "));
        QCOMPARE(e.app.desktop.boxes[1].title, QString("TorvaTaxes"));
        QCOMPARE(e.lignesStockees(), 2);
        QCOMPARE(drive::state(&e.env), QString("000011010 0"));
        // The trip sheet stays shown under its number 1.
        QCOMPARE(e.champ("txtEennume")->text(), QString("1"));
    }

    void fermer_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("ferme");
        QTest::addColumn<int>("stockees");
        QTest::addColumn<QString>("periode"); // typed last, the window closed without leaving it
        QTest::newRow("yes") << "F" << int(QMessageBox::Yes) << true << 1 << "";
        QTest::newRow("no") << "E" << int(QMessageBox::No) << true << 0 << "";
        QTest::newRow("cancel") << "F" << int(QMessageBox::Cancel) << false << 0 << "";
        // Language X gets no question and closes without saving.
        QTest::newRow("other language, no question") << "X" << 0 << true << 0 << "";
        // A save that cannot be made keeps the window and what was typed.
        QTest::newRow("yes, period not valid") << "F" << int(QMessageBox::Yes) << false << 0 << "2026";
    }
    // Closing while editing asks whether to save; Yes writes, No drops, Cancel keeps all.
    void fermer()
    {
        QFETCH(QString, langue);
        QFETCH(int, reponse);
        QFETCH(bool, ferme);
        QFETCH(int, stockees);
        QFETCH(QString, periode);
        Ecran e("sqlite", langue);
        e.commencer();
        e.distance(0, "98350");
        if (!periode.isEmpty())
            e.taper("txtEenperi", periode);
        e.app.desktop.clear();
        // reponse 0 queues no answer.
        if (reponse)
            e.app.desktop.answers.enqueue(QMessageBox::StandardButton(reponse));
        // close() returns whether the window actually closed.
        QCOMPARE(e.env.close(), ferme);
        QCOMPARE(e.lignesStockees(), stockees);
        if (langue == "X") {
            QCOMPARE(e.app.desktop.boxes.size(), 0);
            return;
        }
        // With an invalid period, Yes leads to a second box from the refused save and the window
        // stays open.
        QCOMPARE(e.app.desktop.boxes.size(), periode.isEmpty() ? 1 : 2);
        const FakeDesktop::Box& box = e.app.desktop.boxes[0];
        // The closing question offers Yes, No and Cancel.
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.text, langue == "E" ? QString("Save the modification ?")
                                         : QString("Voulez vous enregistrer les modifications apportées ?"));
        QCOMPARE(box.title, langue == "E" ? QString("Enveloppe input") : QString("Saise des enveloppes"));
        if (!ferme) {
            QCOMPARE(e.env.ModeEnveloppe(), EditMode::Add);
            // When the window stays, the typed end 98350 is still in its cell.
            QCOMPARE(e.texte("entaux", 0), QString("98350"));
        }
    }

    void recherche_data() { testdb::addEngineRows(); }
    // Criteria one by one and together; a trip sheet of five lines found once;
    // the navigator reading each; nothing found leaves nothing to delete or modify.
    void recherche()
    {
        QFETCH(QString, engine);
        Ecran e(engine);
        // Number 3 holds five CA lines on T100; number 1 holds one MI line on T200; number 2 holds
        // one CB line in another period.
        e.stocker("TR", 3, "T100", 200107, std::vector(5, ligneStockee("CA", 1, 1)));
        e.stocker("TR", 1, "T200", 200107, {ligneStockee("MI", 10, 20)});
        e.stocker("TR", 2, "T100", 200108, {ligneStockee("CB", 1, 1)});

        e.clic("cmdRequete");
        // The query state, with the focus on the equipment criterion.
        QCOMPARE(drive::state(&e.env), QString("000100010 1"));
        QCOMPARE(drive::focus(), e.champ("txtEencoeq"));
        e.taper("txtEencoeq", "T999"); // not looked up while typing criteria
        e.taper("txtEenchau", "77");
        e.taper("txtEencomp", "zz");
        QCOMPARE(e.champ("txtEencomp")->text(), QString("ZZ"));
        // No check runs on criteria: neither a beep nor a box.
        QCOMPARE(e.app.desktop.beeps + e.app.desktop.boxes.size(), 0);
        e.clic("cmdAnnuler");

        // Period 200107 finds numbers 1 and 3, and the navigator starts on 1, the MI trip sheet
        // with hidden supplier cells.
        drive::query(&e.env, "txtEenperi", "200107");
        QCOMPARE(e.champ("txtEennume")->text(), QString("1"));
        QVERIFY(!e.cellule("enfour", 0)->isVisible());
        QTest::mouseClick(e.env.findChild<QWidget*>("rsSuivant"), Qt::LeftButton);
        // rsSuivant moves to number 3, a purchase trip sheet, so the supplier cells show again.
        QCOMPARE(e.champ("txtEennume")->text(), QString("3"));
        QVERIFY(e.cellule("enfour", 0)->isVisible());
        QVERIFY(e.ouverte("entype", 5)); // five lines and the placeholder
        QVERIFY(!e.ouverte("entype", 6));
        QTest::mouseClick(e.env.findChild<QWidget*>("rsSuivant"), Qt::LeftButton);
        QCOMPARE(e.champ("txtEennume")->text(), QString("3")); // the last one found
        e.clic("cmdAnnuler");

        e.clic("cmdRequete");
        e.taper("txtEenperi", "200107");
        e.taper("txtEencoeq", "T100");
        // Period and equipment together find only number 3, so rsDernier stays on it.
        e.clic("cmdLancer");
        QCOMPARE(e.champ("txtEennume")->text(), QString("3"));
        QTest::mouseClick(e.env.findChild<QWidget*>("rsDernier"), Qt::LeftButton);
        QCOMPARE(e.champ("txtEennume")->text(), QString("3"));
        e.clic("cmdAnnuler");

        e.app.desktop.clear();
        drive::query(&e.env, "txtEencomp", "ZZ");
        // Searching for an unknown company finds nothing and says so.
        QCOMPARE(e.app.desktop.texts(), QStringList{"Aucun enregistrement trouve"});
        // Finding nothing stays in query mode with the criteria kept.
        QCOMPARE(drive::state(&e.env), QString("000100010 1"));
        QCOMPARE(e.champ("txtEencomp")->text(), QString("ZZ"));
        e.clic("cmdAnnuler");

        e.app.desktop.clear();
        drive::query(&e.env, "txtEenchau", "douze");
        // A driver criterion that is not a whole number is refused with a message naming the
        // field.
        QCOMPARE(e.app.desktop.texts(), QStringList{"Le critère « Code Chauffeur » doit être un nombre entier."});
        QCOMPARE(e.env.ModeEnveloppe(), EditMode::Query);
        // Trip sheets of 5, 1 and 1 lines make 7 stored rows, none touched by the searches.
        QCOMPARE(e.lignesStockees(), 7);
    }

    // Two windows keep their own lines, modes and numbers; the second to save
    // a taken number is given the next one and told.
    void deuxFenetres()
    {
        Ecran e;
        // A second window on the same context and store.
        frmEnv autre(e.app.context);
        drive::show(&autre);
        drive::show(&e.env);
        e.commencer();
        e.distance(0, "98350");
        drive::show(&autre);
        drive::click(&autre, "cmdAjouter");
        // Both windows offer number 1 since neither has saved yet.
        QCOMPARE(drive::field(&autre, "txtEennume")->text(), QString("1"));
        drive::type(&autre, "txtEencoeq", "T100");
        drive::type(&autre, "txtEenchau", "12");
        drive::type(&autre, "txtentype_0", "CA");
        drive::type(&autre, "txtenfour_0", "PETRO");
        // Each window keeps its own list: one typed line and the empty one in each, MI in one and
        // CA in the other.
        QCOMPARE(autre.lignes().NbLignes(), 2);
        QCOMPARE(e.env.lignes().NbLignes(), 2);
        QCOMPARE(e.env.lignes().ligne(1).entype, QString("MI"));
        QCOMPARE(autre.lignes().ligne(1).entype, QString("CA"));

        drive::show(&e.env);
        e.clic("cmdConfirmer");
        // The first window saves number 1 and returns to None; the other stays in Add.
        QCOMPARE(e.env.ModeEnveloppe(), EditMode::None);
        QCOMPARE(autre.ModeEnveloppe(), EditMode::Add);

        drive::show(&autre);
        drive::type(&autre, "txtenlieu_0", "LAVAL");
        drive::type(&autre, "txtenprov_0", "QC");
        drive::type(&autre, "txtennufa_0", "F-1");
        drive::type(&autre, "txtendtfa_0", "02/03/2004");
        drive::type(&autre, "txtenquan_0", "10");
        e.app.desktop.clear();
        drive::click(&autre, "cmdConfirmer");
        // The second save finds 1 taken under TR, stores under 2 and says so.
        QCOMPARE(e.app.desktop.texts(), QStringList{"Le numéro 1 était déjà pris pour la compagnie TR : "
                                                    "l'enveloppe a été enregistrée sous le numéro 2."});
        QCOMPARE(e.lignesStockees("ennume = 1 AND entype = 'MI'"), 1);
        QCOMPARE(e.lignesStockees("ennume = 2 AND entype = 'CA'"), 1);
    }

    // Tab walks the header, then each row left to right, passing over the
    // disabled number field and the hidden and disabled cells.
    void ordreDeFocus()
    {
        Ecran e;
        e.clic("cmdAjouter");
        e.taper("txtEencoeq", "T100");
        e.taper("txtEenchau", "12");
        // Presses Tab on the focused widget and returns the name of the widget that has the focus
        // afterwards.
        const auto tab = [] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            return drive::focus()->objectName();
        };
        // Tab from the driver goes to the date, passing over the disabled number.
        QCOMPARE(tab(), QString("txtEendate"));
        QCOMPARE(tab(), QString("txtEenperi"));
        QCOMPARE(tab(), QString("txtentype_0"));
        QTest::keyClicks(drive::focus(), "MI");
        QCOMPARE(tab(), QString("txtenprov_0"));
        QTest::keyClicks(drive::focus(), "ON");
        QCOMPARE(tab(), QString("txtendtfa_0"));
        QTest::keyClicks(drive::focus(), "03/03/2004");
        // On a distance line the date leads to the start quantity, which is already filled, then
        // to the end.
        QCOMPARE(tab(), QString("txtenquan_0"));
        QCOMPARE(tab(), QString("txtentaux_0"));
        QTest::keyClicks(drive::focus(), "98100");
        QCOMPARE(tab(), QString("txtenmont_0"));
        QCOMPARE(tab(), QString("txtendevi_0"));
        // From the last cell of row 0, Tab goes to row 1's type with no box.
        QCOMPARE(tab(), QString("txtentype_1"));
        QCOMPARE(e.app.desktop.boxes.size(), 0);
        // A row without a type sends the focus back to its type cell.
        QCOMPARE(tab(), QString("txtentype_1"));
        // Leaving the empty type is refused with the null-type message.
        QCOMPARE(e.app.desktop.texts(), QStringList{"Le Type ne peut être NULL !"});
    }

    void conflit_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("message");
        for (const QString& engine : testdb::engines()) {
            const QByteArray en = engine.toLatin1();
            // Posted: the lines are removed and an ltfuel row for TR number 1 is added.
            QTest::addRow("%s posted", en.data())
                << engine << "posted"
                << "L'enveloppe 1 a été reportée par le registre depuis que vous l'avez lue. Rien n'a été "
                   "enregistré : ses lignes sont déjà dans les cumuls reportés.";
            // Deleted: only the lines are removed.
            QTest::addRow("%s deleted", en.data())
                << engine << "deleted"
                << "L'enveloppe 1 a été effacée (ou reportée par le registre) depuis que vous l'avez lue. Rien "
                   "n'a été enregistré et votre saisie est conservée.";
            // Changed: another write replaces the stored lines in the meantime.
            QTest::addRow("%s changed", en.data())
                << engine << "changed"
                << "L'enveloppe 1 a été modifiée par une autre fenêtre ou un autre poste depuis que vous l'avez "
                   "lue. Rien n'a été enregistré et votre saisie est conservée : Confirmer de nouveau la remplace "
                   "par votre saisie, Annuler abandonne votre saisie.";
        }
    }
    // A trip sheet held in Modifier while the register posts it, another
    // window deletes it or another program saves it: Confirmer writes
    // nothing, tells which, and the screen stays in Editing with what was
    // typed. Only a change made meanwhile may be replaced by a second Confirmer.
    void conflit()
    {
        QFETCH(QString, engine);
        QFETCH(QString, cause);
        QFETCH(QString, message);
        Ecran e(engine);
        // A trip sheet in period 202608 holding a CA line and an MI line.
        e.stocker("TR", 1, "T100", 202608, {ligneStockee("CA", 10, 1), ligneStockee("MI", 98000, 98200)});
        drive::query(&e.env);
        e.clic("cmdModifier");
        // The CA line's quantity is changed to 20 on screen only.
        e.taper("enquan", 0, "20");
        const store::DbConfig& db = e.app.context.database;
        if (cause == "posted") {
            testdb::exec(db, "DELETE FROM ltfuen", {});
            testdb::exec(db, "INSERT INTO ltfuel (elcomp, elnume, elcoeq, elperi, elquan) VALUES (?, ?, ?, ?, ?)",
                         {"TR", 1, "T100", 202608, 10.0});
        } else if (cause == "deleted") {
            testdb::exec(db, "DELETE FROM ltfuen", {});
        } else {
            store::Connection c(db);
            const tripsheets::CleEnveloppe cle{"TR", 1};
            // Another write through ecrireEnveloppe, passing what lireEnveloppe read as its
            // EnveloppeLue, leaves one CA line of quantity 30.
            tripsheets::ecrireEnveloppe(c, {"TR", 1, "T100", 12, QDate(2001, 7, 2), 202608},
                                        {ligneStockee("CA", 30, 1)},
                                        tripsheets::EnveloppeLue{cle, tripsheets::lireEnveloppe(c, cle)});
        }
        const int avant = e.lignesStockees();
        e.app.desktop.clear();
        // Confirmer is reached with Alt+O here and by a click below; both must give the same
        // outcome.
        QTest::keyClick(&e.env, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(e.app.desktop.texts(), QStringList{message});
        QCOMPARE(e.lignesStockees(), avant);
        QCOMPARE(e.env.ModeEnveloppe(), EditMode::Modify);
        QCOMPARE(drive::state(&e.env), drive::kEditing);
        QCOMPARE(e.texte("enquan", 0), QString("20"));
        // The typed 20 is also kept in the window's list, not only in the cell.
        QCOMPARE(e.env.lignes().ligne(1).enquan, 20.0);
        e.app.desktop.clear();
        e.clic("cmdConfirmer");
        // Only the changed case writes on the second Confirmer: the stored line of 30 is replaced
        // by the two lines on screen, one with quantity 20.
        if (cause == "changed") {
            QCOMPARE(e.app.desktop.boxes.size(), 0);
            QCOMPARE(e.lignesStockees("enquan = 20"), 1);
            QCOMPARE(e.lignesStockees(), 2);
        } else {
            // Posted and deleted are refused again with the same message and store nothing.
            QCOMPARE(e.app.desktop.texts(), QStringList{message});
            QCOMPARE(e.lignesStockees(), avant);
        }
    }

    void dates_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("date");
        // French Canadian, US English and C locales, each with four dates.
        for (const QLocale& l : {kFrancais, QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()})
            for (const QDate& d : {QDate(2026, 7, 10), QDate(2026, 9, 16), QDate(2026, 12, 31), QDate(2026, 1, 2)})
                QTest::addRow("%s %s", qPrintable(l.name()), qPrintable(d.toString(Qt::ISODate))) << l << d;
    }
    // Dates show as dd/mm/yyyy in every locale, and a trip sheet modified and
    // saved again keeps them; a line copies the date above it whole.
    void dates()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDate, date);
        QLocale::setDefault(locale);
        const auto remettre = qScopeGuard([] { QLocale::setDefault(kFrancais); });
        Ecran e;
        tripsheets::LigneEnveloppe l = ligneStockee("MI", 98000, 98200);
        l.endtfa = date;
        e.stocker("TR", 1, "T100", 202608, {l});
        // The header date is set directly in the store, in ISO form, on every line.
        testdb::exec(e.app.context.database, "UPDATE ltfuen SET endate = ?", {date.toString(Qt::ISODate)});
        drive::query(&e.env);
        // The expected text is dd/MM/yyyy whatever the default locale.
        const QString texte = date.toString("dd/MM/yyyy");
        QCOMPARE(e.champ("txtEendate")->text(), texte);
        QCOMPARE(e.texte("endtfa", 0), texte);
        e.clic("cmdModifier");
        e.taper("entype", 1, "MI");
        e.taper("enprov", 1, "ON");
        QCOMPARE(e.texte("endtfa", 1), texte);
        e.taper("endtfa", 1, texte);
        e.taper("entaux", 1, "98300");
        e.clic("cmdConfirmer");
        QCOMPARE(e.app.desktop.boxes.size(), 0);
        // After the save both lines carry the same ISO invoice date, the new one having copied it,
        // and the same header date.
        QCOMPARE(e.lignesStockees(QString("endtfa = '%1'").arg(date.toString(Qt::ISODate))), 2);
        QCOMPARE(e.lignesStockees(QString("endate = '%1'").arg(date.toString(Qt::ISODate))), 2);
    }

    // Tab from the last cell of row 6 goes one line down rather than into the
    // header; the next distance line is offered the end of the line before it
    // in the list, whatever row that line now shows in.
    void ligneSuivanteAuClavier()
    {
        Ecran e;
        e.commencer();
        for (int r = 0; r < 7; ++r)
            e.distance(r, QString::number(98100 + 100 * r));
        e.aller("endevi", 6);
        QTest::keyClick(drive::focus(), Qt::Key_Tab);
        QCOMPARE(e.env.grille().PremiereLigne(), 2);
        QCOMPARE(drive::focus(), e.cellule("entype", 6));
        QCOMPARE(e.app.desktop.boxes.size(), 0);
        e.taper("entype", 6, "MI");
        e.taper("enprov", 6, "ON");
        QCOMPARE(e.texte("enquan", 6), QString("98700"));
        e.taper("endtfa", 6, "03/03/2004");
        e.taper("entaux", 6, "98800");
        QTest::keyClick(drive::focus(), Qt::Key_Tab);
        QTest::keyClick(drive::focus(), Qt::Key_Tab);
        // From the end cell, two Tabs pass the amount and reach the currency.
        QCOMPARE(drive::focus(), e.cellule("endevi", 6));
        // Return from the currency moves on as Tab does: the first shown line becomes 3.
        QTest::keyClick(drive::focus(), Qt::Key_Return);
        QCOMPARE(e.env.grille().PremiereLigne(), 3);
        e.taper("entype", 6, "MI");
        e.taper("enprov", 6, "ON");
        QCOMPARE(e.texte("enquan", 6), QString("98800"));
        // At the end of the list Tab does not scroll past it.
        QCOMPARE(e.env.lignes().NbLignes(), 10);
    }

    // Modifying a found trip sheet, Enter from a row's last cell moves on as
    // Tab does: to the next row's type cell, one line down from row 6.
    void ligneSuivanteEnModification_data()
    {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("rangee");
        QTest::addColumn<int>("premiere");
        // From row 5 the next row is 6 with no scroll, so the first line stays 1; from row 6 it
        // scrolls to 2. Both Return and Enter are covered.
        QTest::newRow("Enter row 5") << int(Qt::Key_Return) << 5 << 1;
        QTest::newRow("Enter row 6") << int(Qt::Key_Enter) << 6 << 2;
        QTest::newRow("Tab row 5") << int(Qt::Key_Tab) << 5 << 1;
    }
    void ligneSuivanteEnModification()
    {
        QFETCH(int, touche);
        QFETCH(int, rangee);
        QFETCH(int, premiere);
        Ecran e;
        std::vector<tripsheets::LigneEnveloppe> lignes;
        for (int i = 0; i < 10; ++i) {
            // Line i runs from 98000 + 100i to 98100 + 100i.
            tripsheets::LigneEnveloppe l = ligneStockee("MI", 98000 + 100 * i, 98100 + 100 * i);
            l.endevi = "M";
            lignes.push_back(l);
        }
        e.stocker("TR", 11, "T100", 202608, lignes);
        drive::query(&e.env);
        e.clic("cmdModifier");
        e.aller("endevi", rangee);
        QTest::keyClick(drive::focus(), Qt::Key(touche));
        QCOMPARE(e.env.grille().PremiereLigne(), premiere);
        QCOMPARE(drive::focus(), e.cellule("entype", 6));
        QCOMPARE(e.texte("enquan", 6), QString::number(98000 + 100 * (premiere + 5)));
        QCOMPARE(e.app.desktop.boxes.size(), 0);
    }

    // A found trip sheet shows the names beside its codes, and nothing after its last line.
    void enveloppeTrouvee()
    {
        Ecran e;
        e.stocker("TR", 3, "T100", 202608, {ligneStockee("CA", 40, 1.5), ligneStockee("MI", 98000, 98100)});
        drive::query(&e.env);
        QCOMPARE(e.champ("Textconome")->text(), QString("TRANSPORT ROY"));
        QCOMPARE(e.champ("Textchnomc")->text(), QString("BOUCHARD"));
        // Row 2, past the two lines, shows nothing in any of these cells.
        for (const char* colonne : {"entype", "enquan", "entaux", "enmont", "endtfa"})
            QCOMPARE(e.texte(colonne, 2), QString());
        // The MI amount 98100 − 98000 = 100 shows without decimals.
        QCOMPARE(e.texte("enmont", 1), QString("100"));
    }

    // A found trip sheet of ten lines scrolls while it is only shown.
    void defilementEnConsultation()
    {
        Ecran e;
        std::vector<tripsheets::LigneEnveloppe> lignes;
        for (int i = 0; i < 10; ++i)
            lignes.push_back(ligneStockee("MI", 98000 + 100 * i, 98100 + 100 * i));
        e.stocker("TR", 1, "T100", 202608, lignes);
        drive::query(&e.env);
        auto* vs = e.env.findChild<QScrollBar*>("VS");
        QVERIFY(vs->isEnabled());
        // Ten lines plus the trailing empty one give a maximum of 11.
        QCOMPARE(vs->maximum(), 11);
        QWidget* cellule = e.cellule("entaux", 3);
        const QPoint milieu = cellule->rect().center();
        QWheelEvent roue(milieu, cellule->mapToGlobal(milieu), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        // A wheel notch over a cell, not over the bar, also scrolls the rows.
        QApplication::sendEvent(cellule, &roue);
        QVERIFY(e.env.grille().PremiereLigne() > 1);
        vs->setValue(vs->maximum());
        QCOMPARE(e.texte("entaux", 5), QString("99000"));
        QCOMPARE(e.env.ModeEnveloppe(), EditMode::Query);
        e.clic("cmdAnnuler");
        // Annuler leaves the bar disabled.
        QVERIFY(!vs->isEnabled());
    }

    void lignesRefusees_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cellule");
        // A bare MI type: the province is refused first, with empty guillemets.
        QTest::newRow("MI alone") << "MI"
                                  << "Province ou état «  » inconnu"
                                  << "txtenprov_0";
        QTest::newRow("CB alone, closed with Yes") << "CB"
                                                   << "Province ou état «  » inconnu"
                                                   << "txtenfour_0"; // a purchase's province sends to its supplier first
        QTest::newRow("negative quantity") << "negative"
                                           << "Quantité -5 : elle doit être plus grande que 0"
                                           << "txtenquan_0";
        QTest::newRow("end below start") << "end below"
                                         << "L'odomètre de fin 97800 est plus bas que le début 98000"
                                         << "txtentaux_0";
        // A refused end on a line reached by scrolling, whose start is the previous end 98700.
        QTest::newRow("line 9 after scrolling") << "line 9"
                                                << "L'odomètre de fin 90000 est plus bas que le début 98700"
                                                << "txtentaux_6";
    }
    // Every line passes the import's whole-line check before a save: the first
    // refused is shown, told, and has the focus; nothing is stored.
    void lignesRefusees()
    {
        QFETCH(QString, cas);
        QFETCH(QString, message);
        QFETCH(QString, cellule);
        Ecran e;
        e.commencer();
        if (cas == "MI" || cas == "CB") {
            e.taper("entype", 0, cas);
        } else if (cas == "negative") {
            e.achat(0, "CA", "QC", "-5");
        } else if (cas == "end below") {
            e.distance(0, "97800");
            e.aller("endevi", 0);
            // An end of 97800 below the start of 98000 already shows the amount in red.
            QCOMPARE(e.cellule("enmont", 0)->palette().color(QPalette::Text), QColor(255, 0, 0));
        } else {
            // Seven lines, then Tab to scroll, then an end of 90000 in row 6 and Tab again; the
            // bar is then moved, so Confirmer must bring the refused line back into a row to focus
            // its end cell.
            for (int r = 0; r < 7; ++r)
                e.distance(r, QString::number(98100 + 100 * r));
            e.aller("endevi", 6);
            QTest::keyClick(drive::focus(), Qt::Key_Tab);
            e.distance(6, "90000");
            e.aller("endevi", 6);
            QTest::keyClick(drive::focus(), Qt::Key_Tab);
            e.aller("entype", 0);
            auto* vs = e.env.findChild<QScrollBar*>("VS");
            vs->setFocus();
            vs->setValue(7);
        }
        e.app.desktop.clear();
        // The CB case goes through close() answered Yes; the question box is removed so that only
        // the refusal is compared.
        if (cas == "CB") {
            e.app.desktop.answers.enqueue(QMessageBox::Yes);
            QVERIFY(!e.env.close());
            e.app.desktop.boxes.removeFirst();
        } else {
            e.clic("cmdConfirmer");
        }
        QCOMPARE(e.app.desktop.texts(), QStringList{message});
        QCOMPARE(drive::focus()->objectName(), cellule);
        QCOMPARE(e.lignesStockees(), 0);
        // Nothing is stored and the window stays in Add in every case.
        QCOMPARE(e.env.ModeEnveloppe(), EditMode::Add);
    }

    // The unit of typed distance lines stays theirs.
    void uniteDesDistances()
    {
        Ecran e;
        // T200 measures in k, unlike T100's m.
        testdb::exec(e.app.context.database, "INSERT INTO equipt (eqcode, eqodom, eqkmto) VALUES (?, ?, ?)",
                     {"T200", "k", 5000.0});
        e.commencer();
        e.distance(0, "98350");
        e.app.desktop.clear();
        e.taper("txtEencoeq", "T200");
        // Leaving the equipment for the driver runs the check.
        e.aller("txtEenchau");
        QCOMPARE(e.app.desktop.texts(),
                 QStringList{"Des lignes de distance sont saisies pour l'équipement T100 : il ne peut plus être "
                             "changé. Remettez T100, ou Annuler et recommencez l'enveloppe."});
        QCOMPARE(drive::focus(), e.champ("txtEencoeq"));
    }

    // Tabbing through an amount the screen worked out keeps the price's decimals.
    void prixExact()
    {
        // Under the C locale, figures show with points.
        QLocale::setDefault(QLocale::c());
        const auto remettre = qScopeGuard([] { QLocale::setDefault(kFrancais); });
        Ecran e;
        e.commencer();
        e.achat(0, "CA", "QC", "101");
        e.taper("entaux", 0, "1.689");
        QTest::keyClick(drive::focus(), Qt::Key_Tab);
        // 101 × 1.689 = 170.589, shown to the cent as 170.59.
        QCOMPARE(e.texte("enmont", 0), QString("170.59"));
        QTest::keyClick(drive::focus(), Qt::Key_Tab);
        // Tabbing past the amount does not work the price back from 170.59 / 101; it stays 1.689.
        QCOMPARE(e.texte("entaux", 0), QString("1.689"));
        QCOMPARE(e.env.lignes().ligne(1).entaux, 1.689);
        e.clic("cmdConfirmer");
        QCOMPARE(e.lignesStockees("entaux = 1.689 AND enmont = 170.59"), 1);
    }

    // Figures longer than their cells' typing limits show whole: a quantity
    // stored to the ten-thousandth keeps its last digit through a pass over its
    // line, and the largest amount worked out shows its cents.
    void chiffresLongs()
    {
        Ecran e;
        tripsheets::LigneEnveloppe livraison = ligneStockee("CB", 12345.6789, 9.99);
        // The amount 123333.33 is set directly rather than worked out from the quantity and price.
        livraison.enmont = 123333.33;
        livraison.endevi = "C";
        e.stocker("TR", 5, "T100", 202608, {livraison});
        drive::query(&e.env);
        QCOMPARE(e.texte("enquan", 0), QString("12345,6789"));
        e.clic("cmdModifier");
        e.aller("entype", 0);
        // Tabs on toward the currency, stopping after 12 presses so a stuck focus fails instead of
        // looping.
        for (int pas = 0; pas < 12 && drive::focus() != e.cellule("endevi", 0); ++pas)
            QTest::keyClick(drive::focus(), Qt::Key_Tab);
        QCOMPARE(drive::focus(), e.cellule("endevi", 0));
        QCOMPARE(e.texte("enquan", 0), QString("12345,6789"));

        e.achat(1, "CB", "QC", "100000");
        e.taper("entaux", 1, "10");
        QTest::keyClick(drive::focus(), Qt::Key_Tab);
        // 100000 × 10 = 1000000, shown as 1000000,00 although it is longer than the amount cell's
        // typing limit.
        QCOMPARE(e.texte("enmont", 1), QString("1000000,00"));
        // What is typed still stops at the cell's limit.
        e.taper("ennufa", 1, "F-1234567890ABCDEF");
        // The invoice-number cell stops at 15 characters.
        QCOMPARE(e.texte("ennufa", 1), QString("F-1234567890ABC"));
        e.clic("cmdConfirmer");
        // Joining the texts shows any message in the failure if the save raises one.
        QCOMPARE(e.app.desktop.texts().join('|'), QString());
        QCOMPARE(e.lignesStockees("enquan = 12345.6789 AND enmont = 123333.33"), 1);
        QCOMPARE(e.lignesStockees("enquan = 100000 AND entaux = 10 AND enmont = 1000000 AND "
                                  "ennufa = 'F-1234567890ABC'"),
                 1);
    }

    // Passing through the cells of a found trip sheet changes none of its
    // figures: a default price, an emptied currency, a start odometer or the
    // date of the row above are for a type typed or changed.
    void typeTraverse_data() { testdb::addEngineRows(); }
    void typeTraverse()
    {
        QFETCH(QString, engine);
        Ecran e(engine);
        // CA 151 at 4 gives an amount of 604; MI from 0 to 600 gives a distance of 600.
        tripsheets::LigneEnveloppe achat = ligneStockee("CA", 151, 4);
        achat.enprov = "NY";
        achat.endevi = "U";
        tripsheets::LigneEnveloppe parcours = ligneStockee("MI", 0, 600);
        parcours.endtfa = QDate(2001, 7, 5);
        parcours.endevi = "M";
        e.stocker("TR", 4, "T100", 202608, {achat, parcours});
        drive::query(&e.env);
        e.clic("cmdModifier");
        e.aller("entype", 0);
        // Tabs on to row 1's currency, stopping after 30 presses.
        for (int pas = 0; pas < 30 && drive::focus() != e.cellule("endevi", 1); ++pas)
            QTest::keyClick(drive::focus(), Qt::Key_Tab);
        QCOMPARE(drive::focus(), e.cellule("endevi", 1));
        QCOMPARE(e.texte("entaux", 0), QString("4"));
        QCOMPARE(e.texte("endevi", 0), QString("U"));
        // The stored start 0 is kept, not replaced by the equipment's odometer.
        QCOMPARE(e.texte("enquan", 1), QString("0"));
        // A changed type still takes its defaults.
        e.taper("entype", 0, "CB");
        e.aller("enfour", 0);
        e.taper("entype", 0, "CA");
        e.aller("enfour", 0);
        // Retyping the type as CA brings back the default 0.689 and empties the currency.
        QCOMPARE(e.texte("entaux", 0), QString("0,689"));
        QCOMPARE(e.texte("endevi", 0), QString());
        e.taper("entaux", 0, "4");
        e.taper("endevi", 0, "U");
        e.clic("cmdConfirmer");
        QCOMPARE(e.app.desktop.texts(), QStringList());
        QCOMPARE(e.lignesStockees("entype = 'CA' AND entaux = 4 AND enmont = 604 AND endevi = 'U'"), 1);
        QCOMPARE(e.lignesStockees(QString("entype = 'MI' AND enquan = 0 AND entaux = 600 AND enmont = 600 "
                                          "AND endtfa = '%1'")
                                      .arg(QDate(2001, 7, 5).toString(Qt::ISODate))),
                 1);
    }

    // A start odometer typed as 0 is a start like any other: what the cells
    // show is what is stored.
    void departZero()
    {
        Ecran e;
        e.commencer();
        e.taper("entype", 0, "MI");
        e.taper("enprov", 0, "QC");
        // The default start 98000 comes from T100.
        QCOMPARE(e.texte("enquan", 0), QString("98000"));
        e.taper("endtfa", 0, "03/03/2004");
        // A start of 0 replaces the default, so the amount becomes 600 − 0 = 600.
        e.taper("enquan", 0, "0");
        e.taper("entaux", 0, "600");
        e.aller("endevi", 0);
        QCOMPARE(e.texte("enmont", 0), QString("600"));
        QCOMPARE(e.env.lignes().ligne(1).enquan, 0.0);
        e.clic("cmdConfirmer");
        QCOMPARE(e.app.desktop.texts(), QStringList());
        QCOMPARE(e.lignesStockees("enquan = 0 AND entaux = 600 AND enmont = 600"), 1);
    }

    // The screen's English face: captions, labels and titles, with the ones
    // that keep their French form.
    void anglais()
    {
        Ecran e("sqlite", "E");
        // A French window alongside, so that label widths are checked in both languages.
        const Ecran francais;
        QCOMPARE(e.env.windowTitle(), QString("Trip sheets"));
        QCOMPARE(e.env.findChild<QLabel*>("lblEencomp")->text(), QString("Company code:"));
        QCOMPARE(e.env.findChild<QLabel*>("lblEenperi")->text(), QString("Period (Purchase):"));
        QCOMPARE(e.env.findChild<QLabel*>("lblTitreTab_8")->text(), QString("Ammount"));
        QCOMPARE(e.env.findChild<QLabel*>("lblTitreTab_3")->text(), QString("Pr."));
        // Each header label directly in fraMain must fit its text within its width.
        for (const Ecran* ecran : {static_cast<const Ecran*>(&e), &francais})
            for (const QLabel* label : ecran->env.findChild<QWidget*>("fraMain")->findChildren<QLabel*>(
                     QRegularExpression("^lblE"), Qt::FindDirectChildrenOnly))
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
        // The navigator keeps its caption and its arrows whole in its narrow frame.
        const QWidget* navigateur = e.env.findChild<QWidget*>("rs");
        const auto* caption = navigateur->findChild<QLabel*>("rsCaption");
        QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->contentsRect().width(),
                 qPrintable(QString::number(caption->contentsRect().width())));
        for (const QToolButton* fleche : navigateur->findChildren<QToolButton*>())
            QVERIFY2(fleche->fontMetrics().horizontalAdvance(fleche->text()) < fleche->width(),
                     qPrintable(fleche->objectName()));
        QCOMPARE(drive::button(&e.env, "cmdRequete")->text(), QString("Que&rry"));
        QCOMPARE(drive::button(&e.env, "cmdEffacer")->text(), QString("Dele&te"));
        QCOMPARE(e.env.findChild<QGroupBox*>("fraMain")->title(), QString("SAISIE DES ENVELOPPES"));
        QCOMPARE(e.env.findChild<QGroupBox*>("fraRequete")->title(), QString("Request"));
        // Liste opens the one trip-sheet list request.
        e.clic("cmdListe");
        // Liste opens frmImprEnveloppe, found through shared; it is deleted before the trip-sheet
        // window is shown again.
        QWidget* requete = e.app.context.shared.find("frmImprEnveloppe");
        QVERIFY(requete && requete->isVisible());
        delete requete;
        drive::show(&e.env);
        e.commencer();
        // The type hint follows the language.
        QCOMPARE(drive::hint(&e.env), QString("Enter the type code (CA, CB or MI)"));
        e.taper("entype", 0, "MI");
        e.aller("endevi", 0);
        QCOMPARE(e.env.findChild<QLabel*>("lblTitreTab_7")->text(), QString("End Od."));
        // The unit hint keeps its French wording in the English window.
        QCOMPARE(drive::hint(&e.env), QString("Entrez l'unité de mesure (M/K)"));
    }
};

QTEST_MAIN(TestFrmEnv)
#include "tst_frmenv.moc"
