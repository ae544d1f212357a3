/*
 * Tests the register request screen frmImprRegistre: its captions and defaults in each profile
 * language, its refusal of bad periods, the chain of two report windows ended by a yes/no question
 * that posts or keeps the selected lines, a line changed between the request and the answer, and
 * an empty selection. Each test builds a Fixture whose TestApp gives a database and a scripted
 * desktop; message boxes are read back from app.desktop.boxes and answers are queued in
 * app.desktop.answers. The screen is parented to a plain widget, main, so the report windows and
 * the EnchainementRegistre flow that outlive the screen are found among its children. Closing part
 * 1 opens part 2, and closing part 2 asks the question, so a test must close the reports in that
 * order and queue its answer before the last close.
 */
#include "app/reportwindow.h"
#include "period/screens/enchainementregistre.h"
#include "period/screens/frmimprregistre.h"
#include "period/registre.h"
#include "screendriver.h"
#include "testapp.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <map>

namespace {

// A company with lines of two trip sheets in March 2024 (a distance in miles
// and a purchase without unit price in Quebec, a distance in a jurisdiction
// that ltetat lacks and a purchase in New York), and lines the register must
// leave: another period, another company.
struct Fixture {
    // Built with the engine and the profile language; its context carries the database, the user
    // state and the work session that the screen reads.
    TestApp app;
    // Parent of every screen this fixture opens, and so of the reports and the flow that the tests
    // look up after the screen has closed.
    QWidget main;

    Fixture(const QString& engine, const QString& language = "F") : app(engine, language)
    {
        store::Connection c(app.context.database);
        c.exec("INSERT INTO ltcomp (cocomp, conom1) VALUES ('TR', 'TRANSPORT ROBERGE'), ('XX', 'AUTRE')");
        // Clearing these codes first makes the two inserted rows the only ones for QC and NY, and
        // keeps ZZ out of ltetat, so that ZZ is the jurisdiction without a name.
        c.exec("DELETE FROM ltetat WHERE etcode IN ('QC', 'NY', 'ZZ')");
        c.exec("INSERT INTO ltetat (etcode, etnome, etpays) VALUES ('QC', 'QUEBEC', 'C'), ('NY', 'NEW YORK', 'U')");
        // Unit 101 starts at 900; reportChain expects 500 after an accepted register and 900 after
        // a refused one.
        c.exec("INSERT INTO equipt (eqcode, eqcomp, eqkmto) VALUES ('101', 'TR', 900), ('102', 'TR', 50)");
        const QString line = "INSERT INTO ltfuen (encomp, ennume, encoeq, enperi, entype, enprov, enquan, entaux, "
                             "enmont, endevi, enfour) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        // A null QVariant of type double, bound as the missing unit price (entaux) of the second
        // line.
        const QVariant none(QMetaType::fromType<double>());
        // The first four lines are TR's March lines, the four the selection holds; the April line
        // and company XX's line must stay behind, so ltfuen starts with six rows.
        c.exec(line, {"TR", 1, "101", 202403, "MI", "QC", 400, 500, 100, "M", QString()});
        c.exec(line, {"TR", 1, "101", 202403, "CA", "QC", 50, none, 60, "C", "ESSO"});
        c.exec(line, {"TR", 2, "102", 202403, "MI", "ZZ", 60, 100, 40, "K", QString()});
        c.exec(line, {"TR", 2, "102", 202403, "CB", "NY", 20, 3.5, 70, "U", "SHELL"});
        c.exec(line, {"TR", 3, "101", 202404, "MI", "QC", 500, 600, 100, "K", QString()});
        c.exec(line, {"XX", 1, "101", 202403, "MI", "QC", 0, 10, 10, "K", QString()});
        // The company the screen shows in textcocomp by default.
        app.context.state.CompagnieUsager = "TR";
        // The session that the register rows in ltfudi carry; reportChain counts them with wksess
        // = 7.
        app.context.workSession = 7;
    }

    // A new connection on the test database on each call; callers keep it inside a block.
    store::Connection connection() { return store::Connection(app.context.database); }
    // The first value of the query's result as an int, also used for single values such as eqkmto.
    int count(const QString& sql) { return testdb::scalar(app.context.database, sql).toInt(); }

    // Opens the screen as the menu does and waits until it has the focus.
    frmImprRegistre* open()
    {
        // main owns the screen, so no test deletes it; a QPointer guard tells when the screen has
        // closed and is gone.
        auto* screen = new frmImprRegistre(app.context, &main);
        drive::show(screen);
        return screen;
    }
    // Types the period and confirms.
    void confirm(frmImprRegistre* screen, const QString& period)
    {
        drive::type(screen, "txtperi", period);
        drive::click(screen, "cmdConfirmer");
    }
    // Closes the report as its Fermer button does and lets the next step run.
    void closeReport(const QString& name)
    {
        // The report must be open and visible, because a null window would crash here;
        // processEvents runs what the close posted before the caller looks for part 2 or for the
        // boxes.
        report(name)->close();
        QCoreApplication::processEvents();
    }
    ReportWindow* report(const QString& name) const
    {
        // findChildren matches the object name at any depth; a window that is closed but not yet
        // deleted is skipped, and null comes back when none is visible.
        for (ReportWindow* window : main.findChildren<ReportWindow*>(name))
            if (window->isVisible())
                return window;
        return nullptr;
    }
};

// The rows of fields a report printed, each as its texts from left to right.
QStringList printedRows(const ReportWindow* report)
{
    // Only clip items count. Each page is grouped by top, then by left, in ordered maps, so rows
    // come out from top to bottom and texts from left to right, joined with '|'. For example,
    // items "NY" at left 0 and "NEW YORK" at left 500 on one top give "NY|NEW YORK". Two items
    // with the same top and left keep only the later text.
    QStringList rows;
    for (const store::report::Page& page : report->document().pages) {
        // A new map for each page, so that equal tops on different pages stay separate rows.
        std::map<int, std::map<int, QString>> byTop;
        for (const store::report::Item& item : page.items)
            if (item.clip)
                byTop[item.rect.top()][item.rect.left()] = item.text;
        for (const auto& [top, cells] : byTop) {
            QStringList texts;
            for (const auto& [left, text] : cells)
                texts << text;
            rows << texts.join('|');
        }
    }
    return rows;
}

} // namespace

class TestFrmImprRegistre : public QObject {
    Q_OBJECT
private slots:
    // The rows use the profile codes "F" and "e"; the lower-case "e" must still give English.
    void fieldsAndCaptions_data()
    {
        QTest::addColumn<QString>("language");
        // Eight captions in the order the test reads them back.
        QTest::addColumn<QStringList>("captions"); // window, Label1 3 4 5 6, the two buttons
        QTest::newRow("French") << "F"
                                << QStringList{"Registres",
                                               "Code compagnie",
                                               "Date du rapport",
                                               "Numéro de la période",
                                               "Début d'impression au code Equip.",
                                               "Fin      d'impression au code Equip.",
                                               "&Confirmer",
                                               "&Annuler"};
        QTest::newRow("English")
            << "e"
            << QStringList{"Trip sheet validation report",       "Company code",      "Report date", "Period number",
                           "Start printing with the truck code", "to the truck code", "&OK",         "C&ancel"};
    }
    void fieldsAndCaptions()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, captions);
        Fixture f("sqlite", language);
        frmImprRegistre* screen = f.open();
        QVERIFY(screen);
        QStringList shown{screen->windowTitle()};
        for (const char* name : {"Label1", "Label3", "Label4", "Label5", "Label6"})
            shown << screen->findChild<QLabel*>(name)->text();
        for (const char* name : {"cmdConfirmer", "cmdAnnuler"})
            shown << drive::button(screen, name)->text();
        QCOMPARE(shown, captions);

        // The company code comes from CompagnieUsager and takes at most two characters.
        QCOMPARE(drive::field(screen, "textcocomp")->text(), QString("TR"));
        QCOMPARE(drive::field(screen, "textcocomp")->maxLength(), 2);
        // The report date is the test desktop's day, shown as day-month-year.
        QCOMPARE(drive::field(screen, "txtdate")->text(), QString("15-12-2026"));
        QCOMPARE(drive::field(screen, "txtperi")->text(), QString());
        QCOMPARE(drive::field(screen, "txtperi")->maxLength(), 6);
        // The unit bounds open at "******" and "ZZZZZZ", six characters each.
        QCOMPARE(drive::field(screen, "txtDebutEqui")->text(), QString("******"));
        QCOMPARE(drive::field(screen, "txtFinEqui")->text(), QString("ZZZZZZ"));
        QCOMPARE(drive::field(screen, "txtFinEqui")->maxLength(), 6);

        // Annuler changes nothing.
        QPointer<QWidget> guard(screen);
        drive::click(screen, "cmdAnnuler");
        QVERIFY(drive::closed(guard));
        // Annuler requests no register: ltfute stays empty and no box is shown.
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfute"), 0);
        QVERIFY(f.app.desktop.boxes.isEmpty());
    }

    // A period left empty or not six digits of year and month: a message
    // titled by the profile (French only for a French one), the screen
    // stays, no table is touched.
    void periodRefusals_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The lower-case "f" reads as French, and the unknown "X" gets the English title and text.
        QTest::newRow("empty, French") << "f"
                                       << ""
                                       << "Registre"
                                       << "Vous devez entrer un numéro de période";
        QTest::newRow("empty, English") << "E"
                                        << ""
                                        << "Trip sheet validation"
                                        << "You must enter a period number";
        QTest::newRow("empty, other language") << "X"
                                               << ""
                                               << "Trip sheet validation"
                                               << "You must enter a period number";
        // Six digits with a month past 12 get their own message, not the length message.
        QTest::newRow("month 13") << "F"
                                  << "202413"
                                  << "Registre"
                                  << "La période « 202413 » n'a pas un mois valide : le mois va de 01 à 12.";
        QTest::newRow("letters, English")
            << "E"
            << "24-03"
            << "Trip sheet validation"
            << "The period \"24-03\" must be six digits, the year then the month (YYYYMM).";
    }
    void periodRefusals()
    {
        QFETCH(QString, language);
        QFETCH(QString, period);
        QFETCH(QString, title);
        QFETCH(QString, text);
        Fixture f("sqlite", language);
        // The rows of an earlier register stay as they were.
        {
            // A register requested earlier under session 7 for April leaves one ltfute row and one
            // ltfudi row; the checks below prove that a refused period clears neither of them.
            store::Connection c = f.connection();
            period::requestRegister(c, 7, {"TR", "202404"});
        }
        frmImprRegistre* screen = f.open();
        QVERIFY(screen);
        f.confirm(screen, period);
        // Exactly one warning; the screen stays open with the focus back on the period field, and
        // no report is opened.
        QCOMPARE(f.app.desktop.boxes.size(), 1);
        QCOMPARE(f.app.desktop.boxes[0].text, text);
        QCOMPARE(f.app.desktop.boxes[0].title, title);
        QCOMPARE(f.app.desktop.boxes[0].icon, QMessageBox::Warning);
        QVERIFY(screen->isVisible());
        QCOMPARE(drive::focus(), drive::field(screen, "txtperi"));
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfute WHERE temois = 202404"), 1);
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfudi"), 1);
        QVERIFY(f.main.findChildren<ReportWindow*>().isEmpty());
        // The screen is still open after the refusal, so the test closes it itself.
        screen->close();
    }

    // Confirm, read part 1, close it, read part 2, close it, answer.
    void reportChain_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("accept");
        // Every engine is run twice, once with Yes and once with No as the answer.
        for (const QString& engine : testdb::engines()) {
            QTest::addRow("%s accepted", qPrintable(engine)) << engine << true;
            QTest::addRow("%s refused", qPrintable(engine)) << engine << false;
        }
    }
    void reportChain()
    {
        QFETCH(QString, engine);
        QFETCH(bool, accept);
        Fixture f(engine);
        // Another program's register of another company, on the same tables.
        {
            // Session 99 with company XX shares the tables; the last checks prove that its ltfudi
            // row survives both answers.
            store::Connection c = f.connection();
            period::requestRegister(c, 99, {"XX", "202403"});
        }
        frmImprRegistre* screen = f.open();
        QVERIFY(screen);
        QPointer<QWidget> guard(screen);
        f.confirm(screen, "202403");
        // Confirming closes the screen at once, while the flow it started goes on under main.
        QVERIFY(drive::closed(guard));
        QVERIFY(f.app.desktop.boxes.isEmpty());

        // The selection outlives the screen.
        auto* flow = f.main.findChild<EnchainementRegistre*>();
        QVERIFY(flow);
        QCOMPARE(flow->selection().company, QString("TR"));
        QCOMPARE(flow->selection().period, 202403);
        QCOMPARE(int(flow->selection().lines.size()), 4);

        // Only part 1 is open at first; part 2 waits for it to close.
        ReportWindow* part1 = f.report("RegistreEnv1Report");
        QVERIFY(part1);
        QCOMPARE(part1->windowTitle(), QString("Registre (1ere partie)"));
        QVERIFY(!f.report("RegistreEnv2Report"));
        // All texts of the first page are joined with newlines, so "\n202403\n" matches only an
        // item whose whole text is the period.
        const QString page1 = [&] {
            QStringList texts;
            for (const store::report::Item& item : part1->document().pages.at(0).items)
                texts << item.text;
            return texts.join('\n');
        }();
        QVERIFY(page1.contains("Milage / Équipement"));
        QVERIFY(page1.contains("\n202403\n")); // the title: the period
        // Every row that will be posted, the unknown jurisdiction without a name.
        QCOMPARE(printedRows(part1),
                 QStringList({"NY|NEW YORK|102|0|0|20|G", "QC|QUEBEC|101|160,9|100|50|L", "ZZ||102|40|25|0|G"}));

        f.closeReport("RegistreEnv1Report");
        // Closing part 1 opens part 2 without any box.
        ReportWindow* part2 = f.report("RegistreEnv2Report");
        QVERIFY(part2);
        QCOMPARE(part2->windowTitle(), QString("Registre (2e partie)"));
        QVERIFY(f.app.desktop.boxes.isEmpty());
        // One group per trip sheet and unit, its unit and number on each line.
        QCOMPARE(printedRows(part2),
                 QStringList({"101||QC|||400|500|100|M|1|202403", "101|ESSO|QC|||50||60|C|1|202403",
                              "102||ZZ|||60|100|40|K|2|202403", "102|SHELL|NY|||20|3,5|70|U|2|202403"}));

        // Copies are named in UTC: the desktop's day at this hour may be another day there.
        const QString copyDay = QDateTime(f.app.desktop.todayValue, QTime::currentTime()).toUTC().toString("yyyyMMdd");
        // The answer is queued before the close, because closing part 2 asks the question and
        // takes the next queued answer.
        f.app.desktop.answers.enqueue(accept ? QMessageBox::Yes : QMessageBox::No);
        f.closeReport("RegistreEnv2Report");
        // Two boxes: the question, then the outcome, whose text and title depend on the answer.
        QCOMPARE(f.app.desktop.boxes.size(), 2);
        QCOMPARE(f.app.desktop.boxes[0].text, QString("Est-ce que les données sont exactes?"));
        QCOMPARE(f.app.desktop.boxes[0].title, QString("Registres"));
        QCOMPARE(f.app.desktop.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(f.app.desktop.boxes[0].icon, QMessageBox::Question);
        QCOMPARE(f.app.desktop.boxes[1].text, accept ? QString("Les tables ont été mises a jours")
                                                     : QString("Les tables n'ont pas été mises à jours"));
        QCOMPARE(f.app.desktop.boxes[1].title, accept ? QString("Registre accépté") : QString("Registre refusé"));
        // When accepted, TR's four March lines leave ltfuen (6 down to 2) and become three
        // distance rows and two purchase rows; when refused, nothing moves.
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfuen WHERE encomp = 'TR' AND enperi = 202403"), accept ? 0 : 4);
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfuen"), accept ? 2 : 6);
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfukm"), accept ? 3 : 0);
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfuel"), accept ? 2 : 0);
        // Unit 101 takes the 500 from its March distance line in place of 900 only when the
        // register is accepted.
        QCOMPARE(f.count("SELECT eqkmto FROM equipt WHERE eqcode = '101'"), accept ? 500 : 900);
        // The session's three register rows are removed on acceptance and kept on refusal.
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfudi WHERE wksess = 7"), accept ? 0 : 3);
        // Appending jodate's own text from its twelfth character makes the comparison true for any
        // time on that day, so only the day part is checked.
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltjour WHERE jocomp = 'TR' AND jodate = '2026-12-15T' || "
                         "SUBSTR(jodate, 12)"),
                 accept ? 1 : 0);
        // Only the SQLite database is a file; a copy named from its base name, the UTC day, TR and
        // 202403 appears under backups beside it, and only when the register is accepted.
        if (engine == "sqlite") {
            // The copy before the posting, beside the database.
            const QFileInfo database(f.app.context.database.path);
            QCOMPARE(QDir(database.dir().filePath("backups"))
                         .entryList({database.completeBaseName() + "_" + copyDay + "-*_registre-TR-202403.mdb"})
                         .size(),
                     accept ? 1 : 0);
        }
        // The other program's register is untouched either way.
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfudi WHERE wksess = 99"), 1);
        // Flushing deferred deletes first, so that a flow ended through deleteLater is already
        // gone when the check below runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f.main.findChild<EnchainementRegistre*>());
    }

    // A line changed while the reports were open: nothing is posted and the
    // user is told to request the register again, in the profile's language.
    void lineChangedSinceTheRequest_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("French") << "F"
                                << "L'enveloppe 2 a été modifiée ou supprimée depuis la demande du registre. Rien "
                                   "n'a été mis à jour; demandez le registre de nouveau.";
        QTest::newRow("English") << "E"
                                 << "Trip sheet 2 was changed or deleted after the register was requested. Nothing "
                                    "was posted; request the register again.";
    }
    void lineChangedSinceTheRequest()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        Fixture f("sqlite", language);
        frmImprRegistre* screen = f.open();
        QVERIFY(screen);
        f.confirm(screen, "202403");
        // Sheet 2's purchase is changed while part 1 is open, after the selection was taken.
        testdb::exec(f.app.context.database, "UPDATE ltfuen SET enquan = 25 WHERE encomp = 'TR' AND entype = 'CB'");
        f.closeReport("RegistreEnv1Report");
        f.app.desktop.answers.enqueue(QMessageBox::Yes);
        f.closeReport("RegistreEnv2Report");
        // The question is still asked; the second box is the warning in the profile's language.
        QCOMPARE(f.app.desktop.texts(), QStringList({"Est-ce que les données sont exactes?", text}));
        QCOMPARE(f.app.desktop.boxes[1].icon, QMessageBox::Warning);
        // Nothing is posted: ltfuen keeps its six rows, ltfukm and ltfuel stay empty, and unit 101
        // keeps 900.
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfuen"), 6);
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfukm"), 0);
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfuel"), 0);
        QCOMPARE(f.count("SELECT eqkmto FROM equipt WHERE eqcode = '101'"), 900);
    }

    // No line in the selection: empty reports, and the question still follows.
    void emptySelection()
    {
        Fixture f("sqlite");
        frmImprRegistre* screen = f.open();
        QVERIFY(screen);
        // A start bound of "200" is above units 101 and 102, so no line is selected.
        drive::type(screen, "txtDebutEqui", "200");
        f.confirm(screen, "202403");
        QVERIFY(printedRows(f.report("RegistreEnv1Report")).isEmpty());
        f.closeReport("RegistreEnv1Report");
        QVERIFY(printedRows(f.report("RegistreEnv2Report")).isEmpty());
        f.closeReport("RegistreEnv2Report");
        // No answer is queued here, yet the accepted message follows the question.
        QCOMPARE(f.app.desktop.texts(),
                 QStringList({"Est-ce que les données sont exactes?", "Les tables ont été mises a jours"}));
        // With nothing selected, the acceptance moves no line.
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfuen"), 6);
        QCOMPARE(f.count("SELECT COUNT(*) FROM ltfukm"), 0);
    }
};

QTEST_MAIN(TestFrmImprRegistre)
#include "tst_frmimprregistre.moc"
