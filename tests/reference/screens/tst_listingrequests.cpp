/*
 * Drives the four listing-request screens (states, equipment, drivers and suppliers) through their
 * opener functions on each database engine. The checks cover their defaults, captions, focus rules
 * on the company and date fields, validation messages and the report windows that a confirmed
 * request leaves behind. A Fixture seeds companies, equipment and drivers, sets the profile's
 * company, and supplies a parent widget whose ReportWindow descendants are counted. open() calls
 * an opener, finds the screen in the shared registry by its kind and waits until it is active.
 * detailTexts() reads one column out of a report's laid-out pages. Message boxes are checked
 * through app.desktop.boxes.
 */
#include "app/reportwindow.h"
#include "reference/screens/frmimprchauffeur.h"
#include "reference/screens/frmimprequipt.h"
#include "reference/screens/frmimpretat.h"
#include "reference/screens/frmimprfournisseur.h"
#include "screendriver.h"
#include "testapp.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// The program around a request screen: a main window to own the report
// windows, a company in store and in the profile.
struct Fixture {
    // Built from the engine and language first; its context carries the database, the profile
    // state and the shared registry that open() searches.
    TestApp app;
    // Parent handed to every opener; reports() finds report windows under it. Declared after app,
    // so it is destroyed first, while the context its children may use still exists.
    QWidget main;

    // The language defaults to French; tests pass "E" for the English profile.
    Fixture(const QString& engine, const QString& language = "F") : app(engine, language)
    {
        // Two companies let the company field switch between two known names. The drivers are
        // chosen so each filter keeps one row: 5 is inactive in TR, 7 is active in TR, and 8 is in
        // the other company.
        store::Connection c(app.context.database);
        c.exec("INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"TR", "TRANSPORT ROBERGE"});
        c.exec("INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"XX", "AUTRE TRANSPORT"});
        for (const char* code : {"123", "A1", "B2"})
            c.exec("INSERT INTO equipt (eqcode, eqcomp) VALUES (?, 'TR')", {code});
        const QString driver = "INSERT INTO ltchau (chnume, chnomc, chcomp, chacti) VALUES (?, ?, ?, ?)";
        c.exec(driver, {5, "LUC CINQ", "TR", "I"});
        c.exec(driver, {7, "MARC SEPT", "TR", "A"});
        c.exec(driver, {8, "JULES HUIT", "XX", "I"});
        // The profile's company, which the screens put in their company field when they open and
        // again when the user comes back to it.
        app.context.state.CompagnieUsager = "TR";
    }
    // Opens the screen as its opener does and waits until it has the focus.
    template <class Screen>
    Screen* open(void (*opener)(AppContext&, QWidget*), const QString& kind)
    {
        // The opener returns nothing, so the screen is found afterwards by its kind in
        // context.shared.
        opener(app.context, &main);
        auto* screen = qobject_cast<Screen*>(app.context.shared.find(kind));
        // Gives nullptr when the kind is not registered, is not of type Screen, or never becomes
        // the active window; callers QVERIFY the result.
        if (!screen || !QTest::qWaitForWindowActive(screen))
            return nullptr;
        return screen;
    }

    // findChildren searches recursively, so a report window anywhere below main is counted.
    QList<ReportWindow*> reports() const { return main.findChildren<ReportWindow*>(); }
};

// Defaults to QLineEdit because most looked-up controls are line edits; the result is null when
// the name or the type does not match.
template <class T = QLineEdit>
T* child(QWidget* screen, const QString& name)
{
    return screen->findChild<T*>(name);
}

// Picks a column by exact left edge: every clipped item whose rectangle starts at left, page after
// page, in item order. Items at any other left edge, or not clipped, are skipped.
QStringList detailTexts(const ReportWindow* report, int left)
{
    QStringList texts;
    for (const store::report::Page& page : report->document().pages)
        for (const store::report::Item& item : page.items)
            if (item.rect.left() == left && item.clip)
                texts << item.text;
    return texts;
}

} // namespace

class TestListingRequests : public QObject {
    Q_OBJECT
private slots:
    // One data row per database engine.
    void statesListFromItsDefaults_data() { testdb::addEngineRows(); }
    void statesListFromItsDefaults()
    {
        QFETCH(QString, engine);
        Fixture f(engine);
        auto* screen = f.open<frmImprEtat>(ouvrirImprEtat, "frmImprEtat");
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QString("Impression des états"));
        // Not modal, so the test can call the opener again while the screen is open.
        QVERIFY(screen->isWindow() && !screen->isModal());
        // The company field has the focus and the profile's company.
        QCOMPARE(QApplication::focusWidget(), child(screen, "textcocomp"));
        QCOMPARE(child(screen, "textcocomp")->text(), QString("TR"));
        // Two characters, the length of the seeded company codes.
        QCOMPARE(child(screen, "textcocomp")->maxLength(), 2);
        QCOMPARE(child(screen, "txtdate")->text(), QString("15-12-2026"));
        QCOMPARE(child(screen, "txtDebutCode")->text(), QString("AA"));
        QCOMPARE(child(screen, "txtFinCode")->text(), QString("ZZ"));
        QCOMPARE(child<QPushButton>(screen, "cmdCancel")->text(), QString("Anuler"));
        // Asking again while it is open brings back the same window.
        ouvrirImprEtat(f.app.context, &f.main);
        QCOMPARE(f.app.context.shared.find("frmImprEtat"), screen);

        // QPointer clears itself when the screen is destroyed, so the guard can show whether
        // confirming closed it.
        QPointer<QWidget> guard(screen);
        // Lower case typed in comes back in upper case.
        child(screen, "txtDebutCode")->setText("qc");
        QCOMPARE(child(screen, "txtDebutCode")->text(), QString("QC"));
        QTest::mouseClick(child<QPushButton>(screen, "cmdConfirmer"), Qt::LeftButton);
        QVERIFY(drive::closed(guard));
        QCOMPARE(f.reports().size(), 1);
        ReportWindow* report = f.reports().first();
        QCOMPARE(report->objectName(), QString("EtatReport"));
        QCOMPARE(report->windowTitle(), QString("Rapport sommaire d'etat"));
        // The first text in that column is the typed start code, so the bound reached the report.
        QCOMPARE(detailTexts(report, 1440 + 720).first(), QString("QC"));
        // A successful request shows no message box.
        QVERIFY(!f.app.desktop.boxes.size());
        // The next opening starts afresh.
        auto* again = f.open<frmImprEtat>(ouvrirImprEtat, "frmImprEtat");
        QVERIFY(again);
        QCOMPARE(child(again, "txtDebutCode")->text(), QString("AA"));
    }

    void englishCaptions_data() { testdb::addEngineRows(); }
    // Each case calls the opener for its kind and reads one control in whatever window the
    // registry then holds for that kind; two rows cover each screen.
    void englishCaptions()
    {
        QFETCH(QString, engine);
        Fixture f(engine, "E");
        struct Case {
            QString kind;
            void (*opener)(AppContext&, QWidget*);
            QString title;
            QString name;
            QString text;
        };
        const std::vector<Case> cases = {
            {"frmImprEtat", ouvrirImprEtat, "States list", "lblDebutCode", "Sart ptinting with the code"},
            {"frmImprEtat", ouvrirImprEtat, "States list", "cmdCancel", "C&ancel"},
            {"frmImprEquipt", ouvrirImprEquipt, "Equipments list", "lblListe", "List  (D)etail / (S)ummary"},
            {"frmImprEquipt", ouvrirImprEquipt, "Equipments list", "cmdAnnuler", "&Annuler"},
            {"frmImprChauffeur", ouvrirImprChauffeur, "Drivers list", "lblActif", "(A)ctive / (I)nactive / (T)All"},
            {"frmImprChauffeur", ouvrirImprChauffeur, "Drivers list", "lbldate", "Report date:"},
            {"frmImprFournisseur", ouvrirImprFournisseur, "Suppliers list", "lblFinCat", "to the category"},
            {"frmImprFournisseur", ouvrirImprFournisseur, "Suppliers list", "cmdConfirmer", "&OK"},
        };
        for (const Case& c : cases) {
            c.opener(f.app.context, &f.main);
            QWidget* screen = f.app.context.shared.find(c.kind);
            QCOMPARE(screen->windowTitle(), c.title);
            QWidget* control = screen->findChild<QWidget*>(c.name);
            QVERIFY2(control, qPrintable(c.name));
            // The table names only labels and buttons; the text is read through whichever cast
            // succeeds.
            const QString text = qobject_cast<QLabel*>(control) ? qobject_cast<QLabel*>(control)->text()
                                                                : qobject_cast<QPushButton*>(control)->text();
            QCOMPARE(text, c.text);
        }
    }

    // The company and date hold the focus while wrong; the close box and
    // Escape always let the user out.
    void fieldsHoldTheFocusButNeverTrapTheUser_data() { testdb::addEngineRows(); }
    void fieldsHoldTheFocusButNeverTrapTheUser()
    {
        QFETCH(QString, engine);
        Fixture f(engine);
        auto* screen = f.open<frmImprChauffeur>(ouvrirImprChauffeur, "frmImprChauffeur");
        QVERIFY(screen);
        QLineEdit* company = child(screen, "textcocomp");
        QLineEdit* name = child(screen, "textnomcomp");
        QLineEdit* date = child(screen, "txtdate");

        // Tab skips the disabled name field and lands on the date; leaving the company field fills
        // the name from ltcomp.
        QTest::keyClick(company, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), date);
        QCOMPARE(name->text(), QString("TRANSPORT ROBERGE"));
        QVERIFY(!name->isEnabled());

        // Another company may be typed; coming back puts the profile's back.
        QTest::keyClick(date, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), company);
        company->clear();
        // keyClicks types lower case, and the field stores upper case with the cursor still at the
        // end, position 2.
        QTest::keyClicks(company, "xx");
        QCOMPARE(company->text(), QString("XX"));
        QCOMPARE(company->cursorPosition(), 2);
        QTest::keyClick(company, Qt::Key_Tab);
        // Leaving the field looks up the typed code, so the name follows the new company.
        QCOMPARE(name->text(), QString("AUTRE TRANSPORT"));
        QTest::keyClick(date, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(company->text(), QString("TR"));

        // A date that is no day keeps the focus, without a message.
        QTest::keyClick(company, Qt::Key_Tab);
        // This text names no real day, so Tab leaves the focus in the field; the next text is a
        // real day and lets it go.
        date->setText("31-02-2024");
        QTest::keyClick(date, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), date);
        date->setText("29-02-2024");
        QTest::keyClick(date, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != date);

        // An unknown company is emptied with its name and keeps the focus,
        // even from Annuler.
        company->setFocus();
        // ZZ is not in ltcomp.
        company->setText("ZZ");
        // The click takes the focus from the company field. Its check empties the field and the
        // name and pulls the focus back, so Annuler does not close the screen.
        QTest::mouseClick(child<QPushButton>(screen, "cmdAnnuler"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), company);
        QCOMPARE(company->text(), QString());
        QCOMPARE(name->text(), QString());
        QVERIFY(screen->isVisible());
        QVERIFY(f.app.desktop.boxes.isEmpty());

        QPointer<QWidget> guard(screen);
        // Escape closes the screen even though the company field is now empty.
        QTest::keyClick(company, Qt::Key_Escape);
        QVERIFY(drive::closed(guard));

        // The close box, while the date holds the focus.
        auto* other = f.open<frmImprEquipt>(ouvrirImprEquipt, "frmImprEquipt");
        QVERIFY(other);
        QTest::keyClick(child(other, "textcocomp"), Qt::Key_Tab);
        // An all-zero date, which the date field rejects like the impossible day above.
        child(other, "txtdate")->setText("00-00-0000");
        QTest::keyClick(child(other, "txtdate"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child(other, "txtdate"));
        QPointer<QWidget> otherGuard(other);
        // close() returns true once the close is accepted, despite the held focus.
        QVERIFY(other->close());
        QVERIFY(drive::closed(otherGuard));
        // Neither closing produced a report.
        QVERIFY(f.reports().isEmpty());
    }

    void driversBoundsAndChoices_data() { testdb::addEngineRows(); }
    void driversBoundsAndChoices()
    {
        QFETCH(QString, engine);
        Fixture f(engine);
        auto* screen = f.open<frmImprChauffeur>(ouvrirImprChauffeur, "frmImprChauffeur");
        QVERIFY(screen);
        auto* actif = child<QComboBox>(screen, "cboActif");
        QCOMPARE(actif->currentText(), QString("I"));
        // Only two choices are offered.
        QCOMPARE(actif->count(), 2);
        QCOMPARE(child<QComboBox>(screen, "cboListe")->currentText(), QString("S"));
        QCOMPARE(child(screen, "txtDebutCode")->text(), QString("0000"));
        QCOMPARE(child(screen, "txtFinCode")->text(), QString("9999"));

        // A bound that is not a whole number: the user is told, the screen stays.
        child(screen, "txtFinCode")->setText("12a");
        // "12a" is not a whole number. Confirm shows a warning, moves the focus to the offending
        // bound and creates no report.
        QTest::mouseClick(child<QPushButton>(screen, "cmdConfirmer"), Qt::LeftButton);
        QCOMPARE(f.app.desktop.texts(), QStringList({"Le numéro de chauffeur doit être un nombre entier."}));
        QCOMPARE(f.app.desktop.boxes.first().icon, QMessageBox::Warning);
        QVERIFY(screen->isVisible());
        QCOMPARE(QApplication::focusWidget(), child(screen, "txtFinCode"));
        QVERIFY(f.reports().isEmpty());

        child(screen, "txtFinCode")->setText("9999");
        QTest::mouseClick(child<QPushButton>(screen, "cmdConfirmer"), Qt::LeftButton);
        QCOMPARE(f.reports().size(), 1);
        QCOMPARE(f.reports().first()->objectName(), QString("ChauffeurReport_S"));
        // Inactive drivers of TR from 0000 to 9999: 5 qualifies, 7 is active and 8 belongs to XX,
        // so the column holds only "5".
        QCOMPARE(detailTexts(f.reports().first(), 1440), QStringList({"5"}));

        // Active drivers, detailed.
        screen = f.open<frmImprChauffeur>(ouvrirImprChauffeur, "frmImprChauffeur");
        QVERIFY(screen);
        child<QComboBox>(screen, "cboActif")->setCurrentText("A");
        child<QComboBox>(screen, "cboListe")->setCurrentText("D");
        QTest::mouseClick(child<QPushButton>(screen, "cmdConfirmer"), Qt::LeftButton);
        // The first report stays open, and the new one is added beside it.
        QCOMPARE(f.reports().size(), 2);
        ReportWindow* detailed = f.reports().last();
        QCOMPARE(detailed->objectName(), QString("ChauffeurReport_D"));
        // Driver 7 is the only active driver in TR.
        QCOMPARE(detailTexts(detailed, 1440), QStringList({"7"}));
    }

    void suppliersWithNoKindChosen_data() { testdb::addEngineRows(); }
    // Run with the English profile to show that the error box stays French.
    void suppliersWithNoKindChosen()
    {
        QFETCH(QString, engine);
        Fixture f(engine, "E");
        auto* screen = f.open<frmImprFournisseur>(ouvrirImprFournisseur, "frmImprFournisseur");
        QVERIFY(screen);
        QCOMPARE(child(screen, "txtcocomp")->text(), QString("TR"));
        // These object names carry an accented letter, spelled exactly as the screen names them.
        QCOMPARE(child(screen, "txtDébutCode")->text(), QString("AAAAAA"));
        QCOMPARE(child(screen, "txtDébutCat")->text(), QString("AA"));
        // Index -1 means that no kind of list is chosen when the screen opens.
        QCOMPARE(child<QComboBox>(screen, "cboListe")->currentIndex(), -1);
        QPointer<QWidget> guard(screen);
        // Confirming with no kind chosen shows one box and closes the screen.
        QTest::mouseClick(child<QPushButton>(screen, "cmdConfirmer"), Qt::LeftButton);
        // In French whatever the profile, and the screen closes without a report.
        QCOMPARE(f.app.desktop.boxes.size(), 1);
        QCOMPARE(f.app.desktop.boxes.first().text, QString("Veuillez choisir le type de rapport désiré"));
        QCOMPARE(f.app.desktop.boxes.first().title, QString("Erreur création rapport"));
        QCOMPARE(f.app.desktop.boxes.first().icon, QMessageBox::Warning);
        QVERIFY(drive::closed(guard));
        QVERIFY(f.reports().isEmpty());

        screen = f.open<frmImprFournisseur>(ouvrirImprFournisseur, "frmImprFournisseur");
        QVERIFY(screen);
        // Choosing a kind lets the same request produce a report.
        child<QComboBox>(screen, "cboListe")->setCurrentText("A");
        QTest::mouseClick(child<QPushButton>(screen, "cmdConfirmer"), Qt::LeftButton);
        QCOMPARE(f.reports().size(), 1);
        // The preview speaks the English profile's language; only the box above stays French.
        QCOMPARE(f.reports().first()->windowTitle(), QString("Suppliers address report"));
    }

    // A second detailed equipment list, while the first is open, shows its
    // own range; the first keeps its rows.
    void secondDetailedEquipmentList_data() { testdb::addEngineRows(); }
    void secondDetailedEquipmentList()
    {
        QFETCH(QString, engine);
        Fixture f(engine);
        // Each call opens a fresh equipment screen, switches the list from S to D and confirms one
        // range. QVERIFY and QCOMPARE inside the lambda return from the lambda only.
        auto request = [&f](const QString& first, const QString& last) {
            auto* screen = f.open<frmImprEquipt>(ouvrirImprEquipt, "frmImprEquipt");
            QVERIFY(screen);
            QCOMPARE(child<QComboBox>(screen, "cboListe")->currentText(), QString("S"));
            child<QComboBox>(screen, "cboListe")->setCurrentText("D");
            child(screen, "txtDebutCode")->setText(first);
            child(screen, "txtFinCode")->setText(last);
            QTest::mouseClick(child<QPushButton>(screen, "cmdConfirmer"), Qt::LeftButton);
        };
        // A1 to B2 keeps A1 and B2 but not 123, because '1' sorts before 'A' when compared as
        // text.
        request("A1", "B2");
        // 123 to 123 keeps only 123, and the first report keeps its own rows.
        request("123", "123");
        QCOMPARE(f.reports().size(), 2);
        QCOMPARE(f.reports()[0]->objectName(), QString("EquiptReport_D"));
        QCOMPARE(f.reports()[0]->windowTitle(), QString("Rapport détaillé d'équipement"));
        // mid(0, 1) keeps only the first text, which must be the range's start code.
        QCOMPARE(detailTexts(f.reports()[0], 1440).mid(0, 1), QStringList({"A1"}));
        QVERIFY(detailTexts(f.reports()[0], 1440).contains("B2"));
        QCOMPARE(detailTexts(f.reports()[1], 1440).first(), QString("123"));
        QVERIFY(!detailTexts(f.reports()[1], 1440).contains("A1"));
        // Both previews stay shown side by side.
        QVERIFY(f.reports()[0]->isVisible() && f.reports()[1]->isVisible());
    }
};

// QTEST_MAIN builds the QApplication that the widgets need and runs every private slot, with its
// data rows.
QTEST_MAIN(TestListingRequests)
#include "tst_listingrequests.moc"
