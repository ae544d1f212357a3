/*
 * Tests the period report screens: the IFTA return of frmRapFuelTaxes, computed or filed and then
 * compared, the filed returns' list, the fuel purchases and the distances per unit, their captions
 * and defaults, and an English profile that must see no French in the windows and reports the
 * program adds. The Fixture fills February 2024 distances and purchases for TR and for XY, plus
 * tax rates for QC and ON, and parents every screen to main so that the report windows are found
 * by object name. A return opens its totals first, FuelTaxesEntReport, and closing it opens its
 * lines, FuelTaxesReport; a recomputed return can then open ComparaisonIftaReport. The helpers
 * read printed items by left edge or by text.
 */
#include "app/reportwindow.h"
#include "demoposting.h"
#include "period/filedreturns.h"
#include "period/ifta.h"
#include "period/iftareports.h"
#include "period/screens/frmdashboard.h"
#include "period/screens/frmfiledreturns.h"
#include "period/screens/frmjournal.h"
#include "period/screens/frmrapachatscarb.h"
#include "period/screens/frmrapfueltaxes.h"
#include "period/screens/frmrapmilequip.h"
#include "period/worksession.h"
#include "screendriver.h"
#include "testapp.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program around a request screen: a main window to own the report
// windows, two companies with posted distances and purchases.
struct Fixture {
    // Built with the engine and the profile language; the tests also set userName and
    // CompagnieUsager on its context.
    TestApp app;
    // Parent of the screens and of every report window that the tests look up.
    QWidget main;

    Fixture(const QString& engine, const QString& language = "F") : app(engine, language)
    {
        store::Connection c(app.context.database);
        c.exec("INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"TR", "TRANSPORT ROBERGE"});
        c.exec("INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"XY", "AUTRE TRANSPORT"});
        const QString km =
            "INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) VALUES (?, ?, ?, ?, ?, ?)";
        // TR's unit T1 has 1000 km in QC and 1500 in ON, with fuel 300 and 700; XY's small row
        // must stay out of TR's reports.
        c.exec(km, {"TR", "T1", "QC", 202402, 300, 1000});
        c.exec(km, {"TR", "T1", "ON", 202402, 700, 1500});
        c.exec(km, {"XY", "X9", "QC", 202402, 5, 5});
        const QString fuel =
            "INSERT INTO ltfuel (elcomp, elcoeq, elprov, elperi, elfour, elnume, elnufa, ellieu, elquan) "
            "VALUES (?, ?, ?, ?, 'ESSO', 1, 'F', 'LEVIS', ?)";
        // One purchase for each company, TR's 300 in QC.
        c.exec(fuel, {"TR", "T1", "QC", 202402, 300});
        c.exec(fuel, {"XY", "X9", "QC", 202402, 5});
        // QC has both a rate and a surcharge rate, ON only a rate; the return's lines print QC
        // twice, the second as the surcharge.
        c.exec("UPDATE ltetat SET ettxfc = 0.15, ettxfa = 0.05 WHERE etcode = 'QC'");
        c.exec("UPDATE ltetat SET ettxfc = 0.2 WHERE etcode = 'ON'");
        app.context.state.CompagnieUsager = "TR";
    }

    template <class Screen>
    Screen* open()
    {
        // main owns the screen; null comes back when the window does not become active before
        // qWaitForWindowActive times out.
        auto* screen = new Screen(app.context, &main);
        screen->show();
        if (!QTest::qWaitForWindowActive(screen))
            return nullptr;
        return screen;
    }

    // All report windows under main, including closed ones not yet deleted.
    QList<ReportWindow*> reports() const { return main.findChildren<ReportWindow*>(); }
    ReportWindow* report(const QString& name) const
    {
        // The first visible window with that object name, or null.
        for (ReportWindow* r : reports())
            if (r->objectName() == name && r->isVisible())
                return r;
        return nullptr;
    }
};

void type(QWidget* screen, const QString& name, const QString& text)
{
    auto* field = screen->findChild<QLineEdit*>(name);
    // A failed QVERIFY2 here returns from this helper only; the calling test goes on.
    QVERIFY2(field, qPrintable(name));
    field->setText(text);
}

void confirm(QWidget* screen) { QTest::mouseClick(screen->findChild<QPushButton*>("cmdConfirmer"), Qt::LeftButton); }

// The texts of a report's fields at that left edge (twips from the page's edge), in page order.
QStringList column(const ReportWindow* report, int left)
{
    QStringList texts;
    if (!report)
        return texts;
    for (const store::report::Page& page : report->document().pages)
        for (const store::report::Item& item : page.items)
            if (item.rect.left() == 1440 + left && item.clip)
                texts << item.text;
    return texts;
}

// Whether a text the report prints contains that.
bool prints(const ReportWindow* report, const QString& text)
{
    if (!report)
        return false;
    for (const store::report::Page& page : report->document().pages)
        for (const store::report::Item& item : page.items)
            if (item.text.contains(text))
                return true;
    return false;
}

// Closes the report window of that name, which must be open.
void closeReport(Fixture& f, const QString& name)
{
    QPointer<QWidget> window(f.report(name));
    QVERIFY2(window, qPrintable(name));
    window->close();
    // The report must be deleted, not just hidden, for the guard to turn null.
    QVERIFY(drive::closed(window));
}

// The return of TR's first quarter of 2024 asked by that button; its totals
// window closed, so that its lines show.
void requestFirstQuarter(Fixture& f, const char* button)
{
    // The box that filing asks comes during the click, so callers queue the answer before calling.
    auto* screen = f.open<frmRapFuelTaxes>();
    QVERIFY(screen);
    type(screen, "txtperi", "202401");
    type(screen, "txtperf", "202403");
    QTest::mouseClick(screen->findChild<QPushButton*>(button), Qt::LeftButton);
    // Closing the totals opens the lines that the caller then reads.
    closeReport(f, "FuelTaxesEntReport");
}

// Every text a window shows: its title, labels, buttons, frames and grid,
// and for a report preview what it prints, less the words of its layout that
// are left out (those a report taken over prints in French for everyone) and
// the title it was given.
QStringList shownTexts(QWidget* window, const QString& title = {})
{
    QStringList texts{window->windowTitle()};
    for (QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    for (QGroupBox* frame : window->findChildren<QGroupBox*>())
        texts << frame->title();
    for (QTableWidget* grid : window->findChildren<QTableWidget*>())
        for (int c = 0; c < grid->columnCount(); ++c) {
            texts << grid->horizontalHeaderItem(c)->text();
            for (int row = 0; row < grid->rowCount(); ++row)
                texts << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
        }
    if (auto* report = qobject_cast<ReportWindow*>(window))
        for (const store::report::Page& page : report->document().pages)
            for (const store::report::Item& item : page.items)
                if (item.kind == store::report::Item::Kind::Text && item.text != title)
                    texts << item.text;
    return texts;
}

} // namespace

class TestFrmRapports : public QObject {
    Q_OBJECT
private slots:
    // The totals window first; closing it is the one way to the lines; closing
    // those ends the report.
    void returnInTwoWindows_data() { testdb::addEngineRows(); }
    void returnInTwoWindows()
    {
        // The totals show first and alone; the screen closes on confirmation.
        QFETCH(QString, engine);
        Fixture f(engine);
        auto* screen = f.open<frmRapFuelTaxes>();
        QVERIFY(screen);
        QPointer<QWidget> guard(screen);
        QCOMPARE(screen->windowTitle(), QString("Rapport Fuel Taxes  (I.F.T.A.)"));
        QCOMPARE(screen->findChild<QLineEdit*>("textcocomp")->text(), QString("TR"));
        type(screen, "txtperi", "202401");
        type(screen, "txtperf", "202403");
        confirm(screen);
        QVERIFY(drive::closed(guard));
        QCOMPARE(f.reports().size(), 1);
        ReportWindow* totals = f.report("FuelTaxesEntReport");
        QVERIFY(totals);
        QCOMPARE(totals->windowTitle(), QString("Rapport I.F.T.A."));
        // The distances 1000 + 1500 = 2500, the fuel 300 + 700 = 1000, and 2500 / 1000 = 2,50;
        // XY's rows are left out.
        QCOMPARE(column(totals, 2592), (QStringList{"2500", "1000", "2,50"}));

        QPointer<QWidget> first(totals);
        totals->close();
        QVERIFY(drive::closed(first));
        ReportWindow* lines = f.report("FuelTaxesReport");
        QVERIFY(lines);
        // Jurisdiction names in print order, QC's surcharge on its own line.
        QCOMPARE(column(lines, 0), (QStringList{"ONTARIO", "QUEBEC", "QUEBEC (surtaxe)"}));
        // Amounts are printed in the locale's currency format, with a no-break space before the
        // dollar sign.
        QCOMPARE(column(lines, 8032), (QStringList{"-20,00\u00a0$", "15,00\u00a0$", "20,00\u00a0$", "15,00\u00a0$"}));
        QPointer<QWidget> second(lines);
        lines->close();
        QVERIFY(drive::closed(second));
        // Closing the lines ends the report with no window left and no box.
        QVERIFY(f.reports().isEmpty());
        QVERIFY(f.app.desktop.boxes.isEmpty());
    }

    // "Produire la déclaration" asks first, then files the return and says so under its title;
    // computed again after a late total, the return is followed by its
    // comparison with the filed one; the filed one reprints from its screen.
    void fileThenCompare_data() { testdb::addEngineRows(); }
    void fileThenCompare()
    {
        QFETCH(QString, engine);
        Fixture f(engine);
        // The filed return records this user.
        f.app.context.state.userName = "user1";
        const auto request = [&f](const char* button) { requestFirstQuarter(f, button); };
        // Queued before the click, because filing first asks a question with Yes and No.
        f.app.desktop.answers.enqueue(QMessageBox::Yes);
        request("cmdProduire");
        QCOMPARE(f.app.desktop.boxes.size(), 1);
        QCOMPARE(f.app.desktop.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
        // The Question icon means nothing was found that stops a filing.
        QCOMPARE(f.app.desktop.boxes[0].icon, QMessageBox::Question); // nothing found that stops a filing
        f.app.desktop.clear();
        QVERIFY(prints(f.report("FuelTaxesReport"), "Déclaration produite le"));
        closeReport(f, "FuelTaxesReport");
        QVERIFY(f.reports().isEmpty()); // nothing filed before: nothing to compare

        // A late 100 km in QC for March, added after the filing.
        testdb::exec(f.app.context.database, "INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) "
                                             "VALUES ('TR', 'T9', 'QC', 202403, 40, 100)");
        // Recomputing with Confirmer prints the current rates under the title, and the comparison
        // opens once the lines are closed.
        request("cmdConfirmer");
        QVERIFY(prints(f.report("FuelTaxesReport"), "Taux courants (table des états)"));
        closeReport(f, "FuelTaxesReport");
        ReportWindow* comparison = f.report("ComparaisonIftaReport");
        QVERIFY(comparison);
        QVERIFY(prints(comparison, "Comparée à : Déclaration produite le"));
        // Ontario's kilometres as filed, then Quebec's grown by the late 100.
        QCOMPARE(column(comparison, 2016).mid(0, 6), (QStringList{"1500", "1500", "0", "1000", "1100", "100"}));
        closeReport(f, "ComparaisonIftaReport");

        auto* list = f.open<frmFiledReturns>();
        QVERIFY(list);
        auto* grid = list->findChild<QTableWidget*>("grdFiledReturns");
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->item(0, 1)->text(), QString("TR"));
        // Reprinting opens the same two windows; the amounts are those filed, unchanged by the
        // late row.
        QTest::mouseClick(list->findChild<QPushButton*>("cmdReimprimer"), Qt::LeftButton);
        closeReport(f, "FuelTaxesEntReport");
        QVERIFY(prints(f.report("FuelTaxesReport"), "Déclaration produite le"));
        QCOMPARE(column(f.report("FuelTaxesReport"), 8032),
                 (QStringList{"-20,00\u00a0$", "15,00\u00a0$", "20,00\u00a0$", "15,00\u00a0$"}));
        QVERIFY(f.app.desktop.boxes.isEmpty());
    }

    // The filed returns' window: Réimprimer with no return chosen says so; a
    // return filed meanwhile shows once refreshed; Escape closes the window.
    void filedReturnsWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("choose");
        QTest::newRow("French") << "F" << "Choisissez une déclaration dans la liste.";
        QTest::newRow("English") << "E" << "Choose a return in the list.";
    }
    void filedReturnsWindow()
    {
        QFETCH(QString, language);
        QFETCH(QString, choose);
        Fixture f("sqlite", language);
        auto* list = f.open<frmFiledReturns>();
        QVERIFY(list);
        auto* grid = list->findChild<QTableWidget*>("grdFiledReturns");
        QCOMPARE(grid->rowCount(), 0);
        // With no row chosen, Réimprimer shows one box and opens no report.
        QTest::mouseClick(list->findChild<QPushButton*>("cmdReimprimer"), Qt::LeftButton);
        QCOMPARE(f.app.desktop.texts(), QStringList{choose});
        QVERIFY(f.reports().isEmpty());

        store::Connection c(f.app.context.database);
        // Filing directly through the period API under a new session; the list does not show it
        // until it reloads.
        const period::WorkSession session = period::newWorkSession();
        const period::IftaRequest request{"TR", "202401", "202403"};
        period::fileReturn(c, session, request, period::computeIfta(c, session, request), "user1",
                           QDateTime::currentDateTime());
        QTest::mouseClick(list->findChild<QPushButton*>("cmdRafraichir"), Qt::LeftButton);
        QCOMPARE(grid->rowCount(), 1);

        QPointer<QWidget> window(list);
        // Escape on the grid closes the list, which is then deleted.
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(drive::closed(window));
    }

    // Each refusal leaves the screen open with its box; a profile in neither
    // language reads the French one.
    void returnRefused_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        for (const QString& e : testdb::engines()) {
            // The same refusals run on every engine; an empty focus means the focus is not
            // checked.
            const QByteArray n = e.toUtf8();
            QTest::addRow("%s empty", n.constData()) << e << "F"
                                                     << ""
                                                     << "202403"
                                                     << "Rapport"
                                                     << "Il est nécessaire d'entrer une période de début et de fin"
                                                     << "txtperi";
            QTest::addRow("%s empty, English", n.constData()) << e << "E"
                                                              << "202401"
                                                              << ""
                                                              << "Report"
                                                              << "You must enter an start and end period"
                                                              << "txtperf";
            QTest::addRow("%s not a period", n.constData())
                << e << "F"
                << "202401"
                << "2024-3"
                << "Rapport"
                << "La période « 2024-3 » doit avoir six chiffres, l'année puis le mois (AAAAMM)."
                << "txtperf";
            QTest::addRow("%s no data", n.constData()) << e << "F"
                                                       << "202301"
                                                       << "202312"
                                                       << "Rapport I.F.T.A."
                                                       << "Aucune donnée n'est disponible pour créer le rapport"
                                                       << "";
            // The English title starts with a space, and the check keeps it.
            QTest::addRow("%s no data, English", n.constData()) << e << "E"
                                                                << "202301"
                                                                << "202312"
                                                                << " IFTA report"
                                                                << "No data is available for the report"
                                                                << "";
            // Unlike the register screen, where an unknown language gets English, this screen
            // answers in French.
            QTest::addRow("%s no data, other language", n.constData())
                << e << "X"
                << "202301"
                << "202312"
                << "Rapport I.F.T.A."
                << "Aucune donnée n'est disponible pour créer le rapport"
                << "";
        }
        // Reversed periods and a month past 12 are told as such, not as no data or as a length.
        QTest::newRow("reversed") << "sqlite" << "F"
                                  << "202403"
                                  << "202401"
                                  << "Rapport"
                                  << "La période de début 202403 est après la période de fin 202401."
                                  << "txtperi";
        QTest::newRow("month 13, English") << "sqlite" << "E"
                                           << "202401"
                                           << "202413"
                                           << "Report"
                                           << "The period \"202413\" has no valid month: the month is 01 to 12."
                                           << "txtperf";
    }
    void returnRefused()
    {
        QFETCH(QString, engine);
        QFETCH(QString, language);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        Fixture f(engine, language);
        auto* screen = f.open<frmRapFuelTaxes>();
        QVERIFY(screen);
        type(screen, "txtperi", first);
        type(screen, "txtperf", last);
        confirm(screen);
        QCOMPARE(f.app.desktop.boxes.size(), 1);
        QCOMPARE(f.app.desktop.boxes[0].title, title);
        QCOMPARE(f.app.desktop.boxes[0].text, text);
        QCOMPARE(f.app.desktop.boxes[0].icon, QMessageBox::Warning);
        QVERIFY(screen->isVisible());
        QVERIFY(f.reports().isEmpty());
        // A refused period puts the focus back on the field at fault.
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget(), screen->findChild<QLineEdit*>(focus));
        // The screen stays open after a refusal, so the test deletes it itself.
        delete screen;
    }

    // The purchases and the distances keep to the company of the screen and
    // print their periods in the title.
    void companyReports_data() { testdb::addEngineRows(); }
    void companyReports()
    {
        QFETCH(QString, engine);
        Fixture f(engine);
        auto* purchases = f.open<frmRapAchatsCarb>();
        QVERIFY(purchases);
        type(purchases, "txtperi", "202401");
        type(purchases, "txtperf", "202403");
        confirm(purchases);
        // The purchases report keeps to TR: its first column and its quantity column show only
        // T1's QC purchase of 300.
        ReportWindow* bought = f.report("AchatsCarbReport");
        QVERIFY(bought);
        QCOMPARE(bought->windowTitle(), QString("Rapport des achats carburant"));
        QCOMPARE(column(bought, 0), (QStringList{"QC", "T1"}));
        QCOMPARE(column(bought, 7776), (QStringList{"300", "300"}));

        // Opened as open() does, with main as parent, waiting for it to become active.
        auto* mileage = new frmRapMilEquip(f.app.context, &f.main);
        mileage->show();
        QVERIFY(QTest::qWaitForWindowActive(mileage));
        type(mileage, "txtperi", "202401");
        type(mileage, "txtperf", "202403");
        confirm(mileage);
        ReportWindow* distances = f.report("MilEquipReport");
        QVERIFY(distances);
        QCOMPARE(column(distances, 2016), (QStringList{"T1", "T1"}));
        // Each of T1's distances prints twice in that column.
        QCOMPARE(column(distances, 4896), (QStringList{"1500", "1500", "1000", "1000"}));
        bool titled = false;
        // The title must hold the two periods exactly as typed.
        for (const store::report::Item& item : distances->document().pages[0].items)
            titled |= item.text == "pour les périodes entre 202401 et 202403";
        QVERIFY(titled);
        QVERIFY(f.app.desktop.boxes.isEmpty());
    }

    // Captions and defaults, French and English.
    // Under an English profile the windows and reports the program adds
    // speak English only: the journal and a posting's lines, the filed
    // returns, the comparison, the dashboard and its PDF, and the return,
    // filed or not, the line under its title included.
    void addedWindowsInEnglish()
    {
        Fixture f("sqlite", "E");
        f.app.context.state.userName = "user1";
        {
            store::Connection c(f.app.context.database);
            // Adds demo postings whose company, DM, the journal and the dashboard read below.
            testdb::postDemo(c);
        }
        QList<std::pair<QString, QStringList>> shown;
        // Records a window's texts under a name; a null window fails and returns from this lambda
        // only.
        const auto add = [&shown](const QString& what, QWidget* window, const QString& title = {}) {
            QVERIFY2(window, qPrintable(what));
            shown.append({what, shownTexts(window, title)});
        };
        const auto request = [&f](const char* button) { requestFirstQuarter(f, button); };
        // The English title of the return is built apart, and shownTexts skips it by its exact
        // text.
        const QString title = period::titreFuelTaxes({"TR", "202401", "202403", "**", "ZZ", "******", "ZZZZZZ"}, true);
        f.app.desktop.answers.enqueue(QMessageBox::Yes);
        request("cmdProduire");
        f.app.desktop.clear();
        add("filed return", f.report("FuelTaxesReport"), title);
        closeReport(f, "FuelTaxesReport");
        testdb::exec(f.app.context.database, "INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) "
                                             "VALUES ('TR', 'T9', 'QC', 202403, 40, 100)");
        request("cmdConfirmer");
        add("return", f.report("FuelTaxesReport"), title);
        closeReport(f, "FuelTaxesReport");
        add("comparison", f.report("ComparaisonIftaReport"));
        closeReport(f, "ComparaisonIftaReport");
        add("filed returns", f.open<frmFiledReturns>());

        // Switching to DM, the company of the demo postings, for the journal and the dashboard.
        f.app.context.state.CompagnieUsager = "DM";
        frmJournal journal(f.app.context);
        drive::show(&journal);
        add("journal", &journal);
        drive::click(&journal, "cmdImprimer");
        add("posted lines", journal.findChild<ReportWindow*>("PostedLinesReport"));

        // The dashboard for DM between 202607 and 202609; its PDF is written to a temporary folder
        // and read back as text.
        frmDashboard* dashboard = montrerTableau(f.app.context, "DM", 202607, 202609, &f.main);
        add("dashboard", dashboard);
        QTemporaryDir dir;
        QVERIFY(dashboard->saveAsPdf(dir.filePath("dashboard.pdf")));
        shown.append({"dashboard PDF", {pdfText(dir.filePath("dashboard.pdf"))}});
        QVERIFY2(f.app.desktop.boxes.isEmpty(), qPrintable(f.app.desktop.texts().join('\n')));

        // French words are matched as whole words, ignoring case; the Unicode option lets \b work
        // around accented letters such as É.
        const QRegularExpression french(
            "\\b(Déclarations?|Aucune?|Imprimer|Réimprimer|Fermer|Rafraîchir|Annuler|Enregistrer|Écart|taux|"
            "Périodes?|Trimestre|Compagnie|Usager|Produite|Juridictions?|Carburant|Lignes?|Achats|Unités?|"
            "Équipement|Chauffeur|Enveloppes?|Montant|Déclarée|Nouvelle|Comparée|Kilomètres|et|par|des)\\b",
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        QStringList found;
        for (const auto& [what, texts] : shown) {
            // Each window must have shown some text, so an empty window cannot pass.
            QVERIFY2(texts.size() > 1 || !texts.value(0).isEmpty(), qPrintable(what));
            for (const QString& text : texts)
                if (french.match(text).hasMatch())
                    found << what + ": " + text;
        }
        // Every French hit is listed with the window it came from.
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void captions_data()
    {
        QTest::addColumn<QString>("language");
        // 0 is the return screen, 1 the purchases, 2 the mileage.
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("texts"); // title, then name=text of labels and buttons
        QTest::newRow("return, French") << "F" << 0
                                        << QStringList{"Rapport Fuel Taxes  (I.F.T.A.)",
                                                       "Label1=Code compagnie",
                                                       "Label3=Date du rapport",
                                                       "Label4=Rapport entre les périodes:",
                                                       "Label8=Début d'impression au code État.",
                                                       "Label9=Fin d'impression au code État.",
                                                       "Label5=Début d'impression au code Equip.",
                                                       "Label6=Fin      d'impression au code Equip.",
                                                       "cmdConfirmer=&Confirmer",
                                                       "cmdProduire=&Produire la déclaration",
                                                       "cmdTableau=&Tableau",
                                                       "cmdAnnuler=&Annuler"};
        QTest::newRow("return, English") << "E" << 0
                                         << QStringList{"Fuel taxes report (IFTA)",
                                                        "Label1=Company code",
                                                        "Label3=Report date",
                                                        "Label4=Report between the periods:",
                                                        "Label8=Start printing with the state code",
                                                        "Label9=to the state code",
                                                        "Label5=Start printing with the truck code",
                                                        "Label6=to the truck code",
                                                        "cmdConfirmer=&OK",
                                                        "cmdProduire=&File the return",
                                                        "cmdTableau=&Dashboard",
                                                        "cmdAnnuler=C&ancel"};
        QTest::newRow("purchases, English") << "E" << 1
                                            << QStringList{"Fuel purchase report",
                                                           "Label1=Company code",
                                                           "Label3=report date",
                                                           "Label4=Between the periods",
                                                           "Label5=start printing with the truck code",
                                                           "Label6=To the truck code"};
        // The French rows check only the title and Label4.
        QTest::newRow("purchases, French")
            << "F" << 1 << QStringList{"Rapport des Achats Carburant", "Label4=Entre les périodes"};
        QTest::newRow("mileage, English") << "E" << 2
                                          << QStringList{"Millage/Units report",
                                                         "Label1=Company cpde",
                                                         "Label3=Report date",
                                                         "Label4=For the periods between:",
                                                         "Label5=Start printing with the equipment code",
                                                         "Label6=to the equipment code"};
        QTest::newRow("mileage, French") << "F" << 2
                                         << QStringList{"Rapport du Millage par Équipements",
                                                        "Label4=Pour les périodes entre:"};
    }
    void captions()
    {
        QFETCH(QString, language);
        QFETCH(int, screen);
        QFETCH(QStringList, texts);
        Fixture f("sqlite", language);
        // Built without a parent and never shown; the unique_ptr deletes it.
        std::unique_ptr<QWidget> w;
        if (screen == 0)
            w.reset(new frmRapFuelTaxes(f.app.context, nullptr));
        else if (screen == 1)
            w.reset(new frmRapAchatsCarb(f.app.context, nullptr));
        else
            w.reset(new frmRapMilEquip(f.app.context, nullptr));
        QCOMPARE(w->windowTitle(), texts.takeFirst());
        for (const QString& spec : texts) {
            const QString name = spec.section('=', 0, 0);
            QString text;
            // The text stays empty when no label or button has that name, so a wrong name fails
            // the comparison.
            if (auto* label = w->findChild<QLabel*>(name))
                text = label->text();
            else if (auto* button = w->findChild<QPushButton*>(name))
                text = button->text();
            QCOMPARE(text, spec.section('=', 1));
        }
        // The company code is empty before the window is shown, although the Fixture sets TR;
        // returnInTwoWindows reads TR only after open().
        const QStringList defaults = {
            "textcocomp=",   "txtdate=15-12-2026",  "txtperi=",         "txtperf=", "txtDebutEtat=**",
            "txtFinEtat=ZZ", "txtDebutEqui=******", "txtFinEqui=ZZZZZZ"};
        for (const QString& spec : defaults) {
            auto* field = w->findChild<QLineEdit*>(spec.section('=', 0, 0));
            QVERIFY2(field, qPrintable(spec));
            QCOMPARE(field->text(), spec.section('=', 1));
        }
        QCOMPARE(w->findChild<QLineEdit*>("txtperi")->maxLength(), 6);
        QCOMPARE(w->findChild<QLineEdit*>("txtDebutEtat")->maxLength(), 2);
        QCOMPARE(w->findChild<QLineEdit*>("txtFinEqui")->maxLength(), 6);
        // The company code is upper-cased as typed; the bounds are kept as typed.
        w->findChild<QLineEdit*>("textcocomp")->setText("tr");
        QCOMPARE(w->findChild<QLineEdit*>("textcocomp")->text(), QString("TR"));
        w->findChild<QLineEdit*>("txtDebutEtat")->setText("qc");
        QCOMPARE(w->findChild<QLineEdit*>("txtDebutEtat")->text(), QString("qc"));
    }
};

QTEST_MAIN(TestFrmRapports)
#include "tst_frmrapports.moc"
