#include "period/filingchecks.h"
#include "period/ifta.h"
#include "period/quarterfigures.h"
#include "demoposting.h"
#include "postedrows.h"
#include "testdatabase.h"

#include <QTest>
#include <map>

using period::QuarterFigures;
using store::Decimal;

namespace {

Decimal sumOf(const std::vector<QuarterFigures::Unit>& units, Decimal QuarterFigures::Unit::* figure)
{
    Decimal sum;
    for (const QuarterFigures::Unit& u : units)
        sum += u.*figure;
    return sum;
}

// Whole cents of a double that holds an amount to the cent.
qint64 cents(double amount) { return qRound64(amount * 100); }

QStringList flagged(const QuarterFigures& figures)
{
    QStringList list;
    for (const QuarterFigures::Unit& u : figures.units)
        if (u.far)
            list << u.code;
    return list;
}

QStringList farFindings(store::Connection& c, const QString& company, int first, int last)
{
    QStringList list;
    for (const period::Finding& f : period::checkBeforeFiling(c, company, first, last))
        if (f.kind == period::Finding::Kind::Consumption)
            list << f.subject;
    return list;
}

} // namespace

class TestQuarterFigures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    // The demo's quarter, posted: every figure is the return's, and the units
    // and months add up to the return's totals.
    void demoQuarterIsTheReturn_data() { testdb::addEngineRows(); }
    void demoQuarterIsTheReturn()
    {
        QFETCH(QString, engine);
        const store::DbConfig config = testdb::fresh(engine);
        store::Connection c(config);
        const period::DemoSummary demo = testdb::postDemo(c);
        const period::WorkSession session = period::newWorkSession();

        const QuarterFigures figures =
            period::quarterFigures(c, session, demo.company, demo.firstPeriod, demo.lastPeriod);
        const period::IftaResult ifta = period::computeIfta(
            c, period::newWorkSession(),
            {demo.company, QString::number(demo.firstPeriod), QString::number(demo.lastPeriod)});
        QVERIFY(!figures.empty);
        QCOMPARE(figures.totalDistance, ifta.totalDistance);
        QCOMPARE(figures.totalFuel, ifta.totalFuel);
        QCOMPARE(figures.averageConsumption, ifta.averageConsumption);

        // Each jurisdiction's distance, fuel and amount as its lines of the
        // return print them; its surtax line counts in its amount.
        std::map<QString, qint64> lineCents;
        qint64 returnCents = 0;
        for (const period::IftaLine& line : ifta.lines) {
            lineCents[line.etat.section(" (surtaxe)", 0, 0)] += cents(line.montto.toDouble());
            returnCents += cents(line.montto.toDouble());
        }
        QVERIFY(figures.jurisdictions.size() >= 10);
        qint64 dashboardCents = 0;
        for (const period::IftaResult::JurisdictionTotal& j : figures.jurisdictions) {
            dashboardCents += cents(j.amount.toDouble());
            QCOMPARE(cents(j.amount.toDouble()), lineCents[j.name]);
            for (const period::IftaLine& line : ifta.lines)
                if (line.etat == j.name) {
                    QCOMPARE(j.distance, *line.kmparc);
                    QCOMPARE(j.fuel, *line.fuelpa);
                }
        }
        QCOMPARE(dashboardCents, returnCents);

        QCOMPARE(sumOf(figures.units, &QuarterFigures::Unit::km), figures.totalDistance);
        QCOMPARE(sumOf(figures.units, &QuarterFigures::Unit::litres), figures.totalFuel);
        QCOMPARE(int(figures.units.size()), 5);
        QCOMPARE(flagged(figures), farFindings(c, demo.company, demo.firstPeriod, demo.lastPeriod));
        Decimal monthKm, monthLitres;
        QCOMPARE(int(figures.months.size()), 3);
        for (const QuarterFigures::Month& m : figures.months) {
            QVERIFY(m.distance > Decimal());
            monthKm += m.distance;
            monthLitres += m.fuel;
        }
        QCOMPARE(monthKm, figures.totalDistance);
        QCOMPARE(monthLitres, figures.totalFuel);
    }

    // A unit whose fuel was typed a tenth of what it was, and one with no
    // fuel, are flagged as the checks before filing flag them; each unit's
    // consumption is rounded as C is.
    void farUnits_data() { testdb::addEngineRows(); }
    void farUnits()
    {
        QFETCH(QString, engine);
        const store::DbConfig config = testdb::fresh(engine);
        store::Connection c(config);
        testdb::exec(config, "UPDATE ltetat SET ettxfc = 0.2 WHERE etcode IN ('QC', 'ON')");
        testdb::postTotal(c, "TR|T1|QC|202607|400|1000");
        testdb::postTotal(c, "TR|T2|ON|202608|300|1000");
        testdb::postTotal(c, "TR|T3|QC|202609|30|1000"); // 300 litres typed 30
        testdb::postTotal(c, "TR|T4|ON|202609|0|200");
        const QuarterFigures figures = period::quarterFigures(c, period::newWorkSession(), "TR", 202607, 202609);
        QCOMPARE(flagged(figures), (QStringList{"T3", "T4"}));
        QCOMPARE(flagged(figures), farFindings(c, "TR", 202607, 202609));
        QCOMPARE(figures.units[0].consumption->toString(), QString("2.50"));
        QCOMPARE(figures.units[2].consumption->toString(), QString("33.33"));
        QVERIFY(!figures.units[3].consumption);
        QCOMPARE(figures.averageConsumption.toString(), QString("4.38")); // 3200 km on 730 litres
    }

    // Each period sums its own rows, US gallons in litres; a month without
    // rows is there at 0, and the range may cross a year.
    void months_data() { testdb::addEngineRows(); }
    void months()
    {
        QFETCH(QString, engine);
        const store::DbConfig config = testdb::fresh(engine);
        store::Connection c(config);
        testdb::exec(config, "UPDATE ltetat SET ettxfc = 0.2 WHERE etcode IN ('QC', 'NY')");
        testdb::postTotal(c, "TR|T1|QC|202611|100.5|300");
        testdb::postTotal(c, "TR|T1|NY|202611|10|50.25");   // 37.85 litres
        testdb::postTotal(c, "TR|T2|QC|202701|200|600.125");
        testdb::postTotal(c, "TR|T2|QC|202610|999|999");    // before the range
        testdb::postTotal(c, "TR|T2|QC|202703|999|999");    // after it
        const QuarterFigures figures = period::quarterFigures(c, period::newWorkSession(), "TR", 202611, 202702);
        QStringList months;
        for (const QuarterFigures::Month& m : figures.months)
            months << QString("%1 %2 %3").arg(m.period).arg(m.distance.toString(), m.fuel.toString());
        QCOMPARE(months, (QStringList{"202611 350.250 138.350000", "202612 0 0", "202701 600.125 200.000000",
                                      "202702 0 0"}));
    }

    // Nothing posted for the company in the periods: nothing is computed and
    // the session's work rows are left as they were.
    void emptyQuarter()
    {
        const store::DbConfig config = testdb::fresh("sqlite");
        store::Connection c(config);
        testdb::postTotal(c, "TR|T1|QC|202606|100|300");
        testdb::postTotal(c, "XY|T1|QC|202607|100|300");
        const period::WorkSession session = period::newWorkSession();
        const QuarterFigures figures = period::quarterFigures(c, session, "TR", 202607, 202609);
        QVERIFY(figures.empty);
        QVERIFY(figures.jurisdictions.empty() && figures.units.empty() && figures.months.empty());
        QCOMPARE(testdb::scalar(config, "SELECT COUNT(*) FROM t_calcul").toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestQuarterFigures)
#include "tst_quarterfigures.moc"
