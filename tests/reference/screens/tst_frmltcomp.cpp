/*
 * Drives the company screen frmltcomp through its widgets and checks what it shows and what it
 * stores. Each test builds a TestApp, which holds the database context and a desktop that counts
 * beeps and records message boxes. It opens the screen on that context and uses the drive helpers
 * to click buttons, type into fields and read the focus, the hint panel and the edit state. Tests
 * that save a record read the row back with SQL, so stored values are compared as well as the
 * widgets.
 */
#include "reference/screens/frmltcomp.h"
#include "screendriver.h"
#include "testapp.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// Inserts the row that duplicateCode collides with; only cocomp, conom1 and coprov are given, so
// the other columns are left unset.
void seed(TestApp& app)
{
    testdb::exec(app.context.database,
                 "INSERT INTO ltcomp (cocomp, conom1, coprov) VALUES ('TR', 'TRANSPORT ROY', 'QC')");
}

} // namespace

class TestFrmltcomp : public QObject {
    Q_OBJECT
private slots:
    // Supplies the engine column that QFETCH(QString, engine) reads, so the test runs once for
    // each database.
    void duplicateCode_data() { testdb::addEngineRows(); }
    // A stored code cannot be left during an add: status bar text, beep, focus
    // kept with the code selected; not even Annuler gets through.
    void duplicateCode()
    {
        QFETCH(QString, engine);
        // The profile language is E, yet the refusal text checked below is in French, so that
        // status bar message does not follow the language.
        TestApp app(engine, "E");
        seed(app);
        frmltcomp screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdAjouter");
        QLineEdit* code = drive::field(&screen, "txtcocomp");
        // Ajouter puts the focus in the code field, and the navigator rs stays disabled for the
        // whole add.
        QCOMPARE(drive::focus(), code);
        QVERIFY(!screen.findChild<QWidget*>("rs")->isEnabled());
        // Typed in lower case; the selected text reads TR afterwards, so the field upper-cases as
        // it goes and the check matches the seeded TR.
        QTest::keyClicks(code, "tr");
        QTest::keyClick(code, Qt::Key_Tab);
        QCOMPARE(drive::hint(&screen), QString::fromUtf8("Ce code compagnie existe déjà"));
        // Exactly one beep for the refusal, and the message goes to the status bar rather than to
        // a box.
        QCOMPARE(app.desktop.beeps, 1);
        QCOMPARE(drive::focus(), code);
        QCOMPARE(code->selectedText(), QString("TR"));
        // Pressing Annuler takes the focus from the code, so the check runs again and holds it: a
        // second beep, still editing, and still no box.
        drive::click(&screen, "cmdAnnuler");
        QCOMPARE(app.desktop.beeps, 2);
        QCOMPARE(drive::state(&screen), drive::kEditing);
        QVERIFY(app.desktop.boxes.isEmpty());

        // The code is still selected, so typing replaces it and the field holds TX, which is not
        // stored.
        QTest::keyClicks(code, "TX");
        drive::type(&screen, "txtconom1", "AUTRE");
        // The beep count is unchanged and the focus reaches txtconom1, so a new code lets the
        // focus leave.
        QCOMPARE(app.desktop.beeps, 2);
        QCOMPARE(drive::focus(), drive::field(&screen, "txtconom1"));
    }

    void provinceCheck_data()
    {
        // Six rows per engine: Ajouter and Requete, each with an empty, an unknown and a stored
        // province; the stored one is typed as qc, so the lookup sees the upper-cased text.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("province");
        QTest::addColumn<bool>("valid");
        for (const QString& engine : testdb::engines())
            for (const char* mode : {"cmdAjouter", "cmdRequete"}) {
                // An empty province counts as invalid here, not as a blank that is let through.
                QTest::addRow("%s %s empty", qPrintable(engine), mode) << engine << mode << "" << false;
                QTest::addRow("%s %s unknown", qPrintable(engine), mode) << engine << mode << "XX" << false;
                QTest::addRow("%s %s stored", qPrintable(engine), mode) << engine << mode << "qc" << true;
            }
    }
    // Leaving the province field with a code that is not stored (none
    // included) shows the message and empties the field; the focus moves on.
    void provinceCheck()
    {
        QFETCH(QString, engine);
        QFETCH(QString, mode);
        QFETCH(QString, province);
        QFETCH(bool, valid);
        TestApp app(engine);
        frmltcomp screen(app.context);
        drive::show(&screen);
        drive::click(&screen, mode);
        // Typing into txtcopost next is what moves the focus off txtcoprov and triggers the
        // province check.
        drive::type(&screen, "txtcoprov", province);
        drive::type(&screen, "txtcopost", "H1A");
        // A bad code gives exactly one box with that text; a stored code gives none.
        QCOMPARE(app.desktop.texts(), valid ? QStringList() : QStringList{"Code province invalide!"});
        if (!valid)
            QCOMPARE(app.desktop.boxes[0].title, QString("TorvaTaxes"));
        // A bad code is emptied; a good one is kept, upper-cased to QC.
        QCOMPARE(drive::field(&screen, "txtcoprov")->text(), valid ? QString("QC") : QString());
        // In every row the focus reaches txtcopost and its text is intact, so this check, unlike
        // the duplicate code, does not hold the focus.
        QCOMPARE(drive::focus(), drive::field(&screen, "txtcopost"));
        QCOMPARE(drive::field(&screen, "txtcopost")->text(), QString("H1A"));
    }

    // A click that the province check stopped does not happen.
    void provinceCheckHoldsTheClick()
    {
        TestApp app;
        frmltcomp screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdAjouter");
        drive::type(&screen, "txtcocomp", "NV");
        drive::type(&screen, "txtcoprov", "ZZ");
        // The click on Confirmer takes the focus from the invalid ZZ, and the check stops the
        // click, so the screen stays in editing instead of saving.
        drive::click(&screen, "cmdConfirmer");
        QCOMPARE(app.desktop.texts(), QStringList{"Code province invalide!"});
        QCOMPARE(drive::state(&screen), drive::kEditing);
    }

    // A tab takes the focus like any control: the field being left is checked
    // before its page goes out of sight, and a stopped click changes no page.
    void tabClickRunsTheCheck()
    {
        TestApp app;
        frmltcomp screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdRequete");
        drive::type(&screen, "txtcoprov", "ZZ");
        auto* tabs = screen.findChild<QTabWidget*>();
        QTabBar* bar = tabs->tabBar();
        // Clicks the centre of tab 1 on the bar itself, so the bar takes the focus the way a
        // button would.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(app.desktop.texts(), QStringList{"Code province invalide!"});
        // The failed check swallowed the first click, so page 0 is still current.
        QCOMPARE(tabs->currentIndex(), 0);
        // The province was emptied by the refusal; this second click reaches page 1 and adds no
        // second box, so the check does not run again.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(app.desktop.boxes.size(), 1);
    }

    void storesBothTabs_data() { testdb::addEngineRows(); }
    // The Contact tab's fields are stored with the others (the TPS number in
    // contps), and in Browsing they cannot be edited.
    void storesBothTabs()
    {
        QFETCH(QString, engine);
        TestApp app(engine);
        frmltcomp screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdAjouter");
        drive::type(&screen, "txtcocomp", "nv");
        drive::type(&screen, "txtconom1", "nouvelle");
        drive::type(&screen, "txtcoprov", "QC");
        screen.findChild<QTabWidget*>()->setCurrentIndex(1);
        drive::type(&screen, "txtcontps", "r123");
        drive::type(&screen, "txtcodevi", "c");
        drive::click(&screen, "cmdConfirmer");
        {
            store::Connection connection(app.context.database);
            // Everything was typed in lower case (nv, nouvelle, r123, c); the stored NV, NOUVELLE,
            // R123 and C show that each text field upper-cases.
            QSqlQuery row =
                connection.exec("SELECT conom1, coprov, contps, codevi, cotel1 FROM ltcomp WHERE cocomp = 'NV'");
            QVERIFY(row.next());
            QCOMPARE(row.value(0).toString(), QString("NOUVELLE"));
            QCOMPARE(row.value(1).toString(), QString("QC"));
            QCOMPARE(row.value(2).toString(), QString("R123"));
            QCOMPARE(row.value(3).toString(), QString("C"));
            // cotel1 was never typed and stays NULL rather than an empty string.
            QVERIFY(row.value(4).isNull());
        }
        // Runs a Requete on cocomp NV, which leaves the screen in Browsing on the saved row.
        drive::query(&screen, "txtcocomp", "NV");
        QCOMPARE(drive::field(&screen, "txtcontps")->text(), QString("R123"));
        // In Browsing the Contact page field and the key field are both disabled.
        QVERIFY(!drive::field(&screen, "txtcontps")->isEnabled());
        QVERIFY(!drive::field(&screen, "txtcocomp")->isEnabled());
    }

    void englishLabels()
    {
        TestApp app("sqlite", "E");
        frmltcomp screen(app.context);
        QCOMPARE(screen.windowTitle(), QString("Company"));
        // A sample of labels from both pages, each found by lbl plus its column name, compared
        // exactly as the screen carries them.
        const QList<std::pair<const char*, const char*>> labels = {{"lblcocomp", "Alpha code"},
                                                                   {"lblconom2", "Company name (line 2)"},
                                                                   {"lblcoadr1", "Adress (line 1)"},
                                                                   {"lblcodevi", "Unit"},
                                                                   {"lblcocon1", "Contact 1"},
                                                                   {"lblcofax0", "Fax"},
                                                                   {"lblcozipc", "Zip"},
                                                                   {"lblcontps", "TPS number"}};
        for (const auto& [name, text] : labels)
            QCOMPARE(screen.findChild<QLabel*>(name)->text(), QString(text));
        auto* tabs = screen.findChild<QTabWidget*>();
        QCOMPARE(tabs->tabText(0), QString("Description"));
        QCOMPARE(tabs->tabText(1), QString("Contact"));
    }

    void hints()
    {
        TestApp app("sqlite", "F");
        frmltcomp screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdRequete");
        // Entering the field and leaving it with nothing typed is enough to put its hint in the
        // panel.
        drive::type(&screen, "txtconom2", "");
        QCOMPARE(drive::hint(&screen), QString("Entrez la raison sociale de la compagnie"));
        screen.findChild<QTabWidget*>()->setCurrentIndex(1);
        drive::type(&screen, "txtcotel2", "");
        // The Contact page fields have hints of their own too.
        QCOMPARE(drive::hint(&screen),
                 QString::fromUtf8("Entrez le code régional, le numéro de télephone, et l'extension"));
        drive::type(&screen, "txtcodevi", ""); // no hint: the panel keeps its text
        QCOMPARE(drive::hint(&screen),
                 QString::fromUtf8("Entrez le code régional, le numéro de télephone, et l'extension"));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot in turn,
// feeding each test the rows of its _data slot.
QTEST_MAIN(TestFrmltcomp)
#include "tst_frmltcomp.moc"
