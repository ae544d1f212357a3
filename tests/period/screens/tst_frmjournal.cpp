/*
 * Tests frmJournal, the window that lists the registers posted for the user's company. It checks
 * its captions, the newest-first order, undoing postings in order with a confirmation, printing a
 * posting's lines, reloading when the Refresh button is clicked or the window is shown again,
 * closing with Escape inside an MDI area, and a second grid of kept GPS file records. The Fixture
 * posts two TR registers at construction, March then April, each through requestRegister followed
 * by postRegister under session 5. Every screen built afterwards therefore starts with two journal
 * rows.
 */
#include "app/reportwindow.h"
#include "period/screens/frmjournal.h"
#include "period/posting.h"
#include "screendriver.h"
#include "testapp.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

namespace {

// Two postings of company TR, March then April, on the scripted desktop.
struct Fixture {
    // Always SQLite here; only the profile language varies.
    TestApp app;

    explicit Fixture(const QString& language) : app("sqlite", language)
    {
        store::Connection c(app.context.database);
        // Unit 101 starts at 900; after both postings, undoing April must leave 1000, the end
        // reading of March's distance line.
        c.exec("INSERT INTO equipt (eqcode, eqkmto) VALUES ('101', 900)");
        // Company TR, unit 101, driver 7 and QC are fixed; each call binds the sheet, period,
        // type, quantities, amount and unit.
        const QString line = "INSERT INTO ltfuen (encomp, ennume, encoeq, enchau, enperi, entype, enprov, enquan, "
                             "entaux, enmont, endevi) VALUES ('TR', ?, '101', 7, ?, ?, 'QC', ?, ?, ?, ?)";
        c.exec(line, {1, 202403, "MI", 900, 1000, 100, "K"});
        c.exec(line, {1, 202403, "CA", 50, 1.2, 60, "C"});
        c.exec(line, {2, 202404, "MI", 1000, 1200, 200, "K"});
        // March is posted before April, so April is the newer posting that blocks undoing March;
        // the posted lines leave ltfuen, which the undo test expects to be empty.
        for (const char* period : {"202403", "202404"})
            period::postRegister(c, period::requestRegister(c, 5, {"TR", period}),
                                 {"user1", QDateTime(QDate(2026, 5, 1), QTime(8, 0))});
        app.context.state.CompagnieUsager = "TR";
    }
    int count(const QString& sql) { return testdb::scalar(app.context.database, sql).toInt(); }
};

// The journal grid of a screen, or null if it has none.
QTableWidget* grid(frmJournal& screen) { return screen.findChild<QTableWidget*>("grdJournal"); }

} // namespace

class TestFrmJournal : public QObject {
    Q_OBJECT
private slots:
    void captions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("undo");
        QTest::newRow("French") << "F" << "Journal des registres" << "A&nnuler le registre";
        QTest::newRow("English") << "E" << "Posting journal" << "&Undo the posting";
    }
    void captions()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, undo);
        Fixture f(language);
        // Built but never shown: the grid is already filled in the constructor.
        frmJournal screen(f.app.context);
        QCOMPARE(screen.windowTitle(), title);
        QCOMPARE(drive::button(&screen, "cmdAnnulerRegistre")->text(), undo);
        QCOMPARE(grid(screen)->rowCount(), 2);
        // Column 2 holds the period; April comes before March.
        QCOMPARE(grid(screen)->item(0, 2)->text(), QString("202404")); // newest first
    }

    // The older posting is refused while the newer stands; the newer, once
    // confirmed, is undone and its row says so; a refused confirmation does nothing.
    void undo()
    {
        Fixture f("F");
        frmJournal screen(f.app.context);
        drive::show(&screen);
        // Row 1 is March, the older posting.
        grid(screen)->selectRow(1);
        drive::click(&screen, "cmdAnnulerRegistre");
        // Refused before the question.
        QCOMPARE(f.app.desktop.boxes.size(), 1);
        QVERIFY2(f.app.desktop.boxes[0].text.contains("le registre n° 2 de la compagnie TR a été accepté après lui"),
                 qPrintable(f.app.desktop.boxes[0].text));
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfuen"), 0);

        // Clearing the recorded boxes so that each step counts only its own.
        f.app.desktop.clear();
        grid(screen)->selectRow(0);
        // Answering No leaves only the question box and restores nothing.
        f.app.desktop.answers.enqueue(QMessageBox::No);
        drive::click(&screen, "cmdAnnulerRegistre");
        QCOMPARE(f.app.desktop.boxes.size(), 1);
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfuen"), 0);

        f.app.desktop.clear();
        f.app.desktop.answers.enqueue(QMessageBox::Yes);
        drive::click(&screen, "cmdAnnulerRegistre");
        // The second box reports the undo; April's one line returns to ltfuen, and unit 101 goes
        // back to 1000.
        QCOMPARE(f.app.desktop.texts().value(1), QString("Le registre n° 2 est annulé : 1 ligne(s) remise(s) dans les "
                                                         "enveloppes."));
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfuen WHERE enperi = 202404"), 1);
        QCOMPARE(f.count("SELECT eqkmto FROM equipt"), 1000);
        // Column 10 of the undone row now starts with the desktop's day.
        QVERIFY(grid(screen)->item(0, 10)->text().startsWith("2026-12-15"));

        // Its lines print under a title that says the posting was undone.
        f.app.desktop.clear();
        // Printing the still-selected undone posting; its title names the bounds, the undo time
        // and the user.
        drive::click(&screen, "cmdImprimer");
        ReportWindow* window = screen.findChild<ReportWindow*>("PostedLinesReport");
        QVERIFY(window);
        QStringList texts;
        for (const store::report::Item& item : window->document().pages.at(0).items)
            texts << item.text;
        QVERIFY2(texts.filter(QRegularExpression("^Registre n° 2 : TR 202404 \\(\\*{6} à Z{6}\\) — ANNULÉ le 2026-12-15 "
                                                 "\\d\\d:\\d\\d par user1$"))
                         .size() == 1,
                 qPrintable(texts.join('|')));
    }

    // Opened as the main window opens it, every column shows; a posting made
    // meanwhile shows when the window is shown again or refreshed; Escape closes it.
    void refreshAndClose_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("refresh");
        QTest::newRow("French") << "F" << "Rafraîc&hir";
        QTest::newRow("English") << "E" << "Refre&sh";
    }
    void refreshAndClose()
    {
        QFETCH(QString, language);
        QFETCH(QString, refresh);
        Fixture f(language);
        // A wide area, so that the viewport can hold the header's full length, every column
        // showing without a horizontal scroll.
        QMdiArea area;
        area.resize(1400, 800);
        auto* screen = new frmJournal(f.app.context);
        // Closing then deletes the widget, which lets the QPointer on the subwindow turn null.
        screen->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow* sub = area.addSubWindow(screen);
        sub->show();
        drive::show(&area);
        QTableWidget* g = grid(*screen);
        QVERIFY2(g->viewport()->width() >= g->horizontalHeader()->length(),
                 qPrintable(QString("%1 < %2").arg(g->viewport()->width()).arg(g->horizontalHeader()->length())));
        QCOMPARE(drive::button(screen, "cmdRafraichir")->text(), refresh);

        store::Connection c(f.app.context.database);
        // Adds one distance line for that sheet and period and posts it under its own session, 6
        // plus the sheet.
        const auto post = [&c](int sheet, int period) {
            c.exec("INSERT INTO ltfuen (encomp, ennume, encoeq, enchau, enperi, entype, enprov, enquan, entaux, "
                   "enmont, endevi) VALUES ('TR', ?, '101', 7, ?, 'MI', 'QC', 1200, 1300, 100, 'K')",
                   {sheet, period});
            period::postRegister(c, period::requestRegister(c, 6 + sheet, {"TR", QString::number(period)}),
                                 {"user1", QDateTime(QDate(2026, 6, 1), QTime(8, 0))});
        };
        post(3, 202405);
        // A posting made while the window is open does not show until it reloads.
        QCOMPARE(g->rowCount(), 2);
        drive::click(screen, "cmdRafraichir");
        QCOMPARE(g->rowCount(), 3);
        post(4, 202406);
        // Hiding and showing the subwindow reloads the grid too.
        sub->hide();
        sub->show();
        QCOMPARE(g->rowCount(), 4);
        QCOMPARE(g->item(0, 2)->text(), QString("202406"));

        QPointer<QWidget> window(sub);
        // Escape is sent to the focused grid and closes the whole subwindow.
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Escape);
        QVERIFY(drive::closed(window));
        QVERIFY(f.app.desktop.boxes.isEmpty());
    }

    // The kept records of the company's GPS files follow the journal, in the
    // profile's language and at local times; another company's stay out, and
    // a company with none sees the journal alone.
    void keptTrackFiles_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("French") << "F"
                                << "Fichiers GPS apportés"
                                << QStringList{"Cie", "Fichier", "Unité", "Du", "Au", "Enveloppe", "Le", "SHA-256"};
        QTest::newRow("English") << "E"
                                 << "GPS files brought in"
                                 << QStringList{"Co.", "File", "Unit", "From", "To", "Trip sheet", "On", "SHA-256"};
    }
    void keptTrackFiles()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QStringList, headings);
        Fixture f(language);
        {
            // With no gps_tracks rows, the files grid is hidden; isVisibleTo works without showing
            // the window, and the block destroys this screen before rows are added.
            frmJournal screen(f.app.context);
            QVERIFY(!screen.findChild<QTableWidget*>("grdFichiersGps")->isVisibleTo(&screen));
        }
        store::Connection c(f.app.context.database);
        // Times are stored as UTC ISO texts with milliseconds.
        const QString keep = "INSERT INTO gps_tracks (company, file_name, checksum, unit, first_time, last_time, "
                             "sheet, kept_at) VALUES (?, ?, ?, '101', ?, ?, ?, '2026-10-01T12:00:00.000Z')";
        c.exec(keep,
               {"TR", "semaine-38.gpx", QString(64, 'a'), "2026-09-14T08:00:00.000Z", "2026-09-15T23:30:00.000Z", 7});
        // Company XY's record must not show for TR.
        c.exec(keep, {"XY", "autre.csv", QString(64, 'b'), "2026-09-01T08:00:00.000Z", "2026-09-02T08:00:00.000Z", 3});

        frmJournal screen(f.app.context);
        drive::show(&screen);
        QCOMPARE(screen.findChild<QLabel*>("lblFichiersGps")->text(), title);
        auto* files = screen.findChild<QTableWidget*>("grdFichiersGps");
        QVERIFY(files->isVisible());
        QStringList shown;
        for (int column = 0; column < files->columnCount(); ++column)
            shown << files->horizontalHeaderItem(column)->text();
        QCOMPARE(shown, headings);
        QCOMPARE(files->rowCount(), 1);
        // The expected cells go through the same UTC-to-local conversion, so the test holds in any
        // time zone.
        const auto local = [](const QString& utc) {
            return QDateTime::fromString(utc, Qt::ISODateWithMs).toLocalTime().toString("yyyy-MM-dd HH:mm");
        };
        QStringList cells;
        for (int column = 0; column < files->columnCount(); ++column)
            cells << files->item(0, column)->text();
        QCOMPARE(cells, (QStringList{"TR", "semaine-38.gpx", "101", local("2026-09-14T08:00:00.000Z"),
                                     local("2026-09-15T23:30:00.000Z"), "7", local("2026-10-01T12:00:00.000Z"),
                                     QString(64, 'a')}));
        // The files grid does not change the journal's two rows.
        QCOMPARE(grid(screen)->rowCount(), 2); // the journal itself is unchanged
    }

    void printsTheKeptLines()
    {
        Fixture f("F");
        frmJournal screen(f.app.context);
        drive::show(&screen);
        // Row 1 is March, which is still posted.
        grid(screen)->selectRow(1);
        drive::click(&screen, "cmdImprimer");
        // Printing asks nothing; any box text is shown if one appears.
        QVERIFY2(f.app.desktop.boxes.isEmpty(), qPrintable(f.app.desktop.texts().join('\n')));
        ReportWindow* window = screen.findChild<ReportWindow*>("PostedLinesReport");
        QVERIFY(window);
        QCOMPARE(int(window->document().pages.size()), 1);
        QStringList texts;
        for (const store::report::Item& item : window->document().pages.at(0).items)
            texts << item.text;
        QVERIFY2(texts.contains("LISTE DES ENVELOPPES") && texts.contains("Registre n° 1 : TR 202403 (****** à ZZZZZZ)"),
                 qPrintable(texts.join('|')));
        // March's register has two lines, and each prints its period as its own item; the title
        // holds the period only inside a longer text.
        QCOMPARE(texts.count("202403"), 2);
    }
};

QTEST_MAIN(TestFrmJournal)
#include "tst_frmjournal.moc"
