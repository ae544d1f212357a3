#include "reference/screens/frmequipt.h"
#include "reference/screens/frmltetat.h"
#include "screendriver.h"
#include "shell/frmgo2.h"
#include "testapp.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

// What keeps a clerk's work on the record screens: writes that do not
// overwrite another workstation's, the close question, the page of the focus,
// the screen's own access keys and the text of a refused code.
class TestEditSafety : public QObject {
    Q_OBJECT

    static QString stateName(const TestApp& app, const QString& code)
    {
        return testdb::scalar(app.context.database, "SELECT etnome FROM ltetat WHERE etcode = ?", {code}).toString();
    }

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    void conflicts_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("elsewhere"); // done by the other workstation on Quebec
        QTest::addColumn<QString>("button");    // then pressed here
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored"); // Quebec's name afterwards, empty when gone
        const QString changed = QString::fromUtf8(
            "Un autre poste a modifié cet enregistrement depuis que vous l'avez lu. Rien n'a été enregistré et "
            "votre saisie est conservée : Annuler montre l'enregistrement tel qu'il est maintenant, Confirmer de "
            "nouveau le remplace par votre saisie.");
        for (const QString& engine : testdb::engines()) {
            const QByteArray e = engine.toUtf8();
            QTest::addRow("%s changed", e.constData()) << engine << "F"
                                                       << "UPDATE ltetat SET etnome = 'AUTRE' WHERE etcode = 'QC'"
                                                       << "cmdConfirmer" << changed << "AUTRE";
            QTest::addRow("%s deleted", e.constData())
                << engine << "E"
                << "DELETE FROM ltetat WHERE etcode = 'QC'"
                << "cmdConfirmer"
                << "Another workstation deleted this record since you read it. Nothing was saved and what you typed "
                   "is kept."
                << "";
            QTest::addRow("%s changed, then Effacer", e.constData())
                << engine << "F"
                << "UPDATE ltetat SET etnome = 'AUTRE' WHERE etcode = 'QC'"
                << "cmdEffacer"
                << QString::fromUtf8("Un autre poste a modifié cet enregistrement depuis que vous l'avez lu. Il n'a "
                                     "pas été effacé; il est montré tel qu'il est maintenant.")
                << "AUTRE";
        }
    }
    // Two workstations on one state: a write over a row changed or deleted on
    // the other one since it was read stores nothing, says so plainly and
    // keeps the screen where it was with what was typed.
    void conflicts()
    {
        QFETCH(QString, engine);
        QFETCH(QString, language);
        QFETCH(QString, elsewhere);
        QFETCH(QString, button);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        TestApp app(engine, language);
        frmltetat screen(app.context);
        drive::show(&screen);
        drive::query(&screen, "txtetcode", "QC");
        const bool saving = button == "cmdConfirmer";
        if (saving) {
            drive::click(&screen, "cmdModifier");
            drive::type(&screen, "txtetnome", "MIEN");
        }
        testdb::exec(app.context.database, elsewhere); // the other workstation's own connection

        drive::click(&screen, button);
        QCOMPARE(app.desktop.texts(), QStringList{message});
        QCOMPARE(stateName(app, "QC"), stored);
        QCOMPARE(drive::state(&screen), saving ? drive::kEditing : drive::kBrowsing);
        QCOMPARE(drive::field(&screen, "txtetnome")->text(), saving ? QString("MIEN") : stored);
        if (!saving || stored.isEmpty())
            return;
        // Annuler shows the row as it now stands; a second Confirmer would
        // replace it knowingly.
        drive::click(&screen, "cmdAnnuler");
        QCOMPARE(drive::field(&screen, "txtetnome")->text(), stored);
        drive::click(&screen, "cmdModifier");
        drive::type(&screen, "txtetnome", "MIEN");
        drive::click(&screen, "cmdConfirmer");
        QCOMPARE(stateName(app, "QC"), QString("MIEN"));
    }

    void duplicateCode_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("description");
        for (const QString& engine : testdb::engines()) {
            const QByteArray e = engine.toUtf8();
            QTest::addRow("%s F", e.constData()) << engine << "F" << QString::fromUtf8("Le code QC existe déjà.");
            QTest::addRow("%s E", e.constData()) << engine << "E"
                                                 << "The code QC already exists.";
        }
    }
    // Changing a code to one already stored keeps the error box and its
    // number, and says which code.
    void duplicateCode()
    {
        QFETCH(QString, engine);
        QFETCH(QString, language);
        QFETCH(QString, description);
        TestApp app(engine, language);
        frmltetat screen(app.context);
        drive::show(&screen);
        drive::query(&screen, "txtetcode", "ON");
        drive::click(&screen, "cmdModifier");
        drive::type(&screen, "txtetcode", "QC");
        drive::click(&screen, "cmdConfirmer");
        QCOMPARE(app.desktop.boxes.size(), 1);
        const QString text = app.desktop.boxes[0].text;
        QVERIFY2(text.startsWith("Confirmer erreur #: ") && text.endsWith("  " + description), qPrintable(text));
        QVERIFY2(text.mid(20, 1).at(0).isDigit(), qPrintable(text)); // the engine's number stays
        QCOMPARE(drive::state(&screen), drive::kEditing);
        QCOMPARE(stateName(app, "ON"), QString("ONTARIO"));
    }

    void closeQuestion_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("stored");
        QTest::newRow("yes saves and closes") << "F" << int(QMessageBox::Yes) << true << true;
        QTest::newRow("no drops and closes") << "E" << int(QMessageBox::No) << true << false;
        QTest::newRow("cancel stays") << "F" << int(QMessageBox::Cancel) << false << false;
    }
    // Closing a screen's window, or the main window, during an Ajout asks
    // whether to save, drop or stay.
    void closeQuestion()
    {
        QFETCH(QString, language);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, stored);
        TestApp app("sqlite", language);
        frmGo2 main(app.context);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.findChild<QAction*>("mnuDispatchRessourcesEtats")->trigger();
        QWidget* screen = main.fenetres("mnuDispatchRessourcesEtats").value(0);
        QVERIFY(screen);
        drive::click(screen, "cmdAjouter");
        drive::type(screen, "txtetcode", "ZZ");
        drive::type(screen, "txtetnome", "ZED");
        drive::type(screen, "txtetpays", "C");
        app.desktop.answers.enqueue(QMessageBox::StandardButton(answer));

        QCOMPARE(main.close(), closed);
        QCOMPARE(app.desktop.boxes.size(), 1);
        const FakeDesktop::Box box = app.desktop.boxes[0];
        QCOMPARE(box.text, language == "E"
                               ? QString("Save the modification ?")
                               : QString::fromUtf8("Voulez vous enregistrer les modifications apportées ?"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(testdb::scalar(app.context.database, "SELECT COUNT(*) FROM ltetat WHERE etcode = 'ZZ'").toInt(),
                 stored ? 1 : 0);
        QCOMPARE(main.mdiArea()->subWindowList().isEmpty(), closed);
        if (!closed) {
            QCOMPARE(drive::state(screen), drive::kEditing);
            QCOMPARE(drive::field(screen, "txtetnome")->text(), QString("ZED"));
            // The window's own close box asks the same.
            app.desktop.clear();
            app.desktop.answers.enqueue(QMessageBox::No);
            QVERIFY(main.mdiArea()->subWindowList().first()->close());
            QCOMPARE(app.desktop.boxes.size(), 1);
        }
    }

    void ajoutFromEachPage_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 0; page < 3; ++page)
            QTest::addRow("page %d", page) << page;
    }
    // Ajout shows the page of the field that gets the focus, so that what is
    // typed lands where it is seen.
    void ajoutFromEachPage()
    {
        QFETCH(int, page);
        TestApp app;
        testdb::exec(app.context.database, "INSERT INTO ltcomp (cocomp, conom1) VALUES ('TR', 'TRANSPORT')");
        frmequipt screen(app.context);
        drive::show(&screen);
        auto* tabs = screen.findChild<QTabWidget*>("SSTab1");
        tabs->setCurrentIndex(page);
        drive::click(&screen, "cmdAjouter");
        QLineEdit* code = drive::field(&screen, "txteqcode");
        QCOMPARE(drive::focus(), code);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(code->isVisible());
        QTest::keyClicks(drive::focus(), "t1");
        QTest::keyClick(drive::focus(), Qt::Key_Tab);
        QTest::keyClicks(drive::focus(), "tr");
        QCOMPARE(code->text(), QString("T1"));
        QCOMPARE(drive::field(&screen, "txteqcomp")->text(), QString("TR"));
    }

    void accessKeys_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("state"); // afterwards
        QTest::newRow("Ajout, Alt+A") << "cmdAjouter" << int(Qt::Key_A) << drive::kEditing;
        QTest::newRow("Requete, Alt+R") << "cmdRequete" << int(Qt::Key_R) << drive::kQuery;
        QTest::newRow("Lancer, Alt+L") << "cmdLancer" << int(Qt::Key_L) << drive::kBrowsing;
        QTest::newRow("Effacer, Alt+E") << "cmdEffacer" << int(Qt::Key_E) << drive::kBrowsing;
    }
    // With a screen active, its own access keys come before the menu bar's
    // ("&Aide", "&Livre", "&Enveloppe" share their letters); a letter no
    // enabled button of the screen claims opens the menu.
    void accessKeys()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, state);
        TestApp app;
        frmGo2 main(app.context);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.findChild<QAction*>("mnuDispatchRessourcesEtats")->trigger();
        QWidget* screen = main.fenetres("mnuDispatchRessourcesEtats").value(0);
        const int rows = testdb::scalar(app.context.database, "SELECT COUNT(*) FROM ltetat").toInt();
        if (button == "cmdLancer" || button == "cmdEffacer")
            drive::click(screen, "cmdRequete");
        if (button == "cmdEffacer") {
            drive::type(screen, "txtetcode", "QC");
            drive::click(screen, "cmdLancer");
        }
        QVERIFY(drive::button(screen, button)->isEnabled());
        QTest::keyClick(drive::focus(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(drive::state(screen), state);
        QCOMPARE(testdb::scalar(app.context.database, "SELECT COUNT(*) FROM ltetat").toInt(),
                 rows - (button == "cmdEffacer" ? 1 : 0));

        // A letter that no button of the screen claims opens its menu.
        QTest::keyClick(drive::focus(), Qt::Key_D, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        popup->close();
    }
};

QTEST_MAIN(TestEditSafety)
#include "tst_editsafety.moc"
