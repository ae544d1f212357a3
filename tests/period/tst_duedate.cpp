/*
 * Checks which quarter's return comes due next from a given day and its due date, the last day of
 * the month after that quarter. It then checks how nextDue reports a company's return for that
 * quarter: filed or not, urgent or not, and its French and English text. The reminder test files
 * only one of two companies' third quarter, so the other company serves as the unfiled case.
 */
#include "period/duedate.h"
#include "period/filedreturns.h"
#include "postedrows.h"
#include "testdatabase.h"

#include <QTest>

using namespace period;

class TestDueDate : public QObject {
    Q_OBJECT
private slots:
    // Each due date from both sides, over the year's end.
    void nextQuarterDue_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("quarter");
        QTest::addColumn<QDate>("due");
        const auto row = [](QDate today, const char* quarter, QDate due) {
            QTest::addRow("%s", qPrintable(today.toString(Qt::ISODate)))
                << today << QString::fromLatin1(quarter) << due;
        };
        // A quarter stays the next due through its due date: 31 January 2026 still gives 2025Q4,
        // and 1 February moves to 2026Q1, due 30 April.
        row({2026, 1, 31}, "2025Q4", {2026, 1, 31});
        row({2026, 2, 1}, "2026Q1", {2026, 4, 30});
        row({2026, 3, 31}, "2026Q1", {2026, 4, 30});
        row({2026, 4, 30}, "2026Q1", {2026, 4, 30});
        row({2026, 5, 1}, "2026Q2", {2026, 7, 31});
        row({2026, 7, 31}, "2026Q2", {2026, 7, 31});
        row({2026, 8, 1}, "2026Q3", {2026, 10, 31});
        row({2026, 10, 31}, "2026Q3", {2026, 10, 31});
        row({2026, 11, 1}, "2026Q4", {2027, 1, 31});
        row({2026, 12, 31}, "2026Q4", {2027, 1, 31});
        // Across the year's end, 1 January 2027 still belongs to 2026Q4, due 31 January 2027.
        row({2027, 1, 1}, "2026Q4", {2027, 1, 31});
        row({2027, 1, 31}, "2026Q4", {2027, 1, 31});
        row({2027, 2, 1}, "2027Q1", {2027, 4, 30});
    }
    void nextQuarterDue()
    {
        QFETCH(QDate, today);
        QFETCH(QString, quarter);
        QFETCH(QDate, due);
        const Quarter next = quarterDueNext(today);
        // With true the quarter reads in English, 2026Q1; the French text further down writes it
        // as 2026T3.
        QCOMPARE(reference::rateimport::quarterText(next, true), quarter);
        QCOMPARE(dueDate(next), due);
    }

    // Filed or not, and the warning only for a return not filed within its last fifteen days.
    void reminder_data() { testdb::addEngineRows(); }
    void reminder()
    {
        QFETCH(QString, engine);
        const store::DbConfig config = testdb::fresh(engine);
        testdb::exec(config, "UPDATE ltetat SET ettxfc = 0.2 WHERE etcode = 'QC'");
        store::Connection c(config);
        // XY posts in QC in August but is never filed, which gives the unfiled case checked below.
        for (const char* spec : {"TR|T1|QC|202607|312.7|1033.3", "XY|T1|QC|202608|99|999"})
            testdb::postTotal(c, QString::fromLatin1(spec));
        const IftaRequest q3{"TR", "202607", "202609"};
        const WorkSession session = newWorkSession();
        fileReturn(c, session, q3, computeIfta(c, session, q3), "user1", QDateTime({2026, 10, 20}, {9, 0}));

        const NextDue filed = nextDue(c, "TR", {2026, 10, 20});
        QVERIFY(filed.filed);
        QVERIFY(!filed.urgent);
        QCOMPARE(nextDueText(filed).in(false), QStringLiteral("Déclaration 2026T3 due le 31 octobre 2026 — produite"));
        QCOMPARE(nextDueText(filed).in(true), QStringLiteral("Return 2026Q3 due October 31, 2026 — filed"));

        // For a return due 31 October the urgent window opens on the 16th, so the 15th is not yet
        // urgent.
        QVERIFY(!nextDue(c, "XY", {2026, 10, 15}).urgent);
        const NextDue late = nextDue(c, "XY", {2026, 10, 16});
        QVERIFY(!late.filed);
        QVERIFY(late.urgent);
        QCOMPARE(nextDueText(late).in(false),
                 QStringLiteral("Déclaration 2026T3 due le 31 octobre 2026 — non produite"));

        // The next quarter starts unfiled for everyone.
        const NextDue after = nextDue(c, "TR", {2026, 11, 1});
        QVERIFY(!after.filed);
        QVERIFY(!after.urgent);
        QCOMPARE(nextDueText(after).in(true), QStringLiteral("Return 2026Q4 due January 31, 2027 — not filed"));
    }
};

QTEST_GUILESS_MAIN(TestDueDate)
#include "tst_duedate.moc"
