/*
 * Checks `Neighbours::adjacent`, which is built from named polygons, a reach and a list of ferry
 * pairs. It answers true, false, or no answer for an unknown code. One test builds bands with
 * known gaps; the other checks the shipped set on real pairs, asked in both orders.
 */
#include "gps/neighbours.h"

#include <QTest>

using namespace gps;

namespace {

// Rectangle corners going round from the south-west one.
std::vector<LonLat> box(double lon0, double lat0, double lon1, double lat1)
{
    return {{lon0, lat0}, {lon1, lat0}, {lon1, lat1}, {lon0, lat1}};
}

} // namespace

class TestNeighbours : public QObject {
    Q_OBJECT
private slots:
    // Bands stacked northwards at 45°N: a shared edge, a strait of 15 km, a
    // lake of 30 km, and a ferry over it.
    void withinReach()
    {
        // At 45°N, a degree of latitude is about 110.57 km.
        const double km = 1 / 110.57; // a kilometre of latitude in degrees
        // The reach is 20: BB–CC, 15 km apart, are within it, and CC–DD, 30 km apart, are not.
        // DD–EE are also 30 km apart, but the ferry pair links them.
        const Neighbours n({{"AA", {box(0, 45, 1, 45.5)}},
                            {"BB", {box(0, 45.5, 1, 46)}},
                            {"CC", {box(0, 46 + 15 * km, 1, 46.5)}},
                            {"DD", {box(0, 46.5 + 30 * km, 1, 47)}},
                            {"EE", {box(0, 47 + 30 * km, 1, 47.5)}}},
                           20, {{"EE", "DD"}});
        QCOMPARE(n.adjacent("AA", "BB"), true);
        QCOMPARE(n.adjacent("CC", "BB"), true);
        QCOMPARE(n.adjacent("AA", "CC"), false);
        QCOMPARE(n.adjacent("CC", "DD"), false);
        QCOMPARE(n.adjacent("DD", "EE"), true);
        // A jurisdiction counts as its own neighbour.
        QCOMPARE(n.adjacent("AA", "AA"), true);
        // An unknown code gives no answer rather than false.
        QCOMPARE(n.adjacent("AA", "ZZ"), std::nullopt);
    }

    void shippedPairs_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("neighbours");
        // Each row is named "a-b" after its pair.
        const auto row = [](const char* a, const char* b, bool yes) {
            QTest::addRow("%s-%s", a, b) << QString(a) << QString(b) << yes;
        };
        row("QC", "ON", true);
        row("NY", "VT", true);
        row("AZ", "CO", true); // Four Corners: a single point
        row("ND", "MB", true); // the 49th parallel
        row("NB", "PE", true); // Confederation Bridge
        row("MI", "ON", true); // St. Clair and Detroit rivers
        row("NS", "NL", true); // ferry
        row("MI", "WI", true);
        row("AK", "YT", true);
        row("QC", "FL", false);
        row("TX", "ON", false);
        row("CA", "WA", false);
        row("ME", "NY", false);
        row("HI", "CA", false);
        row("NL", "ON", false);
    }
    void shippedPairs()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, neighbours);
        // Asking in both orders shows the answer does not depend on which code comes first.
        QCOMPARE(Neighbours::shipped().adjacent(a, b), neighbours);
        QCOMPARE(Neighbours::shipped().adjacent(b, a), neighbours);
    }
};

QTEST_GUILESS_MAIN(TestNeighbours)
#include "tst_neighbours.moc"
