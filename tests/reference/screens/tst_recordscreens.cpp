// The behaviour every record screen shares, driven through the real screens.
#include "reference/screens/frmltcomp.h"
#include "reference/screens/frmltetat.h"
#include "reference/screens/frmltfuty.h"
#include "screendriver.h"
#include "testapp.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// Any kind other than "etat" or "comp" gives the frmltfuty screen. The unique_ptr owns the screen
// and deletes it when the test function returns.
std::unique_ptr<QWidget> ouvrir(const QString& kind, AppContext& context)
{
    if (kind == "etat")
        return std::make_unique<frmltetat>(context);
    if (kind == "comp")
        return std::make_unique<frmltcomp>(context);
    return std::make_unique<frmltfuty>(context);
}

// Clicks a navigator arrow found by its object name anywhere under the screen.
void navigate(QWidget* screen, const char* arrow)
{
    QTest::mouseClick(screen->findChild<QToolButton*>(arrow), Qt::LeftButton);
}

// States of the button table, as drive::state writes them.

} // namespace

class TestRecordScreens : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so every test starts in French Canadian; queryByForm then
    // overrides the locale per row.
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    // Every engine is crossed with the three screen kinds.
    void buttonTable_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("kind");
        for (const QString& engine : testdb::engines())
            for (const char* kind : {"etat", "comp", "futy"})
                QTest::addRow("%s %s", qPrintable(engine), kind) << engine << QString(kind);
    }
    // Every state, reached by the buttons; Liste is offered on the states
    // screen only.
    void buttonTable()
    {
        QFETCH(QString, engine);
        QFETCH(QString, kind);
        TestApp app(engine);
        // Gives the company and futy screens one row each, so that Lancer has something to find;
        // the states table already has rows.
        testdb::exec(app.context.database, "INSERT INTO ltcomp (cocomp, coprov) VALUES ('TR', 'QC')");
        testdb::exec(app.context.database, "INSERT INTO ltfuty (tycomp, tycode) VALUES ('TR', 'CA')");
        auto screen = ouvrir(kind, app.context);
        drive::show(screen.get());
        // Only the states screen offers Liste, so its idle state differs from the other two.
        const QString idle = kind == "etat" ? drive::kIdle : drive::kIdleSansListe;
        const auto navigator = [&] { return screen->findChild<QWidget*>("rs")->isEnabled(); };
        QCOMPARE(drive::state(screen.get()), idle);
        QVERIFY(navigator());

        drive::click(screen.get(), "cmdAjouter");
        QCOMPARE(drive::state(screen.get()), drive::kEditing);
        drive::click(screen.get(), "cmdAnnuler");
        QCOMPARE(drive::state(screen.get()), idle);
        // After an add is cancelled, the navigator is left disabled, unlike at the first showing.
        QVERIFY(!navigator());

        drive::click(screen.get(), "cmdRequete");
        QCOMPARE(drive::state(screen.get()), drive::kQuery);
        // Lancer with empty criteria finds rows and moves to Browsing.
        drive::click(screen.get(), "cmdLancer");
        QCOMPARE(drive::state(screen.get()), drive::kBrowsing);
        QVERIFY(navigator());
        drive::click(screen.get(), "cmdModifier");
        QCOMPARE(drive::state(screen.get()), drive::kEditing);
        drive::click(screen.get(), "cmdAnnuler");
        QCOMPARE(drive::state(screen.get()), drive::kBrowsing);
        // A second Annuler leaves Browsing for idle and clears the fields.
        drive::click(screen.get(), "cmdAnnuler");
        QCOMPARE(drive::state(screen.get()), idle);
        QVERIFY(drive::field(screen.get(), screen->findChildren<QLineEdit*>().first()->objectName())->text().isEmpty());
        QVERIFY(app.desktop.boxes.isEmpty());
    }

    // Each case gives the field to fill, the criterion, the code shown afterwards, the expected
    // box and the resulting state. Every case runs on every engine.
    void queryByForm_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("shownCode"); // the code shown after Lancer
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("state");
        const struct {
            const char* name;
            const char* locale;
            const char* field;
            const char* criterion;
            const char* shown;
            const char* box;
            const QString& state;
        } cases[] = {
            {"no criterion: every row", "fr_CA", "", "", "AB", "", drive::kBrowsing},
            {"no match", "fr_CA", "txtetcode", "ZZ", "ZZ", "Aucun enregistrement trouve", drive::kQuery},
            {"apostrophe", "fr_CA", "txtetnome", "L'ILE", "XI", "", drive::kBrowsing},
            {"exact text", "fr_CA", "txtetnome", "QUEBEC", "QC", "", drive::kBrowsing},
            {"part of a text", "fr_CA", "txtetnome", "QUEB", "", "Aucun enregistrement trouve", drive::kQuery},
            {"number, French", "fr_CA", "txtettxfc", "0,202", "QC", "", drive::kBrowsing},
            {"number, English", "en_CA", "txtettxfc", "0.202", "QC", "", drive::kBrowsing},
            {"number with a point, French", "fr_CA", "txtettxfc", "0.202", "QC", "", drive::kBrowsing},
            {"number with a comma, English", "en_CA", "txtettxfc", "0,202", "QC", "", drive::kBrowsing},
            {"not a number", "en_CA", "txtettxfc", "abc", "", "Lancer erreur #: 13  Type incompatible : abc",
             drive::kQuery},
        };
        for (const QString& engine : testdb::engines())
            for (const auto& c : cases)
                QTest::addRow("%s %s", qPrintable(engine), c.name)
                    << engine << c.locale << c.field << c.criterion << c.shown << c.box << c.state;
    }
    void queryByForm()
    {
        QFETCH(QString, engine);
        QFETCH(QString, locale);
        QFETCH(QString, field);
        QFETCH(QString, criterion);
        QFETCH(QString, shownCode);
        QFETCH(QString, box);
        QFETCH(QString, state);
        // Replaces the locale that init() set, so the number cases can parse in English.
        QLocale::setDefault(QLocale(locale));
        TestApp app(engine);
        // Gives QC the rate the number cases look for, and adds a row whose name holds an
        // apostrophe.
        testdb::exec(app.context.database, "UPDATE ltetat SET ettxfc = ? WHERE etcode = 'QC'", {0.202});
        testdb::exec(app.context.database, "INSERT INTO ltetat (etcode, etnome, etpays) VALUES ('XI', ?, 'C')",
                     {"L'ILE"});
        frmltetat screen(app.context);
        drive::show(&screen);
        drive::query(&screen, field, criterion);
        // Either no box at all or exactly the expected one.
        QCOMPARE(app.desktop.texts(), box.isEmpty() ? QStringList() : QStringList{box});
        if (!box.isEmpty())
            QCOMPARE(app.desktop.boxes[0].title, QString("TorvaTaxes"));
        QCOMPARE(drive::state(&screen), state);
        QCOMPARE(drive::field(&screen, "txtetcode")->text(), shownCode);
        // When the query fails and stays in Query, the typed criterion is still in its field; "no
        // match" therefore shows ZZ in the code field.
        if (!field.isEmpty() && state == drive::kQuery)
            QCOMPARE(drive::field(&screen, field)->text(), criterion); // the criteria stay
    }

    void effacer_data() { testdb::addEngineRows(); }
    // Effacer on the last row shows the new last row; on the only row it
    // leaves an empty result, on which Effacer and Modifier act on nothing.
    void effacer()
    {
        // Queries by country C; the last row is SK, and after its deletion QC becomes the last
        // while AB stays first.
        QFETCH(QString, engine);
        TestApp app(engine);
        frmltetat screen(app.context);
        drive::show(&screen);
        drive::query(&screen, "txtetpays", "C");
        navigate(&screen, "rsDernier");
        QCOMPARE(drive::field(&screen, "txtetcode")->text(), QString("SK"));
        drive::click(&screen, "cmdEffacer");
        QCOMPARE(drive::field(&screen, "txtetcode")->text(), QString("QC"));
        QCOMPARE(drive::state(&screen), drive::kBrowsing);
        QCOMPARE(testdb::scalar(app.context.database, "SELECT COUNT(*) FROM ltetat WHERE etcode = 'SK'").toInt(), 0);
        navigate(&screen, "rsPremier");
        QCOMPARE(drive::field(&screen, "txtetcode")->text(), QString("AB"));

        // Queries QC alone. Deleting it leaves an empty result that stays in Browsing with blank
        // fields.
        drive::click(&screen, "cmdAnnuler");
        drive::query(&screen, "txtetcode", "QC");
        drive::click(&screen, "cmdEffacer");
        QCOMPARE(drive::field(&screen, "txtetcode")->text(), QString());
        QCOMPARE(drive::field(&screen, "txtetnome")->text(), QString());
        QCOMPARE(drive::state(&screen), drive::kBrowsing);
        QCOMPARE(testdb::scalar(app.context.database, "SELECT COUNT(*) FROM ltetat WHERE etcode = 'QC'").toInt(), 0);
        const int rows = testdb::scalar(app.context.database, "SELECT COUNT(*) FROM ltetat").toInt();
        // With no current row, Effacer and Modifier each show an error box with number 3021 and
        // leave the row count unchanged.
        drive::click(&screen, "cmdEffacer");
        drive::click(&screen, "cmdModifier");
        QCOMPARE(app.desktop.texts(), (QStringList{"Delete error #: 3021  Aucun enregistrement courant.",
                                                   "Update erreur #: 3021  Aucun enregistrement courant."}));
        QCOMPARE(drive::state(&screen), drive::kBrowsing);
        QCOMPARE(testdb::scalar(app.context.database, "SELECT COUNT(*) FROM ltetat").toInt(), rows);
    }

    void modifierAnnuler_data() { testdb::addEngineRows(); }
    void modifierAnnuler()
    {
        QFETCH(QString, engine);
        TestApp app(engine);
        frmltetat screen(app.context);
        drive::show(&screen);
        drive::query(&screen, "txtetcode", "QC");
        drive::click(&screen, "cmdModifier");
        drive::type(&screen, "txtetnome", "AUTRE");
        drive::type(&screen, "txtettxfc", "9");
        // Annuler brings back the stored row: the name returns to QUEBEC and the rate field
        // becomes empty again.
        drive::click(&screen, "cmdAnnuler");
        QCOMPARE(drive::state(&screen), drive::kBrowsing);
        QCOMPARE(drive::field(&screen, "txtetnome")->text(), QString("QUEBEC"));
        QCOMPARE(drive::field(&screen, "txtettxfc")->text(), QString());
        QCOMPARE(testdb::scalar(app.context.database, "SELECT etnome FROM ltetat WHERE etcode = 'QC'").toString(),
                 QString("QUEBEC"));

        // The same edit confirmed is stored, the rate read in the user's locale.
        drive::click(&screen, "cmdModifier");
        drive::type(&screen, "txtetnome", "QUEBEC2");
        // A comma decimal, read in the French Canadian locale set by init(), is stored as 0.25.
        drive::type(&screen, "txtettxfc", "0,25");
        drive::click(&screen, "cmdConfirmer");
        // A confirmed edit returns to idle, not to Browsing.
        QCOMPARE(drive::state(&screen), drive::kIdle);
        QCOMPARE(testdb::scalar(app.context.database, "SELECT etnome FROM ltetat WHERE etcode = 'QC'").toString(),
                 QString("QUEBEC2"));
        QCOMPARE(testdb::scalar(app.context.database, "SELECT ettxfc FROM ltetat WHERE etcode = 'QC'").toDouble(),
                 0.25);
        QVERIFY(app.desktop.boxes.isEmpty());
    }

    void ajoutAnnuler_data() { testdb::addEngineRows(); }
    void ajoutAnnuler()
    {
        QFETCH(QString, engine);
        TestApp app(engine);
        const int rows = testdb::scalar(app.context.database, "SELECT COUNT(*) FROM ltetat").toInt();
        frmltetat screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdAjouter");
        drive::type(&screen, "txtetcode", "ZZ");
        drive::type(&screen, "txtetnome", "NOWHERE");
        // Annuler on an add writes no row, empties every line edit and resets the shared mode to
        // None.
        drive::click(&screen, "cmdAnnuler");
        QCOMPARE(drive::state(&screen), drive::kIdle);
        QCOMPARE(testdb::scalar(app.context.database, "SELECT COUNT(*) FROM ltetat").toInt(), rows);
        for (QLineEdit* edit : screen.findChildren<QLineEdit*>())
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        QCOMPARE(app.context.state.ModeSaisie, EditMode::None);
    }

    void refusedWriteStaysInEditing_data() { testdb::addEngineRows(); }
    // A write the database refuses shows the Confirmer error box and leaves
    // the row in Editing; here another screen stored the same code meanwhile.
    void refusedWriteStaysInEditing()
    {
        QFETCH(QString, engine);
        TestApp app(engine);
        frmltetat first(app.context);
        drive::show(&first);
        drive::click(&first, "cmdAjouter");
        drive::type(&first, "txtetcode", "ZZ");
        drive::type(&first, "txtetnome", "PREMIER");
        drive::type(&first, "txtetpays", "u");
        // Another writer stores ZZ between the typing and Confirmer, so the insert clashes with
        // it.
        testdb::exec(app.context.database, "INSERT INTO ltetat (etcode, etnome) VALUES ('ZZ', 'AUTRE')");
        drive::click(&first, "cmdConfirmer");
        QCOMPARE(app.desktop.boxes.size(), 1);
        // Only the prefix is checked, because the rest of the text comes from the engine.
        QVERIFY2(app.desktop.boxes[0].text.startsWith("Confirmer erreur #: "), qPrintable(app.desktop.boxes[0].text));
        QCOMPARE(drive::state(&first), drive::kEditing);
        QCOMPARE(drive::field(&first, "txtetnome")->text(), QString("PREMIER"));
        // Annuler after the refused write leaves the other writer's row untouched.
        drive::click(&first, "cmdAnnuler");
        QCOMPARE(testdb::scalar(app.context.database, "SELECT etnome FROM ltetat WHERE etcode = 'ZZ'").toString(),
                 QString("AUTRE"));
    }

    // Columns hold the screen kind, the profile language, the nine button captions in order and
    // the query frame's title.
    void captions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("request");
        const QStringList french = {"&Ajout",    "&Requete",   "L&iste",   "&Lancer", "&Effacer",
                                    "&Modifier", "C&onfirmer", "A&nnuler", "&Quitter"};
        const QStringList english = {"&Add",    "Que&rry", "L&ist",   "&Start", "Dele&te",
                                     "&Modify", "A&ccept", "Ca&ncel", "&Quit"};
        for (const char* kind : {"etat", "comp", "futy"}) {
            QTest::addRow("%s F", kind) << kind << "F" << french << "Requete";
            QTest::addRow("%s e", kind) << kind << "e" << english << "Request";
            // "e" gives English, while "F" and the unknown "X" give French.
            QTest::addRow("%s other", kind) << kind << "X" << french << "Requete";
        }
    }
    void captions()
    {
        QFETCH(QString, kind);
        QFETCH(QString, language);
        QFETCH(QStringList, captions);
        QFETCH(QString, request);
        // Captions do not depend on the engine, so only sqlite is used.
        TestApp app("sqlite", language);
        auto screen = ouvrir(kind, app.context);
        QStringList shown;
        for (const char* name : {"cmdAjouter", "cmdRequete", "cmdListe", "cmdLancer", "cmdEffacer", "cmdModifier",
                                 "cmdConfirmer", "cmdAnnuler", "cmdQuitter"})
            shown << drive::button(screen.get(), name)->text();
        QCOMPARE(shown, captions);
        QCOMPARE(screen->findChild<QGroupBox*>("fraRequete")->title(), request);
        // The navigator's caption is Data1 in every language.
        QCOMPARE(screen->findChild<QWidget*>("rs")->findChild<QLabel*>("rsCaption")->text(), QString("Data1"));
        // A navigator wide enough keeps its caption between its arrows.
        drive::show(screen.get());
        const QWidget* rs = screen->findChild<QWidget*>("rs");
        // Compared only after showing, once the layout has placed the navigator's children.
        QVERIFY(rs->findChild<QLabel*>("rsCaption")->x() > rs->findChild<QToolButton*>("rsPrecedent")->x());
    }

    void separateModes_data() { testdb::addEngineRows(); }
    // Each screen acts on the mode its own last button set, whatever another
    // open screen set meanwhile.
    void separateModes()
    {
        // Both screens share one context, so ModeSaisie holds the mode set by the last button
        // clicked on either screen.
        QFETCH(QString, engine);
        TestApp app(engine);
        const int rows = testdb::scalar(app.context.database, "SELECT COUNT(*) FROM ltetat").toInt();
        frmltetat adding(app.context);
        frmltetat querying(app.context);
        drive::show(&adding);
        drive::click(&adding, "cmdAjouter");
        drive::show(&querying);
        drive::click(&querying, "cmdRequete");
        QCOMPARE(app.context.state.ModeSaisie, EditMode::Query);

        // The duplicate check runs on the adding screen only.
        drive::type(&querying, "txtetcode", "QC");
        // Moving on to the name field runs the code check; on the query screen it shows no box.
        drive::type(&querying, "txtetnome", "");
        QVERIFY(app.desktop.boxes.isEmpty());
        drive::show(&adding);
        drive::type(&adding, "txtetcode", "QC");
        drive::type(&adding, "txtetnome", "X");
        // QC already exists, so the adding screen refuses it, even though the shared mode says
        // Query.
        QCOMPARE(app.desktop.texts(),
                 QStringList{QString::fromUtf8("L'état QC existe déjà. Veuillez entrer un autre code!")});

        // Annuler drops the add and the query screen is still in Query.
        drive::click(&adding, "cmdAnnuler"); // the empty code passes; Annuler goes through
        QCOMPARE(drive::state(&adding), drive::kIdle);
        QCOMPARE(testdb::scalar(app.context.database, "SELECT COUNT(*) FROM ltetat").toInt(), rows);
        drive::show(&querying);
        // The query screen keeps its own Query state after the other screen's Annuler.
        QCOMPARE(drive::state(&querying), drive::kQuery);
        drive::click(&querying, "cmdLancer");
        // Lancer on the code criterion QC finds that one row.
        QCOMPARE(drive::field(&querying, "txtetcode")->text(), QString("QC"));
        drive::click(&querying, "cmdAnnuler");
        QCOMPARE(drive::state(&querying), drive::kIdle);
    }
};

QTEST_MAIN(TestRecordScreens)
#include "tst_recordscreens.moc"
