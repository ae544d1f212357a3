/*
 * Drives the equipment screen through screendriver against each test engine, pressing buttons and
 * typing into fields by object name while app.desktop records message boxes and beeps. The tests
 * cover the code check on Ajouter and Requete, the company check and its name box, the name
 * following record-set navigation, storing a unit from all three tabs, and the English captions.
 * seed gives every data-driven test the same two companies and three units. init fixes a French
 * Canada locale so that "250000,5" reads as a decimal number.
 */
#include "reference/screens/frmequipt.h"
#include "screendriver.h"
#include "testapp.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The navigation test expects T100, T200, T300 in this order. T300's company XX has no ltcomp row,
// which is what leaves its name empty.
void seed(TestApp& app)
{
    testdb::exec(app.context.database, "INSERT INTO ltcomp (cocomp, conom1) VALUES ('TR', 'TRANSPORT ROY')");
    testdb::exec(app.context.database, "INSERT INTO ltcomp (cocomp, conom1) VALUES ('GL', 'GROUPE LAVAL')");
    testdb::exec(app.context.database, "INSERT INTO equipt (eqcode, eqcomp, eqkmto) VALUES ('T100', 'TR', 1000)");
    testdb::exec(app.context.database, "INSERT INTO equipt (eqcode, eqcomp) VALUES ('T200', 'GL')");
    testdb::exec(app.context.database, "INSERT INTO equipt (eqcode, eqcomp) VALUES ('T300', 'XX')");
}

// Reads the company-name box, which the screen fills from the company code.
QString nomCompagnie(QWidget* screen) { return drive::field(screen, "textNomComp")->text(); }

} // namespace

class TestFrmequipt : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    void codeCheck_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("code");
        // Refusals go to the status hint, which drive::hint reads, not to a box, so every row also
        // expects app.desktop.boxes to stay empty.
        QTest::addColumn<QString>("message"); // in the status bar; none: the code passes
        QTest::addColumn<QString>("kept");    // the code left in the field when refused
        for (const QString& engine : testdb::engines()) {
            const QByteArray engineName = engine.toUtf8();
            const char* e = engineName.constData();
            // Lower-case t100 comes back as T100 in both the message and the field, so the code is
            // upper-cased before the lookup.
            QTest::addRow("%s add, stored", e)
                << engine << "cmdAjouter"
                << "t100" << QString::fromUtf8("L'équipement T100 existe déjà. Veuillez entrer un autre code!")
                << "T100";
            QTest::addRow("%s add, new", e) << engine << "cmdAjouter"
                                            << "T900"
                                            << ""
                                            << "T900";
            // An empty code passes in both modes, so Annuler acts at once.
            QTest::addRow("%s add, empty", e) << engine << "cmdAjouter"
                                              << ""
                                              << ""
                                              << "";
            // An unknown code in a query is refused and emptied (kept is ""), so a second Annuler
            // is then free to return to idle.
            QTest::addRow("%s query, unknown", e)
                << engine << "cmdRequete"
                << "zz" << QString::fromUtf8("L'équipement ZZ n'existe pas. Veuillez entrer un autre code!") << "";
            QTest::addRow("%s query, stored", e) << engine << "cmdRequete"
                                                 << "T200"
                                                 << ""
                                                 << "T200";
            QTest::addRow("%s query, empty", e) << engine << "cmdRequete"
                                                << ""
                                                << ""
                                                << "";
        }
    }
    // The code check runs before any button acts: a refused code keeps the
    // focus and holds back the click, Annuler's included; in a query an
    // unknown code is emptied, after which the user is free to go.
    void codeCheck()
    {
        QFETCH(QString, engine);
        QFETCH(QString, button);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, kept);
        // The profile language is English, yet the expected messages are French, so these texts do
        // not follow the language.
        TestApp app(engine, "E");
        seed(app);
        frmequipt screen(app.context);
        drive::show(&screen);
        // The state is taken after the mode button so that a refusal can be shown to leave it
        // unchanged.
        drive::click(&screen, button);
        const QString state = drive::state(&screen);
        drive::type(&screen, "txteqcode", code);
        QLineEdit* field = drive::field(&screen, "txteqcode");
        // Annuler is the click the check must hold back. When the code passes, it goes straight to
        // idle.
        drive::click(&screen, "cmdAnnuler");
        QVERIFY(app.desktop.boxes.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(drive::state(&screen), drive::kIdle);
            return;
        }
        QCOMPARE(field->text(), kept);
        QCOMPARE(drive::hint(&screen), message);
        QCOMPARE(drive::state(&screen), state);
        QCOMPARE(drive::focus(), field);
        drive::click(&screen, "cmdAnnuler");
        // A stored code left in the field is refused again and keeps the mode. An emptied unknown
        // code no longer blocks the click.
        QCOMPARE(drive::state(&screen), kept.isEmpty() ? drive::kIdle : state); // a stored code is held again
    }

    void companyCheck_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("button");
        for (const QString& engine : testdb::engines())
            for (const char* button : {"cmdAjouter", "cmdRequete"})
                QTest::addRow("%s %s", qPrintable(engine), button) << engine << button;
    }
    // A company that is not stored, none included, shows "Code inconnu !" in
    // the name box and holds the focus, Annuler included; a stored one shows
    // its name.
    void companyCheck()
    {
        QFETCH(QString, engine);
        QFETCH(QString, button);
        TestApp app(engine);
        seed(app);
        frmequipt screen(app.context);
        drive::show(&screen);
        drive::click(&screen, button);
        QLineEdit* company = drive::field(&screen, "txteqcomp");
        // Both an empty code and an unknown one are refused in the same way: the name box shows
        // "Code inconnu !", the field is cleared and the focus stays in it.
        for (const char* code : {"", "zz"}) {
            drive::type(&screen, "txteqcomp", code);
            drive::click(&screen, "cmdAnnuler");
            QCOMPARE(nomCompagnie(&screen), QString("Code inconnu !"));
            QCOMPARE(company->text(), QString());
            QCOMPARE(drive::focus(), company);
            // The refusal keeps the mode the button entered, Editing for Ajouter and Query for
            // Requete.
            QCOMPARE(drive::state(&screen), button == "cmdAjouter" ? drive::kEditing : drive::kQuery);
        }
        // Lower-case tr is typed straight into the focused field. After the next field is typed,
        // the box shows TR's stored name, and no message box appears at any step.
        QTest::keyClicks(company, "tr");
        drive::type(&screen, "txteqgrou", "Q");
        QCOMPARE(nomCompagnie(&screen), QString("TRANSPORT ROY"));
        QVERIFY(app.desktop.boxes.isEmpty());
    }

    void nameFollowsTheRecordSet_data() { testdb::addEngineRows(); }
    // The company's name follows every move of the record set, and stays empty
    // for a company that is not stored.
    void nameFollowsTheRecordSet()
    {
        QFETCH(QString, engine);
        TestApp app(engine);
        seed(app);
        frmequipt screen(app.context);
        drive::show(&screen);
        // A query with no criteria browses from the first unit, T100.
        drive::query(&screen);
        QCOMPARE(drive::state(&screen), drive::kBrowsing);
        QCOMPARE(nomCompagnie(&screen), QString("TRANSPORT ROY"));
        const auto move = [&](const char* arrow) {
            QTest::mouseClick(screen.findChild<QToolButton*>(arrow), Qt::LeftButton);
            return drive::field(&screen, "txteqcode")->text() + " " + nomCompagnie(&screen);
        };
        QCOMPARE(move("rsSuivant"), QString("T200 GROUPE LAVAL"));
        // T300's company XX is not stored, so its name is empty and the joined text ends in a
        // space.
        QCOMPARE(move("rsDernier"), QString("T300 "));
        QCOMPARE(move("rsPrecedent"), QString("T200 GROUPE LAVAL"));
        QCOMPARE(move("rsPremier"), QString("T100 TRANSPORT ROY"));
        // Effacer deletes T100, the current record after rsPremier, and the set shows T200 with
        // its company name.
        drive::click(&screen, "cmdEffacer");
        QCOMPARE(drive::field(&screen, "txteqcode")->text() + " " + nomCompagnie(&screen),
                 QString("T200 GROUPE LAVAL"));
        // Annuler from Browsing empties the name box and disables it.
        drive::click(&screen, "cmdAnnuler");
        QCOMPARE(nomCompagnie(&screen), QString());
        QVERIFY(!drive::field(&screen, "textNomComp")->isEnabled());
    }

    void addAndModify_data() { testdb::addEngineRows(); }
    // A unit is stored from the three tabs, the odometer as a number and
    // everything upper-cased; the navigator's frame is off during Modifier
    // only, and an odometer that is no number is refused by Confirmer.
    void addAndModify()
    {
        QFETCH(QString, engine);
        TestApp app(engine);
        seed(app);
        frmequipt screen(app.context);
        drive::show(&screen);
        auto* requete = screen.findChild<QGroupBox*>("fraRequete");
        auto* tabs = screen.findChild<QTabWidget*>("SSTab1");
        drive::click(&screen, "cmdAjouter");
        QCOMPARE(drive::focus(), drive::field(&screen, "txteqcode"));
        QCOMPARE(drive::hint(&screen), QString::fromUtf8("Entrez le code de l'équipement"));
        // The navigator "rs" is disabled while adding.
        QVERIFY(!screen.findChild<QWidget*>("rs")->isEnabled());
        drive::type(&screen, "txteqcode", "t400");
        drive::type(&screen, "txteqcomp", "gl");
        tabs->setCurrentIndex(1);
        // Under the French Canada locale the comma is the decimal separator, so the text is stored
        // as 250000.5.
        drive::type(&screen, "txteqkmto", "250000,5");
        // Lower-case m and kenworth are stored upper-cased, which gives GLMKENWORTH when joined
        // with the company code.
        drive::type(&screen, "txteqodom", "m");
        tabs->setCurrentIndex(2);
        drive::type(&screen, "txteqmarq", "kenworth");
        drive::click(&screen, "cmdConfirmer");
        QCOMPARE(drive::state(&screen), drive::kIdle);
        QCOMPARE(
            testdb::scalar(app.context.database, "SELECT eqcomp || eqodom || eqmarq FROM equipt WHERE eqcode = 'T400'")
                .toString(),
            QString("GLMKENWORTH"));
        QCOMPARE(testdb::scalar(app.context.database, "SELECT eqkmto FROM equipt WHERE eqcode = 'T400'").toDouble(),
                 250000.5);

        drive::query(&screen, "txteqcode", "T100");
        QVERIFY(requete->isEnabled());
        drive::click(&screen, "cmdModifier");
        // The query frame is on while browsing and off during Modifier. It stays off after the
        // refused Confirmer and comes back with Annuler.
        QVERIFY(!requete->isEnabled());
        tabs->setCurrentIndex(1);
        drive::type(&screen, "txteqodom", "k");
        drive::type(&screen, "txteqkmto", "abc");
        drive::click(&screen, "cmdConfirmer");
        // The bad odometer is reported upper-cased as ABC with error number 13, and the screen
        // stays in Editing.
        QCOMPARE(app.desktop.texts(), QStringList{"Confirmer erreur #: 13  Type incompatible : ABC"});
        QCOMPARE(drive::state(&screen), drive::kEditing);
        QVERIFY(!requete->isEnabled());
        drive::click(&screen, "cmdAnnuler");
        QCOMPARE(drive::state(&screen), drive::kBrowsing);
        QVERIFY(requete->isEnabled());
        // Annuler puts back T100's stored odometer of 1000.
        QCOMPARE(drive::field(&screen, "txteqkmto")->text(), QString("1000"));
    }

    // The screen is never shown here: captions, title and limits are read straight after
    // construction. Labels are compared verbatim, trailing spaces and spelling included, and the
    // maintenance tab caption stays ENTRETIEN in English.
    void english()
    {
        TestApp app("sqlite", "E");
        frmequipt screen(app.context);
        QCOMPARE(screen.windowTitle(), QString("Trucks management"));
        const QList<std::pair<const char*, const char*>> labels = {
            {"lbleqcode", "Equipement code:"}, {"lbleqcomp", "C/S"},  {"lbleqcate", "Category"},
            {"lbleqlitr", "Live fuel use(1)"}, {"lbleqmarq", "Marq"}, {"lbleqlice", "Plaque"},
            {"lbleqgrou", "Group "},           {"lbleqcaas", "Type "}};
        for (const auto& [name, text] : labels)
            QCOMPARE(screen.findChild<QLabel*>(name)->text(), QString(text));
        QCOMPARE(screen.findChild<QTabWidget*>("SSTab1")->tabText(1), QString("ENTRETIEN"));
        QCOMPARE(screen.findChild<QGroupBox*>("fraRequete")->title(), QString("Request"));
        QCOMPARE(drive::field(&screen, "textNomComp")->maxLength(), 25);
    }
};

QTEST_MAIN(TestFrmequipt)
#include "tst_frmequipt.moc"
