/*
 * Drives the envelope-printing screen through a Qt Test class, with each slot building its own
 * Fixture so that every case starts from a freshly seeded store. The Fixture seeds one company and
 * two trip sheets, opens the screen through ouvrirImprEnveloppe under a parent widget, and
 * collects the ReportWindow children that a confirmation leaves under that parent. The slots check
 * captions and defaults, confirming with Enter and the PDF of the preview, the validation of the
 * driver bounds, and the way out when the profile's company is unknown. Message boxes are checked
 * through app.desktop.boxes.
 */
#include "app/reportwindow.h"
#include "screendriver.h"
#include "testapp.h"
#include "tripsheets/enveloppes.h"
#include "tripsheets/screens/frmimprenveloppe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A main window to own the report windows, a company in store and in the
// profile, and two trip sheets: TR 7 of three lines and TR 8 of one.
struct Fixture {
    TestApp app;
    QWidget main;

    // TR 7 gets three identical lines, so the report must repeat its row three times.
    // CompagnieUsager is set to TR so that the screen's company field starts with a company that
    // exists in store.
    explicit Fixture(const QString& engine, const QString& language = "F") : app(engine, language)
    {
        store::Connection c(app.context.database);
        c.exec("INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"TR", "TRANSPORT ROBERGE"});
        tripsheets::LigneEnveloppe ligne;
        ligne.entype = "MI";
        ligne.enprov = "QC";
        ligne.endevi = "K";
        const QDate date(2004, 3, 5);
        tripsheets::ecrireEnveloppe(c, {"TR", 7, "T100", 12, date, 200403}, {ligne, ligne, ligne});
        tripsheets::ecrireEnveloppe(c, {"TR", 8, "B2", 3000, date, 200404}, {ligne});
        app.context.state.CompagnieUsager = "TR";
    }

    // Returns null rather than a screen that never became active, so callers can QVERIFY it before
    // touching any field. The screen is fetched from app.context.shared by its name.
    frmImprEnveloppe* open()
    {
        ouvrirImprEnveloppe(app.context, &main);
        auto* screen = qobject_cast<frmImprEnveloppe*>(app.context.shared.find("frmImprEnveloppe"));
        return screen && QTest::qWaitForWindowActive(screen) ? screen : nullptr;
    }
    // findChildren searches recursively, so this sees every report window opened with main as an
    // ancestor, and only those.
    QList<ReportWindow*> reports() const { return main.findChildren<ReportWindow*>(); }
};

// Both helpers find children by object name, so the tests depend on the names the screen gives its
// widgets.
QLineEdit* field(QWidget* screen, const char* name) { return screen->findChild<QLineEdit*>(name); }
QPushButton* button(QWidget* screen, const char* name) { return screen->findChild<QPushButton*>(name); }

} // namespace

class TestFrmImprEnveloppe : public QObject {
    Q_OBJECT
private slots:
    // The French-Canadian default locale is set once, before any slot opens a screen.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    // The defaults list every trip sheet, each line on its own row; the PDF
    // of the preview holds them.
    void defaultsListEveryLine_data() { testdb::addEngineRows(); }
    void defaultsListEveryLine()
    {
        QFETCH(QString, engine);
        // The tool is checked first, so a host without it fails here with a named cause rather
        // than later at the PDF comparison.
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "pdftotext (poppler-utils) is needed");
        Fixture f(engine);
        frmImprEnveloppe* screen = f.open();
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QString("Impression des enveloppes"));
        QVERIFY(screen->isWindow() && !screen->isModal());
        QCOMPARE(QApplication::focusWidget(), field(screen, "txtcocomp"));
        struct Default {
            const char* name;
            QString text;
            int limit;
        };
        // Text and maxLength are checked together for each field: the truck bounds default to
        // ****** through ZZZZZZ and the driver bounds to 0 through 9999.
        for (const Default& d : std::vector<Default>{{"txtcocomp", "TR", 2},
                                                     {"txtdate", "15-12-2026", 10},
                                                     {"txtDebutEquip", "******", 6},
                                                     {"txtFinEquip", "ZZZZZZ", 6},
                                                     {"txtDebutChau", "0", 4},
                                                     {"txtFinChau", "9999", 4}}) {
            QCOMPARE(field(screen, d.name)->text(), d.text);
            QCOMPARE(field(screen, d.name)->maxLength(), d.limit);
        }
        QCOMPARE(button(screen, "cmdConfirmer")->text(), QString("&Confirmer"));
        QCOMPARE(button(screen, "cmdCancel")->text(), QString("Anuler"));
        QCOMPARE(screen->findChild<QLabel*>("lblDebutChau")->text(), QString("Impression du code Chaufeur:"));
        // Opening a second time must hand back the same instance registered under frmImprEnveloppe
        // instead of creating another.
        ouvrirImprEnveloppe(f.app.context, &f.main);
        QCOMPARE(f.app.context.shared.find("frmImprEnveloppe"), screen);

        // Enter in a field confirms, OK being the default button.
        QPointer<QWidget> guard(screen);
        QVERIFY(button(screen, "cmdConfirmer")->isDefault());
        // Return is sent to the focused company field, which checks that the key reaches the
        // default button from a line edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(drive::closed(guard));
        QVERIFY(f.app.desktop.boxes.isEmpty());
        QCOMPARE(f.reports().size(), 1);
        ReportWindow* report = f.reports().first();
        QCOMPARE(report->objectName(), QString("EnveloppeReport"));
        QCOMPARE(report->windowTitle(), QString("Liste des Enveloppes"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("enveloppes.pdf");
        QVERIFY(report->saveAsPdf(pdf));
        const QString text = pdfText(pdf);
        for (const char* expected :
             {"LISTE DES ENVELOPPES", "15-12-2026", "Numéro Env.", "Équipement", "Chauffeur", "Date Env.", "Période"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // The filter keeps lines that start with a number, a word, a number and two digits
        // followed by a dash. Detail rows match this pattern and headings do not, so the three
        // lines of TR 7 and the one line of TR 8 leave exactly four rows, in that order.
        const QStringList rows = text.split('\n').filter(QRegularExpression("^\\s*\\d+\\s+\\S+\\s+\\d+\\s+\\d\\d-"));
        // For example, TR 7 must print as "7 T100 12 05-03-2004 200403", with its columns
        // following the header order: envelope, equipment, driver, date and period.
        const QRegularExpression seven("^\\s*7\\s+T100\\s+12\\s+05-03-2004\\s+200403\\s*$");
        const QRegularExpression eight("^\\s*8\\s+B2\\s+3000\\s+05-03-2004\\s+200404\\s*$");
        QCOMPARE(rows.size(), 4);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(seven.match(rows[i]).hasMatch(), qPrintable(rows[i]));
        QVERIFY2(eight.match(rows[3]).hasMatch(), qPrintable(rows[3]));

        // Escape closes the preview.
        QPointer<QWidget> apercu(report);
        report->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(report));
        QTest::keyClick(report, Qt::Key_Escape);
        // Escape is sent only once the report is active, so this covers the window's own key
        // handling.
        QVERIFY(drive::closed(apercu));
    }

    void englishCaptions()
    {
        // Only the sqlite engine is used, with language "E" selecting the English captions.
        Fixture f("sqlite", "E");
        frmImprEnveloppe* screen = f.open();
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QString("Trip sheets list"));
        const std::vector<std::pair<const char*, QString>> labels = {
            {"lblcocomp", "Company code:"},
            {"lbldate", "Report date"},
            {"lblDebutEquip", "Start printing whit the truck code"},
            {"lblFinEquip", "to the truck code"},
            {"lblDebutChau", "Start printing with the driver code"},
            {"lblFinChau", "to the driver code"},
        };
        // Captions are compared verbatim, spelling included.
        for (const auto& [name, text] : labels)
            QCOMPARE(screen->findChild<QLabel*>(name)->text(), text);
        QCOMPARE(button(screen, "cmdConfirmer")->text(), QString("&OK"));
        QCOMPARE(button(screen, "cmdCancel")->text(), QString("C&ancel"));
    }

    // A driver bound that is not a whole number is told; the screen stays
    // open with the bound selected, and the list runs once it is mended.
    void driverBoundNotAWholeNumber_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        const QString french = "Le numéro de chauffeur doit être un nombre entier.";
        QTest::newRow("decimal") << "txtDebutChau"
                                 << "1.5"
                                 << "F" << french;
        QTest::newRow("letters") << "txtFinChau"
                                 << "12a"
                                 << "F" << french;
        // An empty bound counts as not a whole number too, and its message is checked in English.
        QTest::newRow("empty") << "txtFinChau"
                               << ""
                               << "E"
                               << "The driver number must be a whole number.";
    }
    void driverBoundNotAWholeNumber()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, language);
        QFETCH(QString, message);
        Fixture f("sqlite", language);
        frmImprEnveloppe* screen = f.open();
        QVERIFY(screen);
        QLineEdit* bound = field(screen, qPrintable(name));
        bound->setText(text);
        QTest::mouseClick(button(screen, "cmdConfirmer"), Qt::LeftButton);
        // A list holding just the one message means exactly one box was raised.
        QCOMPARE(f.app.desktop.texts(), QStringList({message}));
        QCOMPARE(f.app.desktop.boxes.first().icon, QMessageBox::Warning);
        QVERIFY(screen->isVisible());
        // Focus goes back to the rejected bound with all its text selected, so typing replaces it.
        // For the empty row, the selection is empty as well.
        QCOMPARE(QApplication::focusWidget(), bound);
        QCOMPARE(bound->selectedText(), text);
        QVERIFY(f.reports().isEmpty());

        // 3000 passes as either bound: as the start it still leaves 9999 as the end, and as the
        // end it still starts from 0. Either way, one report must open.
        bound->setText("3000");
        QTest::mouseClick(button(screen, "cmdConfirmer"), Qt::LeftButton);
        QCOMPARE(f.reports().size(), 1);
    }

    // The profile's company is not in store: the field cannot be left for
    // another field or Confirmer, but Anuler still lets the clerk out.
    void missingCompanyLeavesAWayOut()
    {
        Fixture f("sqlite");
        // The profile company is changed after seeding but before open(), so the screen starts
        // with QQ, which is not in store.
        f.app.context.state.CompagnieUsager = "QQ";
        frmImprEnveloppe* screen = f.open();
        QVERIFY(screen);
        QLineEdit* company = field(screen, "txtcocomp");
        QCOMPARE(company->text(), QString("QQ"));
        // With the unknown company, Confirmer clears both the code and the name field, keeps focus
        // on the code and produces no report.
        QTest::mouseClick(button(screen, "cmdConfirmer"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), company);
        QCOMPARE(company->text(), QString());
        QCOMPARE(field(screen, "txtnomcomp")->text(), QString());
        QVERIFY(f.reports().isEmpty());

        QPointer<QWidget> guard(screen);
        // Cancel must close the screen without raising a box or opening a report.
        QTest::mouseClick(button(screen, "cmdCancel"), Qt::LeftButton);
        QVERIFY(drive::closed(guard));
        QVERIFY(f.reports().isEmpty());
        QVERIFY(f.app.desktop.boxes.isEmpty());
    }
};

// QTEST_MAIN builds the application object and runs each private slot, feeding the rows of its
// _data slot. The moc include is needed because this .cpp declares a Q_OBJECT class.
QTEST_MAIN(TestFrmImprEnveloppe)
#include "tst_frmimprenveloppe.moc"
