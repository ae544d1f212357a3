/*
 * Tests checkBeforeFiling, which examines a company's posted totals (ltfukm) and trip-sheet lines
 * (ltfuen) over a range of periods and returns findings of several kinds, with French and English
 * text. It also tests the summary and report built from those findings. The helpers insert rows
 * straight into both tables for company TR, and texts() keeps the French text of the findings of
 * one kind.
 */
#include "period/filingchecks.h"
#include "testdatabase.h"

#include <QTest>

using period::Finding;
using store::DbConfig;

namespace {

// One posted total for TR: unit, jurisdiction, period, fuel and distance.
void posted(const DbConfig& config, const QString& unit, const QString& state, int period, double fuel, double km)
{
    testdb::exec(config,
                 "INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) VALUES ('TR', ?, ?, ?, ?, ?)",
                 {unit, state, period, fuel, km});
}

// One MI line in QC for a trip sheet, with its start and end odometer. Its distance is end minus
// start, and the odometer unit defaults to K.
void distance(const DbConfig& config, int sheet, const QString& unit, int period, double start, double end,
              const QString& odometer = "K")
{
    testdb::exec(config,
                 "INSERT INTO ltfuen (encomp, ennume, encoeq, enchau, enperi, entype, enprov, enquan, entaux, enmont, "
                 "endevi) VALUES ('TR', ?, ?, 1, ?, 'MI', 'QC', ?, ?, ?, ?)",
                 {sheet, unit, period, start, end, end - start, odometer});
}

QStringList texts(const std::vector<Finding>& findings, Finding::Kind kind)
{
    QStringList list;
    for (const Finding& f : findings)
        if (f.kind == kind)
            list << f.text.french;
    return list;
}

} // namespace

class TestFilingChecks : public QObject {
    Q_OBJECT
private slots:
    // Each kind of finding on a small fleet, naming what it is about; what
    // lies outside the company or the periods takes no part.
    void findings_data() { testdb::addEngineRows(); }
    void findings()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        // VT's rate is set to zero, so its distance raises the missing-rate finding.
        testdb::exec(config, "UPDATE ltetat SET ettxfc = 0.2 WHERE etcode IN ('QC', 'ON', 'NY')");
        testdb::exec(config, "UPDATE ltetat SET ettxfc = 0 WHERE etcode = 'VT'");
        // The fleet: 4000 km on 998.5 litres, 4.01 km per litre.
        posted(config, "T1", "QC", 202607, 300, 1000);
        posted(config, "T1", "NY", 202608, 100, 1000); // 378.5 litres
        posted(config, "T1", "VT", 202608, 0, 500);
        posted(config, "T2", "QC", 202609, 30, 1000); // 33 km per litre
        posted(config, "T3", "ON", 202607, 100, 0);
        posted(config, "T4", "QC", 202607, 150, 500); // 2.63 km per litre: within
        posted(config, "T4", "ON", 202608, 40, 0);
        posted(config, "T9", "VT", 202610, 0, 800); // after the periods
        // Another company's VT distance would raise VT's 500 km to 1400 if counted.
        testdb::exec(config, "INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) "
                             "VALUES ('ZZ', 'T9', 'VT', 202607, 0, 900)");
        // T1's odometers run 100–200 and 200–300 without a break, then jump to 350 (a gap of 50),
        // then restart at 390 under the 400 reached (an overlap of 10).
        distance(config, 5, "T1", 202609, 100, 200);
        distance(config, 6, "T1", 202609, 200, 300);
        distance(config, 7, "T1", 202609, 350, 400);
        distance(config, 8, "T1", 202609, 390, 450);
        // Both R1 sheets start at 0, yet no overlap is expected for them in the results.
        distance(config, 9, "R1", 202609, 0, 80, "D");
        distance(config, 10, "R1", 202609, 0, 60, "D");
        // Sheet 11 is in October, outside the periods, so only sheets 5 to 10 count as not posted:
        // six findings.
        distance(config, 11, "T1", 202610, 900, 950);

        store::Connection c(config);
        const std::vector<Finding> f = period::checkBeforeFiling(c, "TR", 202607, 202609);
        // Only T1's August row counts for VT: T9's October row and the other company's row are
        // outside.
        QCOMPARE(texts(f, Finding::Kind::NoTaxRate),
                 QStringList{"Juridiction VT (VERMONT) : 500 km parcourus, aucun taux de taxe"});
        QCOMPARE(texts(f, Finding::Kind::Consumption),
                 (QStringList{"Équipement T2 : 33.33 km/litre, la flotte 4.01 km/litre",
                              "Équipement T3 : 100 litres sans distance"}));
        QCOMPARE(texts(f, Finding::Kind::OdometerGap),
                 QStringList{"Équipement T1 : trou de 50 entre l'enveloppe 6 (fin 300) et l'enveloppe 7 (début 350)"});
        QCOMPARE(texts(f, Finding::Kind::OdometerOverlap),
                 QStringList{"Équipement T1 : chevauchement de 10 entre l'enveloppe 7 (fin 400) et l'enveloppe 8 "
                             "(début 390)"});
        QCOMPARE(texts(f, Finding::Kind::NotPosted).size(), 6);
        QCOMPARE(texts(f, Finding::Kind::NotPosted).first(),
                 QString("Enveloppe 5 (période 202609, équipement T1, 1 ligne(s)) non reportée"));
        // T3 and T4 both bought fuel in ON with no distance there; the first is also reported
        // under consumption.
        QCOMPARE(texts(f, Finding::Kind::PurchaseWithoutDistance),
                 (QStringList{"Équipement T3 : 100.0 de carburant acheté en ON sans distance parcourue",
                              "Équipement T4 : 40.0 de carburant acheté en ON sans distance parcourue"}));
        // Six lines, as many as the kinds of finding present here.
        QCOMPARE(period::findingsSummary(f, true).split('\n').size(), 6);
        QVERIFY(period::findingsSummary(f, false).startsWith("1 juridiction(s) avec distance sans taux de taxe"));

        // No data in the last two months of the year gives no finding, and no finding gives an
        // empty summary.
        QVERIFY(period::checkBeforeFiling(c, "TR", 202611, 202612).empty());
        QVERIFY(period::findingsSummary({}, false).isEmpty());
    }

    // Successive distance lines of one trip sheet in jurisdictions with no
    // border (nor ferry) between them, numbered as the screen shows them:
    // the purchase first, then the distance lines by start odometer. A
    // jurisdiction without an outline, and the next trip sheet, say nothing.
    void notNeighbours_data() { testdb::addEngineRows(); }
    void notNeighbours()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        // Each line runs 100 from its start odometer, so line order depends only on the start.
        const auto line = [&](int sheet, const char* type, const char* state, double start) {
            testdb::exec(config,
                         "INSERT INTO ltfuen (encomp, ennume, encoeq, enchau, enperi, entype, enprov, enquan, entaux, "
                         "enmont, endevi) VALUES ('TR', ?, 'T1', 1, 202609, ?, ?, ?, ?, 100, 'K')",
                         {sheet, type, state, start, start + 100});
        };
        line(20, "MI", "FL", 300);
        line(20, "MI", "QC", 100);
        line(20, "CB", "QC", 50);
        line(20, "MI", "ON", 200);
        line(20, "MI", "NB", 400); // FL to NB, too
        line(20, "MI", "PE", 500); // over the bridge
        line(20, "MI", "MX", 600); // no outline to judge by
        line(20, "MI", "QC", 700);
        line(21, "MI", "NS", 800); // from QC, but on another trip sheet
        line(21, "MI", "NL", 900); // by ferry

        store::Connection c(config);
        const std::vector<Finding> f = period::checkBeforeFiling(c, "TR", 202607, 202609);
        QCOMPARE(texts(f, Finding::Kind::NotNeighbours),
                 (QStringList{"Enveloppe 20, lignes 3 et 4 : de ON à FL, juridictions sans frontière commune",
                              "Enveloppe 20, lignes 4 et 5 : de FL à NB, juridictions sans frontière commune"}));
        // The report carries the same finding in English.
        QVERIFY(period::findingsReport(f).english.contains(
            "Trip sheet 20, lines 3 and 4: from ON to FL, jurisdictions with no border between them"));
    }
};

QTEST_GUILESS_MAIN(TestFilingChecks)
#include "tst_filingchecks.moc"
