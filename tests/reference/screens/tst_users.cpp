/*
 * Drives the frmltcous users screen on every test engine, in its single-profile form and in its
 * multi-user grid, and checks what reaches the ltcous table. Each test seeds rows directly through
 * store::Connection, opens the window on a TestApp context, finds widgets by object name, acts on
 * them as a user would, clicks Command1 and compares stored() with the expected rows. Message
 * boxes are recorded in app.desktop.boxes rather than shown, so an empty list means the save
 * raised nothing. The single-user flag is read when the window is built, so it must be set on the
 * context first, as GridWindow and captions do.
 */
#include "reference/screens/frmltcous.h"
#include "reference/screens/usersgrid.h"
#include "testapp.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

// Adds marie and paul beside the user1 profile the tests' database starts with, each with its own
// company and language, so grid cells and stored rows can be told apart.
static void addProfiles(const store::DbConfig& config)
{
    store::Connection connection(config);
    connection.exec("INSERT INTO ltcous (usnom1, uscomp, uslang) VALUES ('marie', 'CD', 'E'), ('paul', 'EF', 'F')");
}

// A users window shown in multi-user mode over user1, marie and paul.
struct GridWindow {
    // Members are built in declaration order, so app exists and multiUser has changed its context
    // before window reads it; table is fetched only once window and its DBGrid1 grid exist.
    TestApp app;
    frmltcous window;
    QTableWidget* table;

    // Returns the context after switching off single-user mode and adding the two profiles, so the
    // whole setup can run inside the member initializer of window.
    static AppContext& multiUser(TestApp& app)
    {
        app.context.state.UsagerUnique = false;
        addProfiles(app.context.database);
        return app.context;
    }
    explicit GridWindow(const QString& engine)
        : app(engine), window(multiUser(app)), table(window.findChild<UsersGrid*>("DBGrid1")->table())
    {
        // Shown so that a later isVisible() of false means the save or the close box hid the
        // window, not that it was never displayed.
        window.show();
    }
};

class TestUsers : public QObject {
    Q_OBJECT

    // Every profile as "name|company|language", by name.
    static QStringList stored(const store::DbConfig& config)
    {
        store::Connection connection(config);
        QSqlQuery query = connection.exec("SELECT usnom1, uscomp, uslang FROM ltcous ORDER BY usnom1");
        QStringList rows;
        // Columns read as NULL become empty strings, so a profile saved without a language reads
        // back as "jean|ON|".
        while (query.next())
            rows << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()}.join(
                '|');
        return rows;
    }

    // Only the row named user1 is changed, with both values bound as parameters; when no such row
    // exists nothing is updated.
    static void setProfile(const store::DbConfig& config, const QString& company, const QString& language)
    {
        store::Connection connection(config);
        connection.exec("UPDATE ltcous SET uscomp = ?, uslang = ? WHERE usnom1 = 'user1'", {company, language});
    }

    // The captions test shows optuslang_0 is English and optuslang_1 French; with two options, 1 -
    // i always names the other one.
    static QRadioButton* option(frmltcous& w, int i)
    {
        return w.findChild<QRadioButton*>(QString("optuslang_%1").arg(i));
    }
    static QLineEdit* company(frmltcous& w) { return w.findChild<QLineEdit*>("txtuscomp"); }
    static QPushButton* command1(QWidget& w) { return w.findChild<QPushButton*>("Command1"); }
    // The grid exists in both modes; in single-user mode it is only hidden, which singleProfile
    // checks.
    static UsersGrid* grid(QWidget& w) { return w.findChild<UsersGrid*>("DBGrid1"); }

    // What a user's edit of one cell amounts to.
    static void type(QTableWidget* table, int row, int column, const QString& text)
    {
        // A cell never filled has no item, so one is created; otherwise the existing item's text
        // is replaced in place.
        if (QTableWidgetItem* item = table->item(row, column))
            item->setText(text);
        else
            table->setItem(row, column, new QTableWidgetItem(text));
    }

    // Rows are found by the name in column 0 because a deletion shifts positions; returns -1 when
    // no row carries the name.
    static int rowOf(QTableWidget* table, const QString& name)
    {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0) && table->item(r, 0)->text() == name)
                return r;
        return -1;
    }

private slots:
    // Each row is repeated per engine with the engine name prefixed. The stored language is
    // matched without regard to case (f opens French and writes F); an empty, X or E language
    // opens English and writes E; and a typed company is written exactly as typed, lowercase ab
    // included.
    void singleProfile_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("language"); // stored before opening
        QTest::addColumn<int>("selected");     // option checked at opening
        QTest::addColumn<QString>("typed");    // company typed, or null to leave it
        QTest::addColumn<int>("click");        // option clicked, or -1
        QTest::addColumn<QString>("written");  // "company|language" after Command1
        for (const QString& engine : testdb::engines()) {
            // Each row starts with the engine, and the returned QTestData reference lets the
            // caller stream the remaining columns onto it.
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s %s", qPrintable(engine), name) << engine;
            };
            row("f kept") << "f" << 1 << QString() << -1 << "QC|F";
            row("empty language") << "" << 0 << QString() << -1 << "QC|E";
            row("other language") << "X" << 0 << QString() << -1 << "QC|E";
            row("E to French") << "E" << 0 << QString() << 1 << "QC|F";
            row("company as typed") << "F" << 1 << "ab" << 0 << "ab|E";
        }
    }
    // The company is set to QC for user1 before opening, so the form must show it and check the
    // option matching the stored language before any edit.
    void singleProfile()
    {
        QFETCH(QString, engine);
        QFETCH(QString, language);
        QFETCH(int, selected);
        QFETCH(QString, typed);
        QFETCH(int, click);
        QFETCH(QString, written);
        TestApp app(engine);
        setProfile(app.context.database, "QC", language);
        frmltcous w(app.context);
        w.show();
        QCOMPARE(company(w)->text(), QString("QC"));
        QVERIFY(option(w, selected)->isChecked());
        QVERIFY(!option(w, 1 - selected)->isChecked());
        // langueChoisie() reports the checked option's index, the same 0 or 1 as the option names.
        QCOMPARE(w.langueChoisie(), selected);
        QVERIFY(!grid(w)->isVisible());
        if (!typed.isNull()) {
            // Clearing first makes keyClicks replace QC instead of appending to it.
            company(w)->clear();
            QTest::keyClicks(company(w), typed);
            QCOMPARE(company(w)->text(), typed);
        }
        // -1 leaves the options as they opened; otherwise the clicked option must end up the only
        // one checked.
        if (click >= 0) {
            option(w, click)->click();
            QVERIFY(!option(w, 1 - click)->isChecked());
        }
        command1(w)->click();
        // Command1 both saves and hides the window, and user1 stays the only row in the table.
        QVERIFY(!w.isVisible());
        QCOMPARE(stored(app.context.database), QStringList{"user1|" + written});
        QVERIFY(app.desktop.boxes.isEmpty());
    }

    void closeBoxAndMissingProfileWriteNothing_data() { testdb::addEngineRows(); }
    // Two checks: the window's close box drops a typed company and a clicked option, and a login
    // with no matching profile opens an empty form whose save writes nothing and raises no
    // message.
    void closeBoxAndMissingProfileWriteNothing()
    {
        QFETCH(QString, engine);
        TestApp app(engine);
        setProfile(app.context.database, "QC", "F");
        {
            frmltcous w(app.context);
            w.show();
            company(w)->setText("ZZ");
            option(w, 0)->click();
            w.close();
        }
        QCOMPARE(stored(app.context.database), QStringList{"user1|QC|F"});

        {
            store::Connection connection(app.context.database);
            // With no WHERE clause every row is renamed; only user1 exists here, so the user1
            // login is left without a profile.
            connection.exec("UPDATE ltcous SET usnom1 = 'autre'");
        }
        frmltcous w(app.context);
        w.show();
        QVERIFY(company(w)->text().isEmpty());
        QVERIFY(!option(w, 0)->isChecked() && !option(w, 1)->isChecked());
        // The typed AB must reach no row, not even the renamed autre one.
        company(w)->setText("AB");
        command1(w)->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(stored(app.context.database), QStringList{"autre|QC|F"});
        QVERIFY(app.desktop.boxes.isEmpty());
    }

    // In single-user mode the English rows keep the grid caption and headers in French; only
    // English grid mode, here given as lowercase e, translates them. An empty language gives
    // French.
    void captions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QStringList>("texts"); // title, Command1, frame, grid caption, columns 1 and 5
        const QStringList french = {
            "Gestion des usagers", "&Modifications terminées", "Usagers", "GESTION DES UAGERS", "Nom usager", "Langue"};
        QTest::newRow("French single") << "F" << true << french;
        QTest::newRow("French grid") << "F" << false << french;
        QTest::newRow("other grid") << "" << false << french;
        QTest::newRow("English single") << "E" << true << QStringList{"Users management",   "&Save datas", "Users",
                                                                      "GESTION DES UAGERS", "Nom usager",  "Langue"};
        QTest::newRow("English grid") << "e" << false << QStringList{"Users management", "&Save datas", "Users",
                                                                     "Users management", "User name",   "Language"};
    }
    void captions()
    {
        QFETCH(QString, language);
        QFETCH(bool, single);
        QFETCH(QStringList, texts);
        TestApp app("sqlite", language);
        app.context.state.UsagerUnique = single;
        frmltcous w(app.context);
        QCOMPARE(w.windowTitle(), texts[0]);
        QCOMPARE(command1(w)->text(), texts[1]);
        // The frame holding the fields is fraDownload in single-user mode and fraMain in grid
        // mode, both with the same title.
        QCOMPARE(w.findChild<QGroupBox*>(single ? "fraDownload" : "fraMain")->title(), texts[2]);
        QCOMPARE(grid(w)->caption(), texts[3]);
        QCOMPARE(grid(w)->table()->horizontalHeaderItem(0)->text(), texts[4]);
        // Header 4 is the language column, the one the grid tests type E or F into.
        QCOMPARE(grid(w)->table()->horizontalHeaderItem(4)->text(), texts[5]);
        QCOMPARE(option(w, 0)->text(), QString("&English"));
        QCOMPARE(option(w, 1)->text(), QString("&Français"));
        QCOMPARE(w.findChild<QLabel*>("lblusnom1")->text(), QString("user1"));
        QVERIFY(w.findChild<QLabel*>("lblusnom1")->font().bold());
        // Company codes are limited to two characters.
        QCOMPARE(company(w)->maxLength(), 2);
    }

    void gridAddsChangesAndDeletes_data() { testdb::addEngineRows(); }
    // Trace: four rows on opening; deleting paul leaves three, with the starred row at index 2;
    // typing a company there turns it into a profile and a new starred row appears, back to four.
    // One save then writes the change to user1, the removal of paul and the new jean row.
    void gridAddsChangesAndDeletes()
    {
        QFETCH(QString, engine);
        GridWindow g(engine);
        QTableWidget* table = g.table;
        QVERIFY(!g.window.findChild<QGroupBox*>("fraDownload")->isVisible());
        QCOMPARE(table->rowCount(), 4); // three profiles and the starred row
        QCOMPARE(table->item(rowOf(table, "marie"), 1)->text(), QString("CD"));

        type(table, rowOf(table, "user1"), 1, "QC");
        // The wait and setFocus let the Delete key reach the table, with the selected row being
        // paul's.
        QVERIFY(QTest::qWaitForWindowActive(&g.window));
        table->setFocus();
        table->selectRow(rowOf(table, "paul"));
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(table->rowCount(), 3);
        type(table, 2, 1, "ON"); // the starred row becomes a profile
        QCOMPARE(table->rowCount(), 4);
        type(table, 2, 0, "jean");
        type(table, 2, 4, "E");

        command1(g.window)->click();
        QVERIFY(g.app.desktop.boxes.isEmpty());
        QVERIFY(!g.window.isVisible());
        QCOMPARE(stored(g.app.context.database), (QStringList{"jean|ON|E", "marie|CD|E", "user1|QC|F"}));
    }

    void gridRefusalsLoseNothing_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        for (const QString& engine : testdb::engines()) {
            QTest::addRow("%s duplicate", qPrintable(engine))
                << engine << "marie" << QString::fromUtf8("Le nom d'usager « marie » existe déjà.");
            QTest::addRow("%s no name", qPrintable(engine)) << engine << ""
                                                            << "Le nom d'usager est obligatoire (ligne 4).";
        }
    }
    // Trace: the save of user1's change and the new row at index 3 is refused with a warning; the
    // window stays open with that row current, both edits still in their cells and the table as
    // before. Naming the row jean and saving again writes everything, the language left blank
    // reading back empty.
    void gridRefusalsLoseNothing()
    {
        QFETCH(QString, engine);
        QFETCH(QString, name);
        QFETCH(QString, message);
        GridWindow g(engine);
        QTableWidget* table = g.table;
        const QStringList before = stored(g.app.context.database);
        type(table, rowOf(table, "user1"), 1, "QC");
        type(table, 3, 1, "ON");
        type(table, 3, 0, name);

        command1(g.window)->click();
        QCOMPARE(g.app.desktop.texts(), QStringList{message});
        QCOMPARE(g.app.desktop.boxes[0].icon, QMessageBox::Warning);
        QVERIFY(g.window.isVisible());
        QCOMPARE(stored(g.app.context.database), before);
        QCOMPARE(table->currentRow(), 3);
        QCOMPARE(table->item(rowOf(table, "user1"), 1)->text(), QString("QC"));
        QCOMPARE(table->item(3, 1)->text(), QString("ON"));

        type(table, 3, 0, "jean");
        command1(g.window)->click();
        QVERIFY(!g.window.isVisible());
        QCOMPARE(stored(g.app.context.database), (QStringList{"jean|ON|", "marie|CD|E", "paul|EF|F", "user1|QC|F"}));
    }

    // A name taken meanwhile from another workstation: the engine refuses the
    // insert, and the deletion and change made with it are not kept either.
    void gridConflicts_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("elsewhere"); // what another workstation does to marie meanwhile
        QTest::addColumn<bool>("deleteHere");   // deletes marie here instead of changing her
        QTest::addColumn<QStringList>("afterSecondSave");
        for (const QString& engine : testdb::engines()) {
            // name holds the UTF-8 bytes that e points into for the addRow calls below.
            const QByteArray name = engine.toUtf8();
            const char* e = name.constData();
            const QString change = "UPDATE ltcous SET uscomp = 'XX' WHERE usnom1 = 'marie'";
            const QString remove = "DELETE FROM ltcous WHERE usnom1 = 'marie'";
            // After the second save marie is as typed here whether she was changed or deleted
            // elsewhere, and gone when deleted here; user1 keeps its empty company and F.
            QTest::addRow("%s changed, changed here", e)
                << engine << change << false << QStringList{"marie|QC|E", "paul|EF|F", "user1||F"};
            QTest::addRow("%s deleted, changed here", e)
                << engine << remove << false << QStringList{"marie|QC|E", "paul|EF|F", "user1||F"};
            QTest::addRow("%s changed, deleted here", e)
                << engine << change << true << QStringList{"paul|EF|F", "user1||F"};
        }
    }
    // A row changed or deleted by another workstation since the grid was read
    // is not overwritten: a plain message, nothing stored, the window open with
    // what was typed; saving again then writes it knowingly.
    void gridConflicts()
    {
        QFETCH(QString, engine);
        QFETCH(QString, elsewhere);
        QFETCH(bool, deleteHere);
        QFETCH(QStringList, afterSecondSave);
        GridWindow g(engine);
        QTableWidget* table = g.table;
        if (deleteHere) {
            table->selectRow(rowOf(table, "marie"));
            grid(g.window)->effacerSelection();
        } else {
            type(table, rowOf(table, "marie"), 1, "QC");
        }
        type(table, rowOf(table, "paul"), 4, "F");
        // Runs the other workstation's statement after the grid has read its rows and the edits
        // are made, so at save time marie no longer matches what the grid read.
        testdb::exec(g.app.context.database, elsewhere);
        const QStringList before = stored(g.app.context.database);

        command1(g.window)->click();
        // Exactly one box is expected; its full text is printed if the start does not match.
        QCOMPARE(g.app.desktop.boxes.size(), 1);
        QVERIFY2(g.app.desktop.boxes[0].text.startsWith("Un autre poste a "), qPrintable(g.app.desktop.boxes[0].text));
        QVERIFY(g.window.isVisible());
        QCOMPARE(stored(g.app.context.database), before);
        if (!deleteHere)
            QCOMPARE(table->item(rowOf(table, "marie"), 1)->text(), QString("QC"));

        // Clears the recorded boxes so the second save can be shown to raise none.
        g.app.desktop.clear();
        command1(g.window)->click();
        QCOMPARE(g.app.desktop.texts(), QStringList());
        QCOMPARE(stored(g.app.context.database), afterSecondSave);
    }

    void gridSaveIsAllOrNothing_data() { testdb::addEngineRows(); }
    // jean is inserted straight into the table, so the grid's own duplicate check cannot see it
    // and the refusal comes at write time. The critical box and the unchanged table show that the
    // user1 change and paul's deletion were not kept either, while the typed name stays in the
    // grid.
    void gridSaveIsAllOrNothing()
    {
        QFETCH(QString, engine);
        GridWindow g(engine);
        QTableWidget* table = g.table;
        type(table, rowOf(table, "user1"), 1, "QC");
        table->selectRow(rowOf(table, "paul"));
        grid(g.window)->effacerSelection();
        // After paul's deletion the starred row is at index 2.
        type(table, 2, 0, "jean");
        {
            store::Connection connection(g.app.context.database);
            connection.exec("INSERT INTO ltcous (usnom1) VALUES ('jean')");
        }
        const QStringList before = stored(g.app.context.database);

        command1(g.window)->click();
        QCOMPARE(g.app.desktop.boxes.size(), 1);
        QVERIFY(g.app.desktop.boxes[0].text.startsWith("Les modifications n'ont pas été enregistrées."));
        QCOMPARE(g.app.desktop.boxes[0].icon, QMessageBox::Critical);
        QVERIFY(g.window.isVisible());
        QCOMPARE(stored(g.app.context.database), before);
        QCOMPARE(table->item(2, 0)->text(), QString("jean"));
    }

    // The close box discards grid edits too, including a name typed into the starred row.
    void gridCloseBoxSavesNothing()
    {
        GridWindow g("sqlite");
        const QStringList before = stored(g.app.context.database);
        type(g.table, 0, 1, "QC");
        type(g.table, 3, 0, "jean");
        g.window.close();
        QCOMPARE(stored(g.app.context.database), before);
    }
};

// QTEST_MAIN provides main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestUsers)
#include "tst_users.moc"
