/*
 * Tests posting a company's trip-sheet register for one period into a journal, and undoing that
 * posting. Each test starts from a fresh database for one engine and seeds it with `seed`. It
 * posts through `post`, which runs `requestRegister` and then `postRegister` under a new work
 * session. It then compares text snapshots of the tables before and after `unpostRegister`. A
 * refused undo, or an undo made to fail at any one of its steps, must leave every table unchanged,
 * the journal's tables included.
 */
#include "period/periodinput.h"
#include "period/posting.h"
#include "period/postingreports.h"
#include "period/unposting.h"
#include "period/worksession.h"
#include "store/schema.h"
#include "testdatabase.h"

#include <QSqlRecord>
#include <QTest>

using namespace period;
using store::Connection;

namespace {

// Fixed stamps, so the journal's `postedAt` and `reversedAt` can be compared exactly; the undo is
// stamped the day after the posting.
const JournalStamp kPosted{QStringLiteral("user1"), QDateTime(QDate(2024, 4, 2), QTime(9, 30))};
const JournalStamp kUndone{QStringLiteral("user1"), QDateTime(QDate(2024, 4, 3), QTime(14, 5))};

// Every row of a query as "a|b|c", each value as the engine gives it.
QStringList rows(Connection& c, const QString& sql, const QVariantList& values = {})
{
    // A NULL is written as "<null>" so that it never compares equal to an empty string.
    QSqlQuery q = c.exec(sql, values);
    QStringList out;
    while (q.next()) {
        QStringList fields;
        for (int i = 0; i < q.record().count(); ++i)
            fields << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        // Fields are joined with '|', so a whole row compares as one string in `QCOMPARE`.
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

// Each table's name is followed by its rows ordered by `rowkey`. Two snapshots match only if every
// row is back under the same key. The table names are pasted into the SQL, so only fixed names are
// passed.
QStringList snapshot(Connection& c, const std::vector<const char*>& tables)
{
    QStringList all;
    for (const char* table : tables)
        all << QString::fromLatin1(table) << rows(c, QStringLiteral("SELECT * FROM %1 ORDER BY rowkey").arg(table));
    return all;
}

// The tables a posting changes, and with them the journal's own.
QStringList postedTables(Connection& c)
{
    return snapshot(c, {"ltfuen", "ltfute", "ltfudi", "ltfukm", "ltfuel", "equipt"});
}
QStringList everything(Connection& c)
{
    // Adds the journal's own tables, so a failed or refused undo is also shown to leave the
    // journal untouched.
    return postedTables(c) + snapshot(c, {"ltjour", "ltjoeq", "ltjokm", "ltfuhi"});
}

// Two companies' trip sheets of March, with full columns, a total and a
// purchase posted before, and two units with their odometers.
void seed(Connection& c)
{
    // T1 has an odometer of 900 and T2 has none. The journal is expected to keep these as the
    // "before" values (900 and <null>).
    c.exec("INSERT INTO equipt (eqcode, eqkmto) VALUES ('T1', 900), ('T2', NULL), ('X1', 5)");
    // Company TR's totals: T1 in QC for the posted period 202403 and in ON for 202402. After
    // posting, T1|QC is counted as existing (0) and T2|NY as new (1).
    c.exec("INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) "
           "VALUES ('TR', 'T1', 'QC', 202403, 0.1, 0.2), ('TR', 'T1', 'ON', 202402, 7, 8)");
    // A purchase already posted in February. After the March posting, `ltfuel` holds two rows
    // carrying the journal's number.
    c.exec("INSERT INTO ltfuel (elcomp, elnume, elcoeq, elperi, elquan) VALUES ('TR', 77, 'T1', 202402, 3)");
    // The thirteen placeholders bind, in order, company, sheet number, unit, period, type,
    // supplier, place, province, invoice, quantity, rate and amount columns, and the currency/unit
    // column. The driver (`enchau`) and both dates are fixed.
    const QString line = "INSERT INTO ltfuen (encomp, ennume, encoeq, enchau, endate, enperi, entype, enfour, "
                         "enlieu, enprov, ennufa, endtfa, enquan, entaux, enmont, endevi) "
                         "VALUES (?, ?, ?, 12, '2024-03-05', ?, ?, ?, ?, ?, ?, '2024-03-04', ?, ?, ?, ?)";
    // A NULL typed as a string, so each engine binds a proper NULL rather than an untyped value.
    const QVariant none(QMetaType::fromType<QString>());
    // TR's period 202403 gets four lines, two for each sheet. The 202404 line and the XY line
    // below stay out of the default posting.
    c.exec(line, {"TR", 1, "T1", 202403, "MI", none, none, "QC", none, 100.5, 350.25, 249.75, "K"});
    c.exec(line, {"TR", 1, "T1", 202403, "CA", "ESSO", "RIMOUSKI", "QC", "F-1", 50.3, 1.459, 73.39, "C"});
    c.exec(line, {"TR", 2, "T2", 202403, "MI", none, none, "NY", none, 10, 70, 60, "M"});
    c.exec(line, {"TR", 2, "T2", 202403, "CB", "SHELL", "ALBANY", "NY", "F-2", 20.1, 0, 70.35, "U"});
    // Same unit, later period: its `entaux` of 400 must not become T1's odometer after the March
    // posting.
    c.exec(line, {"TR", 3, "T1", 202404, "MI", none, none, "QC", none, 350.25, 400, 49.75, "K"});
    c.exec(line, {"XY", 1, "X1", 202403, "MI", none, none, "ON", none, 5, 15, 10, "K"});
}

// The default range "******" to "ZZZZZZ" takes every unit. Each call opens its own work session
// and returns only the new journal number.
JournalId post(Connection& c, const QString& company = "TR", const QString& period = "202403",
               const QString& first = "******", const QString& last = "ZZZZZZ")
{
    const WorkSession session = newWorkSession();
    return postRegister(c, requestRegister(c, session, {company, period, first, last}), kPosted).journal;
}

} // namespace

class TestPostingJournal : public QObject {
    Q_OBJECT
private slots:
    // The journal row, the odometers and totals before, and the lines kept,
    // column for column as the register read them; undone, every table the
    // posting changed is as it was and the journal tells the undoing.
    void postThenUndo_data() { testdb::addEngineRows(); }
    void postThenUndo()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        seed(c);
        const QStringList before = postedTables(c);
        // The column list comes from the schema, so every `ltfuen` column is checked in the
        // history copy. `hirkey` is compared with `rowkey`, which shows the copy keeps each line's
        // original key.
        const QStringList columns = store::findTable("ltfuen")->columnNames();
        const QString read = QStringLiteral("SELECT rowkey, %1 FROM ltfuen WHERE encomp = 'TR' AND enperi = 202403 "
                                            "ORDER BY rowkey")
                                 .arg(columns.join(", "));
        const QStringList registerLines = rows(c, read);

        const JournalId journal = post(c);
        QCOMPARE(rows(c,
                      QStringLiteral("SELECT hirkey, %1 FROM ltfuhi WHERE hijour = ? ORDER BY hirkey")
                          .arg(columns.join(", ")),
                      {journal}),
                 registerLines);
        const std::vector<JournalEntry> journalRows = readJournal(c, "TR");
        QCOMPARE(journalRows.size(), size_t(1));
        const JournalEntry& e = journalRows[0];
        QCOMPARE(e.id, journal);
        QCOMPARE(e.period, 202403);
        // Both range ends are checked in one comparison by concatenating them.
        QCOMPARE(e.firstUnit + e.lastUnit, QString("******ZZZZZZ"));
        QCOMPARE(e.postedAt, kPosted.when);
        QCOMPARE(e.postedBy, QString("user1"));
        // The four TR lines of 202403; the two purchases are the CA and CB lines.
        QCOMPARE(e.lines, 4);
        QCOMPARE(e.purchases, 2);
        // Traced from `seed`: the CA line's 50.3 plus the "U" line's 20.1 × 3.785 = 76.0785 is
        // expected.
        QVERIFY(qAbs(e.litres - (50.3 + 20.1 * 3.785)) < 1e-9);
        // The "K" line's amount of 249.75 plus the "M" line's 60 × 1.609 = 96.54 gives 346.29
        // expected.
        QVERIFY(qAbs(e.kilometres - (249.75 + 60 * 1.609)) < 1e-9);
        QVERIFY(!e.reversedAt);
        // After-values are the `entaux` of the March MI lines (350.25 for T1, 70 for T2), not T1's
        // April 400.
        QCOMPARE(rows(c, "SELECT jecoeq, jekmav, jekmap FROM ltjoeq WHERE jejour = ? ORDER BY jecoeq", {journal}),
                 (QStringList{"T1|900|350.25", "T2|<null>|70"}));
        // Ordered by jurisdiction, so NY comes before QC.
        QCOMPARE(rows(c, "SELECT jkcoeq, jketat, jknouv FROM ltjokm WHERE jkjour = ? ORDER BY jketat", {journal}),
                 (QStringList{"T2|NY|1", "T1|QC|0"}));
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ltfuel WHERE eljour = ?", {journal}).toInt(), 2);
        // A posting for TR leaves company XY with no journal entry.
        QCOMPARE(readJournal(c, "XY").size(), size_t(0));

        const UnpostSummary undone = unpostRegister(c, journal, kUndone);
        QCOMPARE(undone.linesRestored, 4);
        // Compared with the snapshot taken before posting: every row is back under its own
        // `rowkey`.
        QCOMPARE(postedTables(c), before);
        // The entry stays in the journal after the undo and only gains its undo time. It is the
        // sole entry, since XY has none.
        const JournalEntry reversed = readJournal(c, QString())[0];
        QCOMPARE(reversed.reversedAt, std::optional<QDateTime>(kUndone.when));
        // The history copies are kept after the undo; they are not deleted with it.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ltfuhi WHERE hijour = ?", {journal}).toInt(), 4);

        // Posted again, the lines are kept once more under the new posting;
        // the undone posting's lines leave the auditor's export.
        const JournalId again = post(c);
        QVERIFY(again > journal);
        // The export still shows exactly four lines, all under the new number, so the undone
        // posting's copies in `ltfuhi` are not reported.
        const store::report::Result lines = postedLinesOfPeriods(c, "TR", 202401, 202412);
        QCOMPARE(lines.detail.rows.size(), size_t(4));
        QCOMPARE(lines.detail.rows[0][0].toLongLong(), again);
    }

    void failureAtEachUndoStepChangesNothing_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("step");
        for (const QString& engine : testdb::engines())
            for (int step = int(UnpostStep::Verify); step <= int(UnpostStep::Journal); ++step)
                QTest::addRow("%s step %d", qPrintable(engine), step) << engine << step;
    }
    void failureAtEachUndoStepChangesNothing()
    {
        QFETCH(QString, engine);
        QFETCH(int, step);
        Connection c(testdb::fresh(engine));
        seed(c);
        const JournalId journal = post(c);
        // Snapshot taken after posting, including the journal's tables, so any partial undo would
        // show.
        const QStringList posted = everything(c);
        // The hook throws only when the undo reaches the chosen step; every other step runs
        // normally.
        const auto failAt = [step](UnpostStep current) {
            if (int(current) == step)
                throw store::DbError(QStringLiteral("1"), QStringLiteral("injected"));
        };
        QVERIFY_THROWS_EXCEPTION(store::DbError, unpostRegister(c, journal, kUndone, failAt));
        QCOMPARE(everything(c), posted);
        // A clean undo then succeeds, so the failed attempt left the posting undoable. Afterwards
        // all six seeded lines are back in `ltfuen`.
        unpostRegister(c, journal, kUndone);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ltfuen").toInt(), 6);
    }

    // A refused undo says why and leaves every table, the journal's too, as it was.
    void undoRefusals_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("change"); // run after the posting
        // An offset of 1000 gives a number no posting has; 0 targets the posting just made.
        QTest::addColumn<int>("offset");     // added to the posting's number
        QTest::addColumn<QString>("english");
        for (const QString& engine : testdb::engines()) {
            const QByteArray engineName = engine.toUtf8(); // qPrintable would dangle once the line ends
            const char* n = engineName.constData();
            QTest::addRow("%s unknown", n) << engine << "" << 1000 << "There is no posting number";
            // Setting the undo time by hand makes the posting read as already undone.
            QTest::addRow("%s undone already", n)
                << engine << "UPDATE ltjour SET joannu = '2024-04-05T00:00:00'" << 0 << "was undone already";
            // The posting left T1 at 350.25, so 351 differs from the odometer the journal
            // recorded.
            QTest::addRow("%s odometer changed", n) << engine << "UPDATE equipt SET eqkmto = 351 WHERE eqcode = 'T1'"
                                                    << 0 << "the odometer of unit T1 was changed since";
            QTest::addRow("%s trip-sheet number given again", n)
                << engine
                << "INSERT INTO ltfuen (encomp, ennume, encoeq, enperi, entype) VALUES ('TR', 2, 'T9', 202405, 'MI')"
                << 0 << "a trip sheet number 2 of company TR was entered since";
            // A return covering 202401 to 202403 for TR, with no `last_posting`.
            QTest::addRow("%s a filed return covers it", n)
                << engine
                << "INSERT INTO filed_returns (return_id, company, first_period, last_period, first_number, "
                   "last_number) VALUES (1, 'TR', '202401', '202403', 202401, 202403)"
                << 0 << "return no. 1 of company TR, filed after it, covers the period 202403";
        }
    }
    void undoRefusals()
    {
        QFETCH(QString, engine);
        QFETCH(QString, change);
        QFETCH(int, offset);
        QFETCH(QString, english);
        Connection c(testdb::fresh(engine));
        seed(c);
        const JournalId journal = post(c);
        if (!change.isEmpty())
            c.exec(change);
        // Snapshot taken after the change, so only the undo itself is judged.
        const QStringList before = everything(c);
        try {
            unpostRegister(c, journal + offset, kUndone);
            QFAIL("a refused undo went through");
        } catch (const store::Refusal& refusal) {
            QVERIFY2(refusal.english().contains(english), qPrintable(refusal.english()));
            // A refusal must carry French text as well as English.
            QVERIFY(!refusal.french().isEmpty());
        }
        QCOMPARE(everything(c), before);
    }

    // Only a company's latest standing posting is undone; another company's
    // later posting does not stand in the way. Undone from the latest back,
    // the store is as before the first.
    void undoneLatestFirst_data() { testdb::addEngineRows(); }
    void undoneLatestFirst()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        seed(c);
        const QStringList before = postedTables(c);
        // Posted in the order March T1, March T2, XY, April; each call gets a new journal number.
        const JournalId march = post(c, "TR", "202403", "T1", "T1");
        const JournalId marchT2 = post(c, "TR", "202403", "T2", "T2");
        const JournalId other = post(c, "XY", "202403");
        const JournalId april = post(c, "TR", "202404");
        try {
            // Refused because April is TR's latest standing posting. The later XY posting plays no
            // part, and the message names April's number.
            unpostRegister(c, marchT2, kUndone);
            QFAIL("an earlier posting was undone");
        } catch (const store::Refusal& refusal) {
            QVERIFY2(refusal.english().contains(QString("posting number %1 of company TR").arg(april)),
                     qPrintable(refusal.english()));
        }
        // Undone from newest to oldest for TR. XY's posting can go last because it belongs to
        // another company.
        unpostRegister(c, april, kUndone);
        unpostRegister(c, marchT2, kUndone);
        unpostRegister(c, march, kUndone);
        unpostRegister(c, other, kUndone);
        QCOMPARE(postedTables(c), before);
    }

    // A posting made after a return was filed is not part of it: it may be
    // undone, while the one the return includes may not.
    void undoAfterFiling_data() { testdb::addEngineRows(); }
    void undoAfterFiling()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        seed(c);
        const JournalId filed = post(c, "TR", "202403", "T1", "T1");
        // The return names the first posting as its `last_posting`, tying it to that return.
        c.exec("INSERT INTO filed_returns (return_id, company, first_period, last_period, first_number, last_number, "
               "filing, last_posting) VALUES (1, 'TR', '202401', '202403', 202401, 202403, 1, ?)",
               {filed});
        const JournalId late = post(c, "TR", "202403", "T2", "T2");
        // The posting made after the return was filed is undone without refusal.
        unpostRegister(c, late, kUndone);
        try {
            unpostRegister(c, filed, kUndone);
            QFAIL("a posting of a filed return was undone");
        } catch (const store::Refusal& refusal) {
            QVERIFY2(refusal.english().contains("return no. 1"), qPrintable(refusal.english()));
        }
    }

    // A line entered after the posting may take the rowkey of a posted one
    // (SQLite gives the highest plus one): the posted line comes back under
    // another, and both are there.
    void rowKeyTakenSince_data() { testdb::addEngineRows(); }
    void rowKeyTakenSince()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        seed(c);
        // Read before posting, while XY's line is still in `ltfuen`.
        const qint64 highest = c.scalar("SELECT MAX(rowkey) FROM ltfuen").toLongLong();
        const JournalId journal = post(c, "XY", "202403");
        // The new line is forced onto that highest key, so a posted line's key may already be
        // taken when the undo runs.
        c.exec("INSERT INTO ltfuen (rowkey, encomp, ennume, encoeq, enperi, entype) "
               "VALUES (?, 'XY', 2, 'X1', 202404, 'MI')",
               {highest});
        unpostRegister(c, journal, kUndone);
        // Both XY lines are present after the undo: the restored March line and the April line.
        QCOMPARE(rows(c, "SELECT encomp, ennume, enperi FROM ltfuen WHERE encomp = 'XY' ORDER BY ennume"),
                 (QStringList{"XY|1|202403", "XY|2|202404"}));
    }
};

// Builds a `main` that runs every private slot without creating a GUI application.
QTEST_GUILESS_MAIN(TestPostingJournal)
#include "tst_postingjournal.moc"
