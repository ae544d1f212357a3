/*
 * Opens screens through the main window's menus and checks how they behave there: fixed-size MDI
 * windows, a new window per click, a modal users screen, and the Modal kind of the register
 * request. While a screen is in an Ajout, closing its window or the main window asks whether to
 * save, drop or stay. The answer comes from the desktop's queue, which also records the box it
 * raised. The drive helpers click buttons, type into fields and read a screen's state. The access
 * key slot checks that a screen's enabled buttons take their Alt letters before the menu bar does.
 */
#include "app/twips.h"
#include "reference/screens/frmltcous.h"
#include "screendriver.h"
#include "shell/frmgo2.h"
#include "shell/screencatalog.h"
#include "testapp.h"
#include "tripsheets/screens/frmenv.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

// The screens as the main window's menus open them: in their own windows, of
// their size, and closed with the main window only after the close question.
class TestMenuScreens : public QObject {
    Q_OBJECT
private slots:
    // Each slot starts from the French Canada locale, so what the screens format does not depend
    // on the machine running the tests.
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    void registerRequestIsModal()
    {
        QCOMPARE(screenCatalog().value("mnuEnveloppeSaisieRegistre").kind, ScreenEntry::Kind::Modal);
    }

    void closeQuestion_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("stored");
        // Yes saves the ZZ row and closes, No closes without saving, and Cancel keeps the main
        // window and the screen open.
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
        // Puts the states screen in Ajout, with a new ZZ row typed in but not saved.
        drive::click(screen, "cmdAjouter");
        drive::type(screen, "txtetcode", "ZZ");
        drive::type(screen, "txtetnome", "ZED");
        drive::type(screen, "txtetpays", "C");
        // Queued before closing, because the desktop takes the answer from this queue when the
        // question comes up.
        app.desktop.answers.enqueue(QMessageBox::StandardButton(answer));

        // close() returns false when Cancel keeps the main window open.
        QCOMPARE(main.close(), closed);
        // One question only, for the one screen being edited.
        QCOMPARE(app.desktop.boxes.size(), 1);
        const FakeDesktop::Box box = app.desktop.boxes[0];
        QCOMPARE(box.text, language == "E"
                               ? QString("Save the modification ?")
                               : QString::fromUtf8("Voulez vous enregistrer les modifications apportées ?"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // ZZ is stored only when the answer was Yes.
        QCOMPARE(testdb::scalar(app.context.database, "SELECT COUNT(*) FROM ltetat WHERE etcode = 'ZZ'").toInt(),
                 stored ? 1 : 0);
        QCOMPARE(main.mdiArea()->subWindowList().isEmpty(), closed);
        if (!closed) {
            // After Cancel the screen is still editing and what was typed is kept.
            QCOMPARE(drive::state(screen), drive::kEditing);
            QCOMPARE(drive::field(screen, "txtetnome")->text(), QString("ZED"));
            // The window's own close box asks the same.
            app.desktop.clear();
            app.desktop.answers.enqueue(QMessageBox::No);
            QVERIFY(main.mdiArea()->subWindowList().first()->close());
            QCOMPARE(app.desktop.boxes.size(), 1);
        }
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
        // Lancer needs query mode first; Effacer also needs a record to have been found, here QC,
        // before it can delete.
        if (button == "cmdLancer" || button == "cmdEffacer")
            drive::click(screen, "cmdRequete");
        if (button == "cmdEffacer") {
            drive::type(screen, "txtetcode", "QC");
            drive::click(screen, "cmdLancer");
        }
        QVERIFY(drive::button(screen, button)->isEnabled());
        // drive::focus gives the widget that has the focus, so the key arrives as if typed into
        // the screen.
        QTest::keyClick(drive::focus(), Qt::Key(key), Qt::AltModifier);
        // No popup means the menu bar did not take the letter.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(drive::state(screen), state);
        // Only Effacer removes a row, leaving one fewer than before.
        QCOMPARE(testdb::scalar(app.context.database, "SELECT COUNT(*) FROM ltetat").toInt(),
                 rows - (button == "cmdEffacer" ? 1 : 0));

        // A letter that no button of the screen claims opens its menu.
        QTest::keyClick(drive::focus(), Qt::Key_D, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        // Closed so that no popup stays open after the slot.
        popup->close();
    }

    // Each menu click opens another window of the screen, at the screen's own
    // fixed size.
    void openedFromMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("size");
        // twipsSize turns each screen's size in twips into pixels; each row pairs a menu entry
        // with the screen's object name and that size.
        QTest::newRow("states") << "mnuDispatchRessourcesEtats"
                                << "frmltetat" << twipsSize(8595, 7080);
        QTest::newRow("companies") << "mnuLivreMaintenanceParametre"
                                   << "frmltcomp" << twipsSize(8535, 7140);
        QTest::newRow("code types") << "mnuEnveloppeMaintenanceType"
                                    << "frmltfuty" << twipsSize(9645, 6870);
    }

    void openedFromMenu()
    {
        QFETCH(QString, entry);
        QFETCH(QString, screen);
        QFETCH(QSize, size);
        TestApp app;
        frmGo2 main(app.context);
        main.show();
        main.findChild<QAction*>(entry)->trigger();
        main.findChild<QAction*>(entry)->trigger();
        const QList<QWidget*> windows = main.fenetres(entry);
        QCOMPARE(windows.size(), 2);
        QVERIFY(windows[0] != windows[1]);
        for (QWidget* window : windows) {
            QCOMPARE(window->objectName(), screen);
            // The screen sits in an MDI subwindow, and the size checked is the subwindow's.
            auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
            QVERIFY(sub);
            QCOMPARE(sub->size(), size);
            // A resize by 100 by 100 pixels is undone, so the size stays fixed.
            sub->resize(size + QSize(100, 100));
            QCOMPARE(sub->size(), size);
        }
        // Opening the screens raises no box.
        QVERIFY(app.desktop.boxes.isEmpty());
        // Quitter closes its own window only.
        drive::click(windows[0], "cmdQuitter");
        QTRY_COMPARE(main.fenetres(entry).size(), 1);
    }

    void openedModalFromTheMenu()
    {
        TestApp app;
        frmGo2 main(app.context);
        main.show();
        main.findChild<QAction*>("mnuXUsagerGestion")->trigger();
        const QList<QWidget*> windows = main.fenetres("mnuXUsagerGestion");
        QCOMPARE(windows.size(), 1);
        QVERIFY(qobject_cast<frmltcous*>(windows[0]));
        QVERIFY(windows[0]->isVisible() && windows[0]->isWindow());
        // A window of its own, application modal, not an MDI subwindow.
        QCOMPARE(windows[0]->windowModality(), Qt::ApplicationModal);
        // Command1 closes the screen, after which the entry lists no window.
        windows[0]->findChild<QPushButton*>("Command1")->click();
        QTRY_VERIFY(main.fenetres("mnuXUsagerGestion").isEmpty());
    }

    // The menu opens a new window per click; closing the main window asks
    // each window being edited, and Cancel keeps the program open.
    void fenetrePrincipale()
    {
        TestApp app;
        app.context.state.CompagnieUsager = QStringLiteral("TR");
        // The ltcomp row for TR, the company set in the state just above.
        testdb::exec(app.context.database, "INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"TR", "ROY"});
        QPointer<frmGo2> main = new frmGo2(app.context);
        drive::show(main);
        const QString entree = QStringLiteral("mnuEnveloppeSaisieEnveloppe");
        main->findChild<QAction*>(entree)->trigger();
        main->findChild<QAction*>(entree)->trigger();
        const QList<QWidget*> fenetres = main->fenetres(entree);
        QCOMPARE(fenetres.size(), 2);
        QCOMPARE(main->mdiArea()->subWindowList().size(), 2);
        auto* env = qobject_cast<frmEnv*>(fenetres[0]);
        QVERIFY(env);
        // frmEnv's fixed size, checked on its MDI frame.
        QCOMPARE(env->parentWidget()->size(), twipsSize(11880, 7155));
        drive::click(env, "cmdAjouter");
        QCOMPARE(env->ModeEnveloppe(), EditMode::Add);
        // Only the first window is in Add mode; the second stays at None.
        QCOMPARE(qobject_cast<frmEnv*>(fenetres[1])->ModeEnveloppe(), EditMode::None);

        app.desktop.answers.enqueue(QMessageBox::Cancel);
        // Cancel keeps the main window open: the window not being edited has already closed, while
        // the Add window stays in Add mode, and only it asked.
        QVERIFY(!main->close());
        QCOMPARE(app.desktop.boxes.size(), 1);
        QCOMPARE(main->mdiArea()->subWindowList().size(), 1);
        QCOMPARE(env->ModeEnveloppe(), EditMode::Add);
        // The second close asks again; No drops the Add and lets the main window go, deleted once
        // the event loop runs.
        app.desktop.answers.enqueue(QMessageBox::No);
        QVERIFY(main->close());
        QTRY_VERIFY(main.isNull());
    }
};

QTEST_MAIN(TestMenuScreens)
#include "tst_menuscreens.moc"
