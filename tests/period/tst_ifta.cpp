/*
 * Checks the fuel-tax return computation against hand-worked figures on each test database engine.
 * Rows are posted as "company|unit|jurisdiction|period|fuel|distance" and rates are written into
 * ltetat. computeIfta then runs for a new work session, and the session's t_res lines are read
 * back in rowkey order and compared as text. In each case C is the fleet's distance over fuel to
 * two decimals, and T is a jurisdiction's distance over C in whole litres, less its purchased
 * litres F. Other tests cover refusals, which must leave the session's earlier return intact, the
 * inclusive selection bounds, and two sessions on one database.
 */
#include "period/ifta.h"
#include "period/periodinput.h"
#include "period/worksession.h"
#include "postedrows.h"
#include "testdatabase.h"

#include <QSqlRecord>
#include <QTest>

using namespace period;
using store::Connection;

namespace {

using testdb::postTotal;

// Rates as "code|fuel tax|surtax".
void setRates(Connection& c, const QStringList& specs)
{
    // Fields are positional: f[0] is the code matched on etcode, f[1] goes to ettxfc and f[2] to
    // ettxfa; a jurisdiction not named keeps the rate the fresh database gave it.
    for (const QString& spec : specs) {
        const QStringList f = spec.split(QLatin1Char('|'));
        c.exec("UPDATE ltetat SET ettxfc = ?, ettxfa = ? WHERE etcode = ?", {f[1].toDouble(), f[2].toDouble(), f[0]});
    }
}

// The session's t_res in stored order, every number as it prints to 12 digits, empty for empty.
QStringList storedLines(Connection& c, WorkSession session)
{
    // Column 0 is the jurisdiction name and columns 1 to 10 the figures, so a surtax line with
    // null distance, C and F reads like "QUEBEC (surtaxe)||||400|||0.05|20|0|20".
    QSqlQuery q = c.exec("SELECT etat, kmparc, kmtaxa, taux, fueltx, fuelpa, sumpar, tauxtx, montpa, montnul, montto "
                         "FROM t_res WHERE wksess = ? ORDER BY rowkey",
                         {session});
    QStringList out;
    while (q.next()) {
        QStringList fields{q.value(0).toString()};
        // The 'g' format with 12 significant digits prints 1502.0 as "1502" and hides binary noise
        // such as 0.30000000000000004, so expected lines can be written as plain decimals.
        for (int i = 1; i < 11; ++i)
            fields << (q.value(i).isNull() ? QString() : QString::number(q.value(i).toDouble(), 'g', 12));
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

// States "**" to "ZZ" and units "******" to "ZZZZZZ" take in every code these tests post, so only
// the periods 202401 to 202403 narrow the selection unless a state range is passed.
IftaRequest quarter(const QString& firstState = "**", const QString& lastState = "ZZ")
{
    return {"TR", "202401", "202403", firstState, lastState, "******", "ZZZZZZ"};
}

} // namespace

class TestIfta : public QObject {
    Q_OBJECT
private slots:
    void workedCases_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("posted");
        QTest::addColumn<QStringList>("rates");
        QTest::addColumn<QString>("firstState");
        QTest::addColumn<QString>("lastState");
        QTest::addColumn<double>("c");
        QTest::addColumn<QStringList>("lines");
        // The engine name is copied into a QByteArray that lives through the addRow calls, so the
        // %s argument stays valid.
        for (const QString& e : testdb::engines()) {
            const QByteArray engineName = e.toUtf8();
            const char* n = engineName.constData();
            // The fleet totals 10000 km over 3000 litres, so C = 3.333 rounds to 3.33; NB, left at
            // rate 0, gets no line but its litres still count toward C.
            const QStringList fleet{"TR|T1|QC|202401|1500|5000", "TR|T2|ON|202402|1000|4000",
                                    "TR|T1|NB|202403|500|1000"};
            // QC: 5000 / 3.33 = 1501.5 gives T 1502, less F 1500 leaves 2 litres at 0.2 = 0.40;
            // ON: 4000 / 3.33 = 1201.2 gives 1201, 201 litres at 0.1 = 20.10. Lines come in code
            // order, ON before QC.
            QTest::addRow("%s C 3.33, T 1502 and 1201", n)
                << e << fleet << QStringList{"QC|0.2|0", "ON|0.1|0"} << "**"
                << "ZZ" << 3.33
                << QStringList{"ONTARIO|4000|4000|3.33|1201|1000|201|0.1|20.1|0|20.1",
                               "QUEBEC|5000|5000|3.33|1502|1500|2|0.2|0.4|0|0.4"};
            // Bounds ON to QC drop NB, leaving 9000 km over 2500 litres, C = 3.6; QC's 5000 / 3.6
            // = 1388.9 gives 1389, below its 1500 litres, so its difference and amount turn
            // negative.
            QTest::addRow("%s narrower state range changes C", n)
                << e << fleet << QStringList{"QC|0.2|0", "ON|0.1|0"} << "ON"
                << "QC" << 3.6
                << QStringList{"ONTARIO|4000|4000|3.6|1111|1000|111|0.1|11.1|0|11.1",
                               "QUEBEC|5000|5000|3.6|1389|1500|-111|0.2|-22.2|0|-22.2"};
            // C = 2500 / 1000 = 2.5 and QC's T = 400; the surtax line taxes the same 400 litres
            // again at 0.05 = 20 and leaves distance, C, F and difference null. ON has no rate and
            // no line.
            QTest::addRow("%s tax and surtax", n)
                << e << QStringList{"TR|T1|QC|202402|300|1000", "TR|T1|ON|202402|700|1500"}
                << QStringList{"QC|0.15|0.05"} << "**"
                << "ZZ" << 2.5
                << QStringList{"QUEBEC|1000|1000|2.5|400|300|100|0.15|15|0|15",
                               "QUEBEC (surtaxe)||||400|||0.05|20|0|20"};
            // F 500 above T 400 gives a credit of -100 litres, -15.00 at 0.15.
            QTest::addRow("%s credit", n)
                << e << QStringList{"TR|T1|QC|202402|500|1000", "TR|T1|ON|202402|500|1500"} << QStringList{"QC|0.15|0"}
                << "**"
                << "ZZ" << 2.5 << QStringList{"QUEBEC|1000|1000|2.5|400|500|-100|0.15|-15|0|-15"};
            // NY's posted 100 is taken as gallons and stored as 378.5 litres, so 378.5 + 121.5 =
            // 500 litres over 1000 km gives C = 2, and NY's T = 250 leaves -128.5.
            QTest::addRow("%s 100 gallons are 378.5 litres", n)
                << e << QStringList{"TR|T1|NY|202401|100|500", "TR|T1|QC|202401|121.5|500"} << QStringList{"NY|0.1|0"}
                << "**"
                << "ZZ" << 2.0 << QStringList{"NEW YORK|500|500|2|250|378.5|-128.5|0.1|-12.85|0|-12.85"};
            // Fuel is 378.5 (VT, gallons) + 200 (AB's two units) + 378.5 (NY) = 957 over 1000 km,
            // C = 1.04. NY has no fuel tax, so only its surtax line shows. Surtax lines keep T to
            // three decimals (250 / 1.04 = 240.385, at 0.3 = 72.12) while VT's tax line rounds the
            // same litres to 240.
            QTest::addRow("%s ascending codes, surtax after its tax", n)
                << e
                << QStringList{"TR|T1|VT|202401|100|250", "TR|T1|AB|202401|100|250", "TR|T1|NY|202401|100|250",
                               "TR|T2|AB|202401|100|250"}
                << QStringList{"VT|0.1|0.2", "AB|0.1|0", "NY|0|0.3"} << "**"
                << "ZZ" << 1.04
                << QStringList{"ALBERTA|500|500|1.04|481|200|281|0.1|28.1|0|28.1",
                               "NEW YORK (surtaxe)||||240.385|||0.3|72.12|0|72.12",
                               "VERMONT|250|250|1.04|240|378.5|-138.5|0.1|-13.85|0|-13.85",
                               "VERMONT (surtaxe)||||240.385|||0.2|48.08|0|48.08"};
            // 2345 / 1000 = 2.345 rounds half up to 2.35, then 2345 / 2.35 = 997.9 gives T 998.
            QTest::addRow("%s C at the half: 2.345 gives 2.35", n)
                << e << QStringList{"TR|T1|QC|202401|1000|2345"} << QStringList{"QC|0.1|0"} << "**"
                << "ZZ" << 2.35 << QStringList{"QUEBEC|2345|2345|2.35|998|1000|-2|0.1|-0.2|0|-0.2"};
            // C = 4.6 / 11.5 = 0.40 exactly, so T = 11.5 rounds up to 12; the difference uses the
            // exact F 11.5, leaving 0.5 at rate 1.
            QTest::addRow("%s T at the half: 4.6 / 0.40 gives 12", n)
                << e << QStringList{"TR|T1|QC|202401|11.5|4.6"} << QStringList{"QC|1|0"} << "**"
                << "ZZ" << 0.4 << QStringList{"QUEBEC|4.6|4.6|0.4|12|11.5|0.5|1|0.5|0|0.5"};
        }
    }
    void workedCases()
    {
        QFETCH(QString, engine);
        QFETCH(QStringList, posted);
        QFETCH(QStringList, rates);
        QFETCH(QString, firstState);
        QFETCH(QString, lastState);
        QFETCH(double, c);
        QFETCH(QStringList, lines);
        // Each data row gets its own fresh database, so no postings or sessions carry over between
        // cases.
        Connection connection(testdb::fresh(engine));
        for (const QString& spec : posted)
            postTotal(connection, spec);
        postTotal(connection, "TR|T1|QC|202404|999|999"); // outside the periods
        postTotal(connection, "XY|T1|QC|202402|999|999"); // another company
        setRates(connection, rates);
        // What a case gives no rate is untaxed: a return refuses a
        // jurisdiction that has no rate at all.
        connection.exec("UPDATE ltetat SET ettxfc = 0, ettxfa = 0 WHERE ettxfc IS NULL");
        const WorkSession session = newWorkSession();
        const IftaResult result = computeIfta(connection, session, quarter(firstState, lastState));
        QCOMPARE(result.averageConsumption.toDouble(), c);
        QCOMPARE(storedLines(connection, session), lines);
        // result.lines must match the stored rows one for one, surtax lines included.
        QCOMPARE(int(result.lines.size()), lines.size());
        // The session's t_calcul kmfuel must add up to the total fuel the result divided by.
        QCOMPARE(connection.scalar("SELECT SUM(kmfuel) FROM t_calcul WHERE wksess = ?", {session}).toDouble(),
                 result.totalFuel.toDouble());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("firstPeriod");
        QTest::addColumn<QStringList>("posted");
        QTest::addColumn<QString>("english");
        for (const QString& e : testdb::engines()) {
            const QByteArray engineName = e.toUtf8();
            const char* n = engineName.constData();
            const QStringList some{"TR|T1|QC|202402|300|1000"};
            // The English texts are compared word for word, so any change to a message must be
            // made here too.
            QTest::addRow("%s empty period", n) << e << "" << some << "You must enter an start and end period";
            QTest::addRow("%s month 13", n)
                << e << "202313" << some
                << "The period \"202313\" has no valid month: the month is 01 to 12.";
            QTest::addRow("%s five digits", n)
                << e << "20241" << some << "The period \"20241\" must be six digits, the year then the month (YYYYMM).";
            QTest::addRow("%s no data", n) << e << "202401" << QStringList{} << "No data is available for the report";
            // Both rows have 0 fuel, so C would divide by zero.
            QTest::addRow("%s fuel sums to 0", n)
                << e << "202401" << QStringList{"TR|T1|QC|202402|0|1000", "TR|T1|ON|202402|0|10"}
                << "The fuel of the selection adds up to 0 litres: the average consumption cannot be worked out.";
            // 4 km over 1000 litres gives C = 0.004, which rounds to 0.00 and would leave T a
            // division by zero.
            QTest::addRow("%s C rounds to 0", n)
                << e << "202401" << QStringList{"TR|T1|QC|202402|1000|4"}
                << "The average consumption of the selection rounds to 0.00 km per litre: the taxable litres cannot "
                   "be worked out.";
            // This test never zeroes null rates, so NB, which setRates leaves without one, is
            // refused once it has distance or fuel.
            QTest::addRow("%s no rate", n)
                << e << "202401" << QStringList{"TR|T1|QC|202402|300|1000", "TR|T1|NB|202402|10|10"}
                << "The return cannot be worked out: NB (NOUVEAU-BRUNSWICK) has distance or fuel but no tax rate "
                   "(Current rates (states table)). Enter its rates before running the return again.";
            QTest::addRow("%s jurisdiction missing", n)
                << e << "202401" << QStringList{"TR|T1|QC|202402|300|1000", "TR|T1|XX|202402|10|10"}
                << "The state or province \"XX\" of the posted distances is not in the states and provinces table. "
                   "Add it before running the report again.";
        }
    }
    // A refusal keeps the session's previous return whole and touches no other session's.
    void refusals()
    {
        QFETCH(QString, engine);
        QFETCH(QString, firstPeriod);
        QFETCH(QStringList, posted);
        QFETCH(QString, english);
        Connection c(testdb::fresh(engine));
        setRates(c, {"QC|0.2|0.1", "ON|0.1|0"});
        // A successful XY return first fills the session, so the refusal has a stored return to
        // keep.
        postTotal(c, "XY|T1|QC|202402|300|1000");
        const WorkSession session = newWorkSession();
        computeIfta(c, session, {"XY", "202401", "202403"});
        const QStringList before = storedLines(c, session);
        for (const QString& spec : posted)
            postTotal(c, spec);
        try {
            // The same session is reused, so anything written before the refusal would show as
            // changed t_res rows.
            computeIfta(c, session, {"TR", firstPeriod, "202403"});
            QFAIL("refused computation went through");
        } catch (const store::Refusal& refusal) {
            QCOMPARE(refusal.english(), english);
            // Each refusal must carry a French text as well.
            QVERIFY(!refusal.french().isEmpty());
        }
        QCOMPARE(storedLines(c, session), before);
        // The XY return left one t_calcul row for the session; a refused run must neither clear it
        // nor add its own.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM t_calcul WHERE wksess = ?", {session}).toInt(), 1);
    }

    // Every bound is inclusive, and a jurisdiction posted to only outside
    // them, or only by another company, is no part of the return.
    void selectionBounds_data() { testdb::addEngineRows(); }
    void selectionBounds()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        // Against MB..QC, T1..T2 and 202401..202403: AB and SK fall outside the states, T9 outside
        // the units, NB's 202404 outside the periods, and NS belongs to XY; MB, ON and QC sit on
        // or inside the bounds.
        for (const char* spec :
             {"TR|T1|AB|202401|10|100", "TR|T1|MB|202401|10|110", "TR|T9|MB|202401|10|100", "TR|T2|NB|202404|10|100",
              "XY|T1|NS|202401|10|100", "TR|T2|ON|202403|20|300", "TR|T1|QC|202402|30|500", "TR|T1|SK|202401|10|100"})
            postTotal(c, spec);
        // Every jurisdiction gets rate 0.1, so none is refused for lacking a rate.
        c.exec("UPDATE ltetat SET ettxfc = 0.1, ettxfa = 0");
        const WorkSession session = newWorkSession();
        const IftaResult result = computeIfta(c, session, {"TR", "202401", "202403", "MB", "QC", "T1", "T2"});
        QStringList sums;
        for (const IftaResult::JurisdictionTotal& j : result.jurisdictions)
            sums << j.code + QLatin1Char('|') + j.distance.toShortestString() + QLatin1Char('|') +
                        j.fuel.toShortestString();
        // MB keeps only T1's 110 km, not T9's row.
        QCOMPARE(sums, (QStringList{"MB|110|10", "ON|300|20", "QC|500|30"}));
        // The three kept jurisdictions leave three t_calcul rows for the session.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM t_calcul WHERE wksess = ?", {session}).toInt(), 3);
    }

    // Two programs computing returns on one database each read their own lines.
    void twoSessions_data() { testdb::addEngineRows(); }
    void twoSessions()
    {
        QFETCH(QString, engine);
        // Two connections on one database stand for the two programs.
        const store::DbConfig config = testdb::fresh(engine);
        Connection one(config);
        Connection two(config);
        setRates(one, {"QC|0.2|0", "ON|0.1|0"});
        postTotal(one, "TR|T1|QC|202402|300|1000");
        postTotal(one, "XY|T1|ON|202402|100|1000");
        const WorkSession a = newWorkSession();
        const WorkSession b = newWorkSession();
        computeIfta(one, a, {"TR", "202401", "202403"});
        computeIfta(two, b, {"XY", "202401", "202403"});
        // QC: 1000 km over 300 litres gives C = 3.33 and T = 300.3, so 300 and a zero difference;
        // XY's ON row gives C = 10 and T = 100.
        QCOMPARE(storedLines(one, a), QStringList{"QUEBEC|1000|1000|3.33|300|300|0|0.2|0|0|0"});
        QCOMPARE(storedLines(two, b), QStringList{"ONTARIO|1000|1000|10|100|100|0|0.1|0|0|0"});
        // Releasing b through the second connection must leave a's t_res line and t_usa rows in
        // place.
        releaseWorkSession(two, b);
        QCOMPARE(storedLines(one, a).size(), 1);
        QCOMPARE(one.scalar("SELECT COUNT(*) FROM t_usa WHERE wksess = ?", {a}).toInt(), 48);
    }
};

// The tests need no GUI, so QTEST_GUILESS_MAIN's core application is enough.
QTEST_GUILESS_MAIN(TestIfta)
#include "tst_ifta.moc"
