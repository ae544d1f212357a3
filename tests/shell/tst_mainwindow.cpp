/*
 * Checks the main window frmGo2: its menu captions in each language, which entries are hidden, how
 * its windows open, share and close, the status bar's due date and the banner table. For the
 * access key checks, openEveryWindow opens every window the menus lead to and keyedControls
 * gathers each window's captioned controls. letterOf turns those captions into letters, which are
 * then compared with each other and with the menu bar's letters. Where a window's letter meets a
 * menu's, both captions must be in fixedCaption's list, and claimsFirst must show the window
 * taking Alt with that letter before the menu bar does. Each slot builds its own TestApp, whose
 * desktop records message boxes and supplies the day.
 */
#include "app/banner.h"
#include "app/reportwindow.h"
#include "period/returncomparison.h"
#include "period/screens/frmdashboard.h"
#include "shell/frmapropos.h"
#include "shell/frmgo2.h"
#include "shell/menutree.h"
#include "shell/screencatalog.h"
#include "testapp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

// The letter Alt takes to a caption, empty for a caption without one.
QString letterOf(const QString& caption)
{
    // Worked: "&Dispatch" gives Alt+D, and its first key without the modifier prints as "D"; a
    // caption with no & gives an empty sequence.
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QString() : QKeySequence(key[0].key()).toString();
}

// Every control of the window that answers to an access key, by its caption;
// not those of the windows it owns (a screen's list request).
QList<std::pair<QString, QWidget*>> keyedControls(QWidget* window)
{
    QList<std::pair<QString, QWidget*>> controls;
    // A control counts only when it lies in the same top-level window and would be shown with it;
    // a list request opened as a window of its own has a different window() and is left out.
    const auto own = [window](QWidget* control) {
        return control->window() == window->window() && control->isVisibleTo(window);
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (own(button))
            controls.append({button->text(), button});
    // Labels answer to Alt only through a buddy, so labels without one are skipped.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() && own(label))
            controls.append({label->text(), label});
    // Each tab's caption is listed with the tab bar as its control, since tabs are not widgets of
    // their own.
    for (QTabBar* tabs : window->findChildren<QTabBar*>())
        if (own(tabs))
            for (int i = 0; i < tabs->count(); ++i)
                controls.append({tabs->tabText(i), tabs});
    return controls;
}

// Captions whose letters the program has to keep: where a window's fixed
// caption meets a menu's, the window has to claim the letter first.
bool fixedCaption(const QString& caption)
{
    // Both French and English forms are listed; "&Annuler" and "A&nnuler" are distinct captions on
    // distinct letters.
    static const QStringList fixed = {"&Ajout",     "&Requete", "L&iste",   "&Lancer",  "&Effacer",   "&Modifier",
                                      "C&onfirmer", "A&nnuler", "&Annuler", "&Quitter", "&Confirmer", "&Dispatch",
                                      "&Enveloppe", "&Livre",   "Page &X",  "&Aide",    "&Help"};
    return fixed.contains(caption);
}

// Whether the window takes Alt and that letter before the menu bar's
// shortcuts do: asked without pressing it, so that nothing is clicked.
bool claimsFirst(QWidget* window, const QString& letter)
{
    // Alt plus the letter is sent as a ShortcutOverride: a widget that accepts it keeps the key
    // from the shortcut system, and no key press is delivered.
    QKeyEvent probe(QEvent::ShortcutOverride, QKeySequence(letter)[0].key(), Qt::AltModifier);
    // A QEvent starts out accepted, so without this every window would seem to claim the letter.
    probe.ignore();
    QCoreApplication::sendEvent(window, &probe);
    return probe.isAccepted();
}

// Opens every window the menus lead to, the list requests of the record
// screens, a report preview and the dashboard.
QList<QWidget*> openEveryWindow(frmGo2& main, TestApp& app)
{
    QList<QWidget*> windows;
    QStringList entries = screenCatalog().keys();
    // Sorted so that the windows open in the same order on every run.
    entries.sort();
    for (const QString& entry : entries) {
        main.ouvrir(entry);
        // fenetres returns the windows now open under that entry, which may be none.
        windows << main.fenetres(entry);
    }
    for (QWidget* window : std::as_const(windows))
        if (auto* liste = window->findChild<QPushButton*>("cmdListe"); liste && liste->isEnabled())
            liste->click();
    const bool english = enAnglais(app.context.state);
    // A comparison report with no rows, previewed in the current language.
    windows << showReport(app.context, period::comparisonReport().layout, period::comparisonRows({}, english),
                          QString(), &main);
    // The dashboard for TR over periods 202607 to 202609.
    windows << montrerTableau(app.context, "TR", 202607, 202609, &main);
    // Shared windows not already in the list are added, so none is checked twice.
    for (QWidget* shared : app.context.shared.all())
        if (!windows.contains(shared))
            windows << shared;
    return windows;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    static QAction* entry(frmGo2& main, const char* name) { return main.findChild<QAction*>(name); }

private slots:
    void captions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        // Each triple is an object name, its French caption and its English caption; some, such as
        // "&Dispatch", are the same in both.
        const QList<std::tuple<const char*, const char*, const char*>> rows = {
            {"mnuDispatch", "&Dispatch", "&Dispatch"},
            {"mnuDispatchRessources", "Ressources", "Resources"},
            {"mnuDispatchRessourcesChauffeurs", "Chauffeurs", "Drivers"},
            {"mnuDispatchRessourcesEquipements", "Equipements", "Units"},
            {"mnuDispatchRessourcesEtats", "Etats - Provinces", "States-Provinces"},
            {"mnuDispatchQuitter", "Quitter", "Quit"},
            {"mnuEnveloppe", "&Enveloppe", "&Enveloppe"},
            {"mnuEnveloppeSaisie", "Enveloppe des voyages", "Trip sheet"},
            {"mnuEnveloppeSaisieEnveloppe", "Saisie des enveloppes", "Add/Modify trip sheet"},
            {"mnuEnveloppeSaisieRegistre", "Registre", "Trip sheet validation"},
            {"mnuEnveloppeSaisieJournal", "Journal des registres", "Posting journal"},
            {"mnuEnveloppeSaisieGps", "Distance GPS", "GPS distance"},
            {"mnuEnveloppeMaintenance", "Maintenance", "Maintenance"},
            {"mnuEnveloppeMaintenanceType", "Type de codes", "Codes entry"},
            {"mnuEnveloppeRapports", "Rapports", "Reports"},
            {"mnuEnveloppeRapportsMillage", "Millage / Equipements", "Millage/Units"},
            {"mnuEnveloppeRapportsAchat", "Achats de carburant", "Fuel purchases"},
            {"mnuEnveloppeRapportsFuel", "Fuel Taxes  (I.F.T.A.)", "I.F.T.A."},
            {"mnuEnveloppeRapportsDeclarations", "Déclarations produites", "Filed returns"},
            {"mnuFournisseur", "&Fournisseur", "&Fournisseur"},
            {"mnuLivre", "&Livre", "Led&ger"},
            {"mnuLivreMaintenanceParametre", "Parametre de compagnie", "Company parameters"},
            {"mnuX", "Page &X", "Page &X"},
            {"mnuXUsager", "Usagers", "Users"},
            {"mnuXUsagerGestion", "Gestion des usagers", "Users entry"},
            {"mnuAide", "&Aide", "&Help"},
            {"mnuAideAPropos", "À propos de TORVA-TAXES ...", "About TORVA-TAXES ..."},
        };
        // Four rows per entry: "F", "f" and an empty language all expect the French caption and
        // "e" the English one, so the code is read without regard to case and French is the
        // default.
        for (const auto& [name, french, english] : rows) {
            QTest::addRow("F %s", name) << "F" << name << QString::fromUtf8(french);
            QTest::addRow("f %s", name) << "f" << name << QString::fromUtf8(french);
            QTest::addRow("e %s", name) << "e" << name << QString::fromUtf8(english);
            QTest::addRow("empty %s", name) << "" << name << QString::fromUtf8(french);
        }
    }
    void captions()
    {
        QFETCH(QString, language);
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        // A fresh application per row, so the menus are built in that row's language.
        TestApp app("sqlite", language);
        frmGo2 main(app.context);
        QAction* action = main.findChild<QAction*>(entry);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
    }

    void hiddenEntries()
    {
        TestApp app;
        frmGo2 main(app.context);
        const QStringList hidden = {"mnuDispatchDispatch",      "mnuDispatchConsultation", "mnuDispatchDivers",
                                    "mnuEnveloppeDebourses",    "mnuFournisseur",          "mnuFournisseursAchats",
                                    "mnuFournisseursDebourses", "mnuFournisseursDivers",   "mnuLivreGrandLivre",
                                    "mnuLivreFinPeriode",       "mnuLivreRapport",         "mnuAideManuel"};
        for (const MenuEntry& e : menuTree()) {
            // Entries with an empty name have no action to look up.
            if (!*e.name)
                continue;
            QAction* action = entry(main, e.name);
            QVERIFY2(action, e.name);
            // An entry is visible exactly when it is not in the hidden list.
            QCOMPARE(action->isVisible(), !hidden.contains(e.name));
        }
        // Reachable only under a menu that is never shown.
        QVERIFY(!entry(main, "mnuFournisseur")->isVisible());
        // The child action stays visible itself; only its hidden parent keeps it out of reach.
        QVERIFY(entry(main, "mnuFournisseursFournisseursGestion")->isVisible());
        QVERIFY(!entry(main, "mnuLivreFinPeriode")->isVisible());
        QVERIFY(entry(main, "mnuLivreFinPeriodeTaux")->isVisible());
    }

    // Inside the main window, a window's access key clicks its button, even
    // where a menu, shown or hidden, has the same letter.
    void accessKeysBeforeMenus_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("key");
        // Each row pairs a language with the letter of the button that closes the window.
        QTest::newRow("journal, Fermer") << "F" << "mnuEnveloppeSaisieJournal" << int(Qt::Key_F);
        QTest::newRow("journal, Close") << "E" << "mnuEnveloppeSaisieJournal" << int(Qt::Key_C);
        QTest::newRow("mileage, Annuler") << "F" << "mnuEnveloppeRapportsMillage" << int(Qt::Key_A);
    }
    void accessKeysBeforeMenus()
    {
        QFETCH(QString, language);
        QFETCH(QString, entry);
        QFETCH(int, key);
        TestApp app("sqlite", language);
        frmGo2 main(app.context);
        main.show();
        // Key events go to the active window, so the slot waits for it before typing.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.ouvrir(entry);
        QCOMPARE(main.fenetres(entry).size(), 1);
        QWidget* window = main.fenetres(entry).first();
        window->activateWindow();
        QWidget* field = nullptr;
        // Takes the first enabled, visible line edit that accepts focus, so the key is typed from
        // inside the window.
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            if (!field && edit->isEnabled() && edit->isVisible() && edit->focusPolicy() != Qt::NoFocus)
                field = edit;
        QVERIFY(field);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key(key), Qt::AltModifier);
        // Closing is deferred, hence QTRY; no active menu bar action means the menu did not react
        // as well.
        QTRY_COMPARE(main.fenetres(entry).size(), 0);
        QVERIFY(!main.menuBar()->activeAction());
    }

    // No window has two controls on one letter, nor a letter of a menu that
    // the main window's menu bar answers to while the window has the focus.
    void accessKeysOfEveryWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("French") << "F";
        QTest::newRow("English") << "E";
    }
    void accessKeysOfEveryWindow()
    {
        QFETCH(QString, language);
        TestApp app("sqlite", language);
        frmGo2 main(app.context);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QHash<QString, QString> menus; // letter -> caption
        // Only the top-level menus, whose letters Alt reaches from the menu bar.
        for (QAction* menu : main.menuBar()->actions())
            if (const QString letter = letterOf(menu->text()); !letter.isEmpty())
                menus.insert(letter, menu->text());
        const QList<QWidget*> windows = openEveryWindow(main, app);
        // A floor on the count, so a catalogue that opened few windows cannot pass by default.
        QVERIFY(windows.size() >= 24);
        QStringList clashes;
        for (QWidget* window : windows) {
            // A window of its own has the focus away from the main window's menu bar.
            const bool underMenus = window->window() == &main;
            // Letter to caption, for the letters already taken in this window.
            QHash<QString, QString> taken;
            for (const auto& [caption, control] : keyedControls(window)) {
                const QString letter = letterOf(caption);
                if (letter.isEmpty())
                    continue;
                const QString where = window->objectName() + ": ";
                // Two controls of one window on one letter are a clash whatever the menus.
                if (taken.contains(letter))
                    clashes << where + taken[letter] + " and " + caption;
                taken.insert(letter, caption);
                // Windows of their own, and letters no menu uses, need nothing more.
                if (!underMenus || !menus.contains(letter))
                    continue;
                // A shared letter is allowed only when both captions are fixed ones; even then an
                // enabled control must take the key before the menu bar.
                if (!fixedCaption(caption) || !fixedCaption(menus[letter]))
                    clashes << where + caption + " and the menu " + menus[letter];
                else if (control->isEnabled() && !claimsFirst(window, letter))
                    clashes << where + caption + " left to the menu " + menus[letter];
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
    }

    // A menu that is never shown takes no key: Alt and its letter reach no menu.
    void hiddenMenuTakesNoKey()
    {
        TestApp app;
        frmGo2 main(app.context);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // F is the letter of the hidden "&Fournisseur" menu.
        QTest::keyClick(&main, Qt::Key_F, Qt::AltModifier);
        QVERIFY(!main.menuBar()->activeAction());
        QVERIFY(!main.menuBar()->hasFocus());
    }

    void notAvailableBox()
    {
        TestApp app;
        frmGo2 main(app.context);
        // An entry hidden from the menus can still be triggered, and here it gives the not
        // available box instead of a screen.
        entry(main, "mnuDispatchConsultation")->trigger();
        QCOMPARE(app.desktop.boxes.size(), 1);
        QCOMPARE(app.desktop.boxes[0].text, QString("Non disponible"));
        QCOMPARE(app.desktop.boxes[0].title, QString("Erreur"));
        QCOMPARE(app.desktop.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(app.desktop.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void ctrlEReachesTripSheetEntry()
    {
        TestApp app;
        frmGo2 main(app.context);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // Windows and boxes are counted together: Ctrl+E may add either, and exactly one more of
        // the two is expected.
        const int before = main.fenetres("mnuEnveloppeSaisieEnveloppe").size() + int(app.desktop.boxes.size());
        QTest::keyClick(&main, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(main.fenetres("mnuEnveloppeSaisieEnveloppe").size() + int(app.desktop.boxes.size()), before + 1);
    }

    void eachClickOpensAnotherWindow()
    {
        TestApp app;
        frmGo2 main(app.context);
        main.show();
        // Triggered twice; this entry opens a separate MDI window per trigger.
        entry(main, "mnuDispatchDispatch")->trigger();
        entry(main, "mnuDispatchDispatch")->trigger();
        const QList<QWidget*> windows = main.fenetres("mnuDispatchDispatch");
        QCOMPARE(windows.size(), 2);
        QVERIFY(windows[0] != windows[1]);
        QCOMPARE(main.mdiArea()->subWindowList().size(), 2);
        windows[0]->close();
        // The closed window leaves the list only once its deletion has run, hence QTRY.
        QTRY_COMPARE(main.fenetres("mnuDispatchDispatch").size(), 1);
    }

    // The return and purchases requests are one window each; the mileage
    // request opens a frame per click, and leaving it takes the frame along.
    void periodReportRequests()
    {
        TestApp app;
        frmGo2 main(app.context);
        main.show();
        // These two reports keep a single top-level window: a second trigger adds none.
        for (const char* name : {"mnuEnveloppeRapportsFuel", "mnuEnveloppeRapportsAchat"}) {
            entry(main, name)->trigger();
            entry(main, name)->trigger();
            const QList<QWidget*> windows = main.fenetres(name);
            QCOMPARE(windows.size(), 1);
            QVERIFY(windows[0]->isVisible() && windows[0]->isWindow());
        }
        QCOMPARE(main.fenetres("mnuEnveloppeRapportsFuel")[0]->objectName(), QString("frmRapFuelTaxes"));
        QCOMPARE(main.fenetres("mnuEnveloppeRapportsAchat")[0]->objectName(), QString("frmRapAchatsCarb"));
        entry(main, "mnuEnveloppeRapportsMillage")->trigger();
        entry(main, "mnuEnveloppeRapportsMillage")->trigger();
        const QList<QWidget*> mileage = main.fenetres("mnuEnveloppeRapportsMillage");
        QCOMPARE(mileage.size(), 2);
        QCOMPARE(mileage[0]->objectName(), QString("frmRapMilEquip"));
        QCOMPARE(main.mdiArea()->subWindowList().size(), 2);
        // Annuler closes the mileage request together with its MDI frame, one of the two
        // subwindows.
        QTest::mouseClick(mileage[0]->findChild<QPushButton*>("cmdAnnuler"), Qt::LeftButton);
        QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 1);
    }

    void aboutBoxIsSharedAndHides_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void aboutBoxIsSharedAndHides()
    {
        QFETCH(int, key);
        TestApp app;
        frmGo2 main(app.context);
        main.show();
        entry(main, "mnuAideAPropos")->trigger();
        QList<QWidget*> windows = main.fenetres("mnuAideAPropos");
        QCOMPARE(windows.size(), 1);
        auto* about = qobject_cast<frmApropos*>(windows[0]);
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->windowTitle(), QString("À propos de Torva-Taxes"));
        QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(), QString("Version 2001"));
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::keyClick(about->findChild<QPushButton*>("cmdOK"), Qt::Key(key));
        // Hidden, not destroyed: the next trigger returns the very same widget and shows it again.
        QVERIFY(!about->isVisible());
        entry(main, "mnuAideAPropos")->trigger();
        QCOMPARE(main.fenetres("mnuAideAPropos"), windows);
        QVERIFY(about->isVisible());
    }

    void closingClosesChildren()
    {
        TestApp app;
        // On the heap because Quitter destroys the main window; the QPointer turns null when it
        // goes.
        auto* main = new frmGo2(app.context);
        QPointer<frmGo2> guard(main);
        main->show();
        entry(*main, "mnuDispatchDispatch")->trigger();
        entry(*main, "mnuAideAPropos")->trigger();
        QPointer<QWidget> child = main->fenetres("mnuDispatchDispatch").first();
        QPointer<QWidget> about = main->fenetres("mnuAideAPropos").first();
        // The MDI window and the about box must go down with the main window.
        entry(*main, "mnuDispatchQuitter")->trigger();
        QTRY_VERIFY(!guard);
        QVERIFY(!child);
        QVERIFY(!about);
    }

    // The next return due, in the warning colour only in its last fifteen days.
    void dueDateInStatusBar()
    {
        TestApp app;
        app.context.state.CompagnieUsager = "TR";
        // Eleven days before the due date, inside the last fifteen, so the label gets a style
        // sheet.
        app.desktop.todayValue = QDate(2027, 1, 20);
        frmGo2 main(app.context);
        auto* label = main.findChild<QLabel*>("lblEcheance");
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Déclaration 2026T4 due le 31 janvier 2027 — non produite"));
        QVERIFY(!label->styleSheet().isEmpty());
        app.desktop.todayValue = QDate(2026, 11, 1);
        // Far from the due date; afficherEcheance is called again so the label is recomputed for
        // the new day.
        main.afficherEcheance();
        QCOMPARE(label->text(), QStringLiteral("Déclaration 2026T4 due le 31 janvier 2027 — non produite"));
        QVERIFY(label->styleSheet().isEmpty());
    }

    void bannerTableFilled()
    {
        TestApp app;
        // Emptied so that the constructor has to fill the table itself.
        app.context.state.Bannieres.clear();
        frmGo2 main(app.context);
        // Four banners, the main logo first and Ban3 last, each link taken from the settings at
        // the same index.
        QCOMPARE(app.context.state.NbBannieres, 4);
        QVERIFY(app.context.state.Bannieres[0].image.endsWith("/mainlogo.bmp"));
        QVERIFY(app.context.state.Bannieres[3].image.endsWith("/Ban3.bmp"));
        QCOMPARE(app.context.state.Bannieres[1].link, app.context.settings.bannerLinks[1]);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
