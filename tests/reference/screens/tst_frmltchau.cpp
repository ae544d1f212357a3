/*
 * Drives the driver screen through screendriver on each test engine. The tests check what
 * Confirmer does with a missing, zero, non-whole or duplicate number during an add, that the
 * duplicate check blocks Annuler and Tab while Modifier leaves duplicates to the database, that
 * Confirmer and Annuler bring the notebook back to its first tab and turn the query frame back on,
 * and the English captions. count wraps a single-value COUNT query against the test database.
 */
#include "reference/screens/frmltchau.h"
#include "screendriver.h"
#include "testapp.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace {

int count(TestApp& app, const QString& sql) { return testdb::scalar(app.context.database, sql).toInt(); }

} // namespace

class TestFrmltchau : public QObject {
    Q_OBJECT
private slots:
    void confirmerNumber_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("number");
        // Warning boxes are written as title|text. Error boxes, whose text starts with
        // "Confirmer", are written as their text alone.
        QTest::addColumn<QString>("box"); // title | text, or the error box's text
        QTest::addColumn<int>("stored");  // the number stored; -1 for none
        const QString francais = QString::fromUtf8("Erreure d'ajout|Veuillez entrer un code chauffeur");
        for (const QString& engine : testdb::engines()) {
            const QByteArray engineName = engine.toUtf8();
            const char* e = engineName.constData();
            QTest::addRow("%s none, F", e) << engine << "F"
                                           << "" << francais << -1;
            // Lower-case "e" still gives the English box.
            QTest::addRow("%s 0, e", e) << engine << "e"
                                        << "0"
                                        << "Adding error|Enter a driver code please" << -1;
            // An unknown language shows no box at all, yet the add is still refused and nothing is
            // stored.
            QTest::addRow("%s 0, other language", e) << engine << "X"
                                                     << "0"
                                                     << "" << -1;
            // "00" counts as a number and is stored as 0, while "0" is refused, so the zero check
            // looks at the text as typed.
            QTest::addRow("%s 00", e) << engine << "F"
                                      << "00"
                                      << "" << 0;
            QTest::addRow("%s 7", e) << engine << "F"
                                     << "7"
                                     << "" << 7;
            // The non-whole number is quoted as typed, and "abc" stays lower-case in the message.
            QTest::addRow("%s not whole", e) << engine << "F"
                                             << "1,5"
                                             << "Confirmer erreur #: 13  Type incompatible : 1,5" << -1;
            QTest::addRow("%s not a number", e) << engine << "F"
                                                << "abc"
                                                << "Confirmer erreur #: 13  Type incompatible : abc" << -1;
        }
    }
    // Confirmer of an add without a number ("" or "0") saves nothing, with its
    // box in the profile's language, and keeps everything typed (other pages
    // too) with the focus in the number, so that adding the number saves it
    // all; "00" is a number. A number that is not whole passes the duplicate
    // check and is refused by the save, which leaves the row in Editing too.
    void confirmerNumber()
    {
        QFETCH(QString, engine);
        QFETCH(QString, language);
        QFETCH(QString, number);
        QFETCH(QString, box);
        QFETCH(int, stored);
        // The locale is set before the app is built, so "1,5" reads with a comma decimal
        // separator.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
        TestApp app(engine, language);
        frmltchau screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdAjouter");
        drive::type(&screen, "txtchnume", number);
        drive::type(&screen, "txtchnomc", "tremblay");
        screen.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(2);
        drive::type(&screen, "txtchbene", "Jean Tremblay");
        drive::click(&screen, "cmdConfirmer");
        QStringList shown;
        // Folds every recorded box into one string each, so the row's single expected text also
        // proves that only one box appeared.
        for (const FakeDesktop::Box& b : app.desktop.boxes)
            shown << (b.text.startsWith("Confirmer") ? b.text : b.title + "|" + b.text);
        QCOMPARE(shown, box.isEmpty() ? QStringList() : QStringList{box});
        if (!box.isEmpty() && !box.startsWith("Confirmer"))
            QCOMPARE(app.desktop.boxes[0].icon, QMessageBox::Warning);
        const bool refused = stored < 0;
        QCOMPARE(drive::state(&screen), refused ? drive::kEditing : drive::kIdle);
        // After a save the screen is idle with its fields cleared. After a refusal what was typed
        // stays, the third tab's field included.
        QCOMPARE(drive::field(&screen, "txtchnomc")->text(), refused ? QString("tremblay") : QString());
        QCOMPARE(drive::field(&screen, "txtchbene")->text(), refused ? QString("Jean Tremblay") : QString());
        QCOMPARE(count(app, "SELECT COUNT(*) FROM ltchau"), refused ? 0 : 1);
        // The unknown-language row, whose box is "", also takes this path. With the focus in the
        // visible number field, typing 12 and confirming again saves the whole row.
        if (refused && !box.startsWith("Confirmer")) {
            QCOMPARE(drive::focus(), drive::field(&screen, "txtchnume"));
            QVERIFY(drive::field(&screen, "txtchnume")->isVisible());
            QTest::keyClicks(drive::focus(), "12");
            drive::click(&screen, "cmdConfirmer");
            QCOMPARE(drive::state(&screen), drive::kIdle);
            QCOMPARE(count(app, "SELECT COUNT(*) FROM ltchau WHERE chnume = 12 AND chnomc = 'tremblay' AND "
                                "chbene = 'Jean Tremblay'"),
                     1);
            return;
        }
        if (stored >= 0)
            QCOMPARE(count(app, "SELECT COUNT(*) FROM ltchau WHERE chnomc = 'tremblay' AND chnume = " +
                                    QString::number(stored)),
                     1);
        // The query frame comes back on only when the add was saved.
        QCOMPARE(screen.findChild<QGroupBox*>("fraRequete")->isEnabled(), !refused);
    }

    void duplicateNumber_data() { testdb::addEngineRows(); }
    // A stored number, however written, is refused during an add with a beep
    // and a French box whatever the language, and holds back Annuler too.
    // After Modifier no check runs: the database refuses the duplicate.
    void duplicateNumber()
    {
        QFETCH(QString, engine);
        TestApp app(engine, "E");
        testdb::exec(app.context.database, "INSERT INTO ltchau (chnume, chnomc) VALUES (12, 'Roy')");
        testdb::exec(app.context.database, "INSERT INTO ltchau (chnume, chnomc) VALUES (13, 'Gagnon')");
        frmltchau screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdAjouter");
        QLineEdit* number = drive::field(&screen, "txtchnume");
        // "012" is refused as a duplicate of 12, so numbers are compared by value.
        drive::type(&screen, "txtchnume", "012");
        drive::click(&screen, "cmdAnnuler");
        // One beep and one French warning box appear although the profile is English.
        QCOMPARE(app.desktop.beeps, 1);
        QCOMPARE(app.desktop.boxes.size(), 1);
        QCOMPARE(app.desktop.boxes[0].text, QString::fromUtf8("Le numéro chauffeur existe déjà"));
        QCOMPARE(app.desktop.boxes[0].title, QString("Erreure d'ajout"));
        QCOMPARE(app.desktop.boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(drive::focus(), number);
        QCOMPARE(drive::state(&screen), drive::kEditing);
        // Leaving by Tab beeps again and keeps the focus. The box count of 2 after 14 passes shows
        // that the refusals produced those boxes.
        QTest::keyClick(number, Qt::Key_Tab);
        QCOMPARE(app.desktop.beeps, 2);
        QCOMPARE(drive::focus(), number);

        drive::type(&screen, "txtchnume", "14");
        drive::click(&screen, "cmdAnnuler");
        QCOMPARE(drive::state(&screen), drive::kIdle);
        QCOMPARE(app.desktop.boxes.size(), 2);

        // Clears the recorded boxes and beeps so that the Modifier step is counted on its own.
        app.desktop.clear();
        drive::query(&screen, "txtchnume", "13");
        drive::click(&screen, "cmdModifier");
        drive::type(&screen, "txtchnume", "12");
        // Under Modifier there is no beep and no warning. The database's error box appears, the
        // screen stays in Editing and 12 still matches a single row.
        drive::click(&screen, "cmdConfirmer");
        QCOMPARE(app.desktop.beeps, 0);
        QCOMPARE(app.desktop.boxes.size(), 1);
        QVERIFY2(app.desktop.boxes[0].text.startsWith("Confirmer erreur #: "), qPrintable(app.desktop.boxes[0].text));
        QCOMPARE(drive::state(&screen), drive::kEditing);
        QCOMPARE(count(app, "SELECT COUNT(*) FROM ltchau WHERE chnume = 12"), 1);
    }

    void firstTabAgain_data() { testdb::addEngineRows(); }
    // Confirmer and Annuler bring the notebook back to its first tab, and the
    // navigator's frame, off from Ajout or Modifier, back on. Text is stored
    // as typed.
    void firstTabAgain()
    {
        QFETCH(QString, engine);
        TestApp app(engine);
        frmltchau screen(app.context);
        drive::show(&screen);
        auto* tabs = screen.findChild<QTabWidget*>("SSTab1");
        auto* requete = screen.findChild<QGroupBox*>("fraRequete");
        drive::click(&screen, "cmdAjouter");
        QVERIFY(!requete->isEnabled());
        drive::type(&screen, "txtchnume", "5");
        tabs->setCurrentIndex(2);
        drive::type(&screen, "txtchbene", "Jean Roy");
        tabs->setCurrentIndex(3);
        drive::type(&screen, "txtchpays", "c");
        drive::click(&screen, "cmdConfirmer");
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(requete->isEnabled());
        // Lower-case "c" is stored unchanged, unlike the upper-casing of the equipment screen.
        QCOMPARE(
            testdb::scalar(app.context.database, "SELECT chbene || chpays FROM ltchau WHERE chnume = 5").toString(),
            QString("Jean Royc"));

        drive::query(&screen);
        drive::click(&screen, "cmdModifier");
        QVERIFY(!requete->isEnabled());
        tabs->setCurrentIndex(1);
        drive::click(&screen, "cmdAnnuler");
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(requete->isEnabled());
        tabs->setCurrentIndex(3);
        // Annuler from Browsing also returns to the first tab and shows no box.
        drive::click(&screen, "cmdAnnuler"); // from Browsing
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(app.desktop.boxes.isEmpty());
    }

    // Captions and hints are compared verbatim, spelling included. lblchnomc must not exist, and
    // the Modifier tooltip stays French.
    void english()
    {
        TestApp app("sqlite", "E");
        frmltchau screen(app.context);
        drive::show(&screen);
        QCOMPARE(screen.windowTitle(), QString("Drivers management"));
        auto* tabs = screen.findChild<QTabWidget*>("SSTab1");
        QCOMPARE(tabs->currentIndex(), 0);
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        QCOMPARE(captions, (QStringList{"Info Driver", "Pay", "Trip sheet", "Verification"}));
        QCOMPARE(screen.findChild<QLabel*>("lblchlang")->text(), QString("Langauge:"));
        QCOMPARE(screen.findChild<QLabel*>("lblchmtfi")->text(), QString("Amount:"));
        QVERIFY(!screen.findChild<QLabel*>("lblchnomc"));
        QCOMPARE(drive::button(&screen, "cmdModifier")->toolTip(), QString("Modifier un chauffeur"));
        drive::click(&screen, "cmdRequete");
        // Typing into the emergency-contact phone field during Requete is what puts its English
        // hint in the status bar.
        drive::type(&screen, "txtchcote", "");
        QCOMPARE(drive::hint(&screen), QString("Enterth phone number of the emrgency contact"));
    }
};

QTEST_MAIN(TestFrmltchau)
#include "tst_frmltchau.moc"
