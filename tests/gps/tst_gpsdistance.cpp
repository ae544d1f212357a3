/*
 * Checks gps::computeDistances against distances worked out independently. meridianArc integrates
 * the WGS84 meridian, so tracks running north along 0.5°E can be measured without the engine's own
 * geodesic. Synthetic one-degree bands from bands() hold the cases: several crossings in one
 * segment, odometer sharing, flags, a river and a strait. The shipped boundaries are then checked
 * at known places, along the 49th parallel and on a straight state line, and a GPX drive is read
 * and computed end to end. Every track is finished before it is measured, and byJurisdiction sums
 * the results per jurisdiction over all day rows.
 */
#include "gps/distance.h"

#include <QTest>
#include <cmath>
#include <cstdlib>
#include <ctime>

using namespace gps;

namespace {

// Metres along a meridian between two latitudes on WGS84, by integrating the
// meridian's radius of curvature (Simpson's rule): independent of the engine's
// geodesic.
double meridianArc(double lat1, double lat2)
{
    // WGS84 semi-major axis in metres, then the flattening. e2 is the first eccentricity squared.
    const double a = 6378137.0;
    const double f = 1 / 298.257223563;
    const double e2 = f * (2 - f);
    // An even number of intervals, as Simpson's rule needs.
    const int n = 2000;
    const double p1 = lat1 * M_PI / 180;
    const double h = (lat2 - lat1) * M_PI / 180 / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double s = std::sin(p1 + i * h);
        // The meridional radius of curvature at the sample's latitude.
        const double m = a * (1 - e2) / std::pow(1 - e2 * s * s, 1.5);
        // Simpson weights 1, 4, 2, …, 2, 4, 1: odd i gets 4, even inner i gets 2.
        sum += m * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
    }
    // abs lets lat2 lie south of lat1. From 0° to 1° the result is about 110,574 m.
    return std::abs(sum * h / 3);
}

std::vector<LonLat> box(double lon0, double lat0, double lon1, double lat1)
{
    // Corners go counter-clockwise, and the last corner does not repeat the first.
    return {{lon0, lat0}, {lon1, lat0}, {lon1, lat1}, {lon0, lat1}};
}

// Bands of one degree of longitude stacked northwards: QC, ON, YT (not IFTA),
// then NB cut by a river, and PE across a strait.
const Boundaries& bands()
{
    // Built once, on the first call, and shared by every test. NB has two rings with water between
    // 3.5° and 3.52°. PE starts at 4.1°, which leaves a strait from 4.0° that belongs to no ring.
    static const Boundaries b({{QStringLiteral("QC"), {box(0, 0, 1, 1)}},
                               {QStringLiteral("ON"), {box(0, 1, 1, 2)}},
                               {QStringLiteral("YT"), {box(0, 2, 1, 3)}},
                               {QStringLiteral("NB"), {box(0, 3, 1, 3.5), box(0, 3.52, 1, 4)}},
                               {QStringLiteral("PE"), {box(0, 4.1, 1, 5)}}});
    return b;
}

const qint64 kStart = 1'789'000'000'000; // 2026-09-09 UTC, mid-morning

// A track along the meridian 0.5°E: one ping per latitude, a minute apart.
Tracks meridianTrack(const std::vector<double>& lats, const std::vector<qint64>& odometers = {}, qint64 step = 60'000)
{
    Tracks tracks;
    // Odometers, when given, are in micrometres, one per latitude. Without them the unit has no
    // odometer.
    UnitTrack& t = tracks.unit(QStringLiteral("T1"), odometers.empty() ? OdometerUnit::None : OdometerUnit::Kilometres);
    for (std::size_t i = 0; i < lats.size(); ++i) {
        Ping p;
        // Ping i comes at kStart plus i steps; the step defaults to one minute.
        p.msecs = kStart + qint64(i) * step;
        p.lat = lats[i];
        p.lon = 0.5;
        p.odometer = odometers.empty() ? kNoOdometer : odometers[i];
        tracks.add(t, p);
    }
    // Finished here, so every track these tests measure has been through finish().
    tracks.finish();
    return tracks;
}

// Micrometres per jurisdiction, summed over all day rows. A jurisdiction never entered has no key.
std::map<QString, qint64> byJurisdiction(const Result& r)
{
    std::map<QString, qint64> out;
    for (const DayRow& row : r.rows)
        out[row.jurisdiction] += row.micrometres;
    return out;
}

// The flags of all rows ORed together, so a case can be checked for raising exactly the expected
// flags.
int flagsOf(const Result& r)
{
    int flags = 0;
    for (const DayRow& row : r.rows)
        flags |= row.flags;
    return flags;
}

// The tolerance is in metres, 1 cm by default. The failure message prints both values to 0.1 mm.
void near(qint64 micrometres, double metres, double tolerance = 0.01)
{
    QVERIFY2(
        std::abs(double(micrometres) / 1e6 - metres) < tolerance,
        qPrintable(
            QStringLiteral("%1 m, expected %2 m").arg(double(micrometres) / 1e6, 0, 'f', 4).arg(metres, 0, 'f', 4)));
}

} // namespace

class TestGpsDistance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        // tzset makes the C library read TZ again, so local time is UTC for the C runtime as well
        // as for Qt.
        tzset();
    }

    // Each piece of a segment measured between its crossings, whatever the
    // number of borders and wherever the pings fall.
    void piecesBetweenCrossings_data()
    {
        QTest::addColumn<QList<double>>("lats");
        QTest::addColumn<QList<double>>("expected"); // QC, ON, YT metres
        // Expected lengths from the meridian alone: QC from 0.5° to 1°, ON from 1° to 2°, YT from
        // 2° to 2.5°.
        const double qc = meridianArc(0.5, 1), on = meridianArc(1, 2), yt = meridianArc(2, 2.5);
        QTest::newRow("three jurisdictions in one segment") << QList<double>{0.5, 2.5} << QList<double>{qc, on, yt};
        // The middle ping lies on the QC–ON line. QC keeps 0.5°–1° and ON gets 1°–1.5°, with
        // nothing counted twice at the shared point.
        QTest::newRow("ping exactly on the border")
            << QList<double>{0.5, 1.0, 1.5} << QList<double>{qc, meridianArc(1, 1.5), 0};
        // Out from 0.5° to 1.5° and back again, so each jurisdiction's share doubles.
        QTest::newRow("leaving and coming back")
            << QList<double>{0.5, 1.5, 0.5} << QList<double>{2 * qc, 2 * meridianArc(1, 1.5), 0};
    }
    void piecesBetweenCrossings()
    {
        QFETCH(QList<double>, lats);
        QFETCH(QList<double>, expected);
        // Pings are an hour apart, and with no odometer every row comes from the track's length.
        const Result r = computeDistances(bands(), meridianTrack({lats.begin(), lats.end()}, {}, 3'600'000));
        const auto got = byJurisdiction(r);
        // An absent jurisdiction counts as 0 m.
        near(got.count("QC") ? got.at("QC") : 0, expected[0]);
        near(got.count("ON") ? got.at("ON") : 0, expected[1]);
        near(got.count("YT") ? got.at("YT") : 0, expected[2]);
        for (const DayRow& row : r.rows) {
            QVERIFY(!row.fromOdometer);
            // Only YT rows carry NotIfta; other flags are not checked here.
            QCOMPARE(bool(row.flags & int(Flag::NotIfta)), row.jurisdiction == QLatin1String("YT"));
        }
    }

    // An odometer reading 2 % high is shared by length, and the
    // jurisdictions add up to it to the micrometre.
    void odometerSharedExactly()
    {
        std::vector<double> lats;
        std::vector<qint64> odometers;
        qint64 odometer = 250'000'000'000; // 250 km, in micrometres
        // 161 pings from 0.2° to 1.8°, 0.01° apart: QC gets 0.2°–1° and ON gets 1°–1.8°.
        for (int i = 0; i <= 160; ++i) {
            const double lat = 0.2 + i * 0.01;
            if (i > 0) {
                const double metres = 1.02 * meridianArc(lats.back(), lat);
                // Near the equator 0.01° is about 1,105.74 m. Times 1.02 that is 1,127.86 m,
                // rounded to 11,279 dm, so 1,127,900,000 µm is added to the reading.
                odometer += std::llround(metres * 10) * 100'000; // steps of a decimetre
            }
            lats.push_back(lat);
            odometers.push_back(odometer);
        }
        const Result r = computeDistances(bands(), meridianTrack(lats, odometers));
        const auto got = byJurisdiction(r);
        // Exact equality: the shares are whole micrometres that sum to the odometer change.
        QCOMPARE(got.at("QC") + got.at("ON"), odometers.back() - odometers.front());
        near(got.at("QC"), 1.02 * meridianArc(0.2, 1), 10); // the readings step by a decimetre
        QCOMPARE(flagsOf(r), 0);
        // Rows come latest first: ON, entered last, is row 0 and QC is row 1.
        const DayRow& on = r.rows.at(0);
        const DayRow& qc = r.rows.at(1);
        QVERIFY(on.fromOdometer && qc.fromOdometer);
        QCOMPARE(qc.odometerStart, odometers.front());
        // QC ends at the reading where ON starts, so the readings chain across the border.
        QCOMPARE(qc.odometerEnd, on.odometerStart);
        QCOMPARE(on.odometerEnd, odometers.back());
    }

    // What is flagged, and that a flagged distance still counts.
    void flags_data()
    {
        QTest::addColumn<QList<double>>("lats");
        QTest::addColumn<QList<qint64>>("odometers"); // whole metres, or none
        QTest::addColumn<qint64>("step");
        QTest::addColumn<int>("flags");
        // 0.01°, about 1.1 km, in 11 minutes: only the time between the pings is flagged.
        QTest::newRow("gap of 11 minutes")
            << QList<double>{0.1, 0.11} << QList<qint64>{} << qint64(660'000) << int(Flag::Gap);
        // 0.1°, about 11 km, in one minute.
        QTest::newRow("speed") << QList<double>{0.1, 0.2} << QList<qint64>{} << qint64(60'000) << int(Flag::Speed);
        // The reading drops from 2100 m to 1500 m. This raises OdometerBackwards alone, not
        // OdometerDisagrees.
        QTest::newRow("odometer backwards") << QList<double>{0.1, 0.11, 0.12} << QList<qint64>{1000, 2100, 1500}
                                            << qint64(60'000) << int(Flag::OdometerBackwards);
        // 2200 m of odometer against about 1106 m of track.
        QTest::newRow("odometer twice the track")
            << QList<double>{0.1, 0.11} << QList<qint64>{1000, 3200} << qint64(60'000) << int(Flag::OdometerDisagrees);
        // 800 m of odometer against about 1106 m of track.
        QTest::newRow("odometer short by more than its step")
            << QList<double>{0.1, 0.11} << QList<qint64>{1000, 1800} << qint64(60'000) << int(Flag::OdometerDisagrees);
        // Two steps of 0.003°, about 332 m each and 663 m in all, against 300 m and 400 m of
        // odometer: no flag.
        QTest::newRow("odometer within its step over a short stretch")
            << QList<double>{0.1, 0.103, 0.106} << QList<qint64>{1000, 1300, 1700} << qint64(60'000) << 0;
    }
    void flags()
    {
        QFETCH(QList<double>, lats);
        QFETCH(QList<qint64>, odometers);
        QFETCH(qint64, step);
        QFETCH(int, flags);
        std::vector<qint64> micrometres;
        // Metres to micrometres, the unit of Ping's odometer.
        for (qint64 m : odometers)
            micrometres.push_back(m * 1'000'000);
        const Result r = computeDistances(bands(), meridianTrack({lats.begin(), lats.end()}, micrometres, step));
        QCOMPARE(flagsOf(r), flags);
        // A flagged case makes exactly one flag event.
        QCOMPARE(int(r.flags.size()), flags ? 1 : 0);
        // Without odometers, QC still gets the full length of the track, flagged or not.
        if (odometers.isEmpty())
            near(byJurisdiction(r).at("QC"), meridianArc(lats.front(), lats.back()));
    }

    // Water between two parts of one jurisdiction is that jurisdiction's; a
    // track ending in a strait goes to the nearest shore.
    void water()
    {
        // One segment crossing the river between 3.5° and 3.52°.
        Result r = computeDistances(bands(), meridianTrack({3.4, 3.6}, {}, 3'600'000));
        QCOMPARE(int(r.rows.size()), 1);
        QCOMPARE(r.rows[0].jurisdiction, QStringLiteral("NB"));
        // The water's length counts for NB, and the row is flagged Outside.
        near(r.rows[0].micrometres, meridianArc(3.4, 3.6));
        QVERIFY(r.rows[0].flags & int(Flag::Outside));
        // Ends at 4.08°, inside the strait between NB's edge at 4.0° and PE at 4.1°, ten minutes
        // after the ping at 3.9°.
        r = computeDistances(bands(), meridianTrack({3.9, 4.08}, {}, 600'000));
        QCOMPARE(int(r.rows.size()), 1);
        QCOMPARE(r.rows[0].jurisdiction, QStringLiteral("NB"));
        // A single Outside event and no other flag, with all the distance in one NB row.
        QCOMPARE(r.flags.size(), std::size_t(1));
        QCOMPARE(r.flags[0].flag, Flag::Outside);
    }

    // The shipped outlines: the 49th parallel where it truly lies, and a
    // straight state line crossed where the data draws it.
    void shippedBorders()
    {
        const Boundaries& b = Boundaries::shipped();
        // 64 jurisdictions in the shipped outlines.
        QCOMPARE(b.count(), 64);
        // The pairs at the 49th parallel sit 0.0005° (about 55 m) and 0.001° (about 111 m) either
        // side of it.
        const struct {
            double lon, lat;
            const char* code;
        } places[] = {{-73.57, 45.50, "QC"}, {-79.38, 43.65, "ON"}, {-87.63, 41.88, "IL"}, {-98, 49.0005, "MB"},
                      {-98, 48.9995, "ND"},  {-112, 49.001, "AB"},  {-112, 48.999, "MT"}};
        for (const auto& p : places) {
            const int j = b.locate({p.lon, p.lat});
            QVERIFY2(j != kNoJurisdiction, p.code);
            QCOMPARE(b.code(j), QString::fromLatin1(p.code));
        }
        // NU is in the outlines but is not IFTA; QC is both.
        QVERIFY(!b.isIfta(b.find(QStringLiteral("NU"))));
        QVERIFY(b.isIfta(b.find(QStringLiteral("QC"))));

        Tracks tracks;
        UnitTrack& t = tracks.unit(QStringLiteral("T1"), OdometerUnit::None);
        // Ping fields in order: time, latitude, longitude (latitude first, unlike LonLat),
        // odometer, an int, and newTrack.
        tracks.add(t, {kStart, 48.99, -98, kNoOdometer, 1, false});
        tracks.add(t, {kStart + 60'000, 49.01, -98, kNoOdometer, 2, false});
        tracks.finish();
        auto got = byJurisdiction(computeDistances(b, tracks));
        // The split falls on 49.0° itself, matching the meridian arc to within 1 cm.
        near(got.at("ND"), meridianArc(48.99, 49.0));
        near(got.at("MB"), meridianArc(49.0, 49.01));

        // Wyoming's southern line meets the meridian 105.5°W where its
        // outline's edge does.
        double crossing = 0;
        // Decodes the outline resource directly, to find where WY's edge crosses -105.5°.
        for (const Boundaries::Jurisdiction& j : Boundaries::decode([] {
                 QFile f(QStringLiteral(":/gps/boundaries.bin"));
                 f.open(QIODevice::ReadOnly);
                 return f.readAll();
             }()))
            if (j.code == QLatin1String("WY"))
                for (const auto& ring : j.rings)
                    for (std::size_t i = 0; i < ring.size(); ++i) {
                        // Edges wrap from the last vertex back to the first.
                        const LonLat p = ring[i], q = ring[(i + 1) % ring.size()];
                        // Picks an edge whose ends lie either side of -105.5° (the product of
                        // their offsets is negative) and whose start is south of 41.5°. The
                        // latitude is interpolated linearly in degrees, and of several such edges
                        // the last one wins.
                        if ((p.lon - -105.5) * (q.lon - -105.5) < 0 && p.lat < 41.5)
                            crossing = p.lat + (q.lat - p.lat) * (-105.5 - p.lon) / (q.lon - p.lon);
                    }
        // The crossing lies within 0.01° of 41°.
        QVERIFY(std::abs(crossing - 41) < 0.01);
        Tracks line;
        UnitTrack& l = line.unit(QStringLiteral("T1"), OdometerUnit::None);
        line.add(l, {kStart, 40.95, -105.5, kNoOdometer, 1, false});
        line.add(l, {kStart + 60'000, 41.05, -105.5, kNoOdometer, 2, false});
        line.finish();
        got = byJurisdiction(computeDistances(b, line));
        // CO and WY split at that interpolated latitude to 1 cm, so the engine follows the
        // outline's edge as drawn.
        near(got.at("CO"), meridianArc(40.95, crossing));
        near(got.at("WY"), meridianArc(crossing, 41.05));
    }

    // A real-looking drive read from GPX: North Dakota, Minnesota, then
    // Manitoba across the 49th parallel, with a loss of signal.
    void gpxEndToEnd()
    {
        // T101's odometer is in kilometres, and options.unit assigns the GPX pings to T101.
        const Fleet fleet{{QStringLiteral("T101"), OdometerUnit::Kilometres}};
        ReadOptions options;
        options.fleet = &fleet;
        options.unit = QStringLiteral("T101");
        Tracks tracks;
        // GPS_TEST_DATA names the directory the data file is read from.
        readTrackFile(QStringLiteral(GPS_TEST_DATA "/nd-mn-mb.gpx"), options, tracks);
        tracks.finish();
        // 271 pings, so 270 segments.
        QCOMPARE(tracks.pingCount(), 271);
        double whole = 0;
        std::vector<Ping> pings;
        tracks.forEachPing(tracks.units().at(QStringLiteral("T101")), [&pings](const Ping& p) { pings.push_back(p); });
        // The whole length of the drive, ping to ping, by the engine's own geodesic.
        for (std::size_t i = 1; i < pings.size(); ++i)
            whole += geodesicMetres({pings[i - 1].lon, pings[i - 1].lat}, {pings[i].lon, pings[i].lat});
        std::vector<Piece> pieces;
        // The first option collects every piece as it is computed; the second is left empty.
        const Result r =
            computeDistances(Boundaries::shipped(), tracks, {[&pieces](const Piece& p) { pieces.push_back(p); }, {}});
        const auto got = byJurisdiction(r);
        QCOMPARE(int(got.size()), 3);
        // MB's length equals that of a meridian from 49.0° to 49.25°.
        near(got.at("MB"), meridianArc(49.0, 49.25));
        // Cutting at the borders loses nothing: the three lengths sum to the whole within 1 cm.
        near(got.at("ND") + got.at("MN") + got.at("MB"), whole, 0.01);
        // More than 30 km each, in micrometres.
        QVERIFY(got.at("ND") > 30'000'000'000 && got.at("MN") > 30'000'000'000);
        QCOMPARE(int(r.flags.size()), 1);
        QCOMPARE(r.flags[0].flag, Flag::Gap);
        QVERIFY(pieces.size() >= pings.size() + 1); // a piece more at each crossing
        QCOMPARE(r.rows.back().jurisdiction, QStringLiteral("ND"));
        // The first jurisdiction entered, ND, is the last row and starts at the first ping.
        QCOMPARE(r.rows.back().enteredMsecs, pings.front().msecs);
    }
};

// Builds a core application only, since no widget is needed.
QTEST_GUILESS_MAIN(TestGpsDistance)
#include "tst_gpsdistance.moc"
