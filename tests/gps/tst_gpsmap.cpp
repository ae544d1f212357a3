/*
 * Checks the map side of the GPS code: the Lambert projection's round trip and scale, a TrackMap
 * filled with computed pieces and flags and rendered to PNG and PDF, and the extent of an empty
 * map. Pieces reach the map through ComputeOptions::pieces while computeDistances runs, and the
 * flags are set afterwards from the result.
 */
#include "gps/gpsmap.h"

#include <QImage>
#include <QSet>
#include <QTest>

using namespace gps;

namespace {

// East along 44.2° N from New York through Vermont and New Hampshire into
// Maine, a ping a minute, with twenty minutes without signal in Vermont.
Tracks threeBorders()
{
    Tracks tracks;
    UnitTrack& t = tracks.unit(QStringLiteral("T1"), OdometerUnit::None);
    // Each ping's time is advanced before it is stored, one minute at a time.
    qint64 msecs = 1'789'000'000'000;
    for (double lon = -74.6; lon <= -70.4; lon += 0.01) {
        // Only the ping whose accumulated longitude falls within 0.005° of -72.8° comes twenty
        // minutes after the one before it.
        const bool gap = std::abs(lon + 72.8) < 0.005;
        msecs += gap ? 20 * 60'000 : 60'000;
        Ping p;
        p.msecs = msecs;
        p.lat = 44.2;
        p.lon = lon;
        tracks.add(t, p);
    }
    tracks.finish();
    return tracks;
}

QSet<QRgb> colours(const QImage& image)
{
    QSet<QRgb> seen;
    // Alpha is masked off, so colours compare as RGB only.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y) & 0xFFFFFF);
    return seen;
}

} // namespace

class tst_gpsmap : public QObject {
    Q_OBJECT
private slots:
    void projectionRoundTrip();
    void trackColouredByJurisdiction();
    void emptyMapShowsTheContinent();
};

void tst_gpsmap::projectionRoundTrip()
{
    // Points from 25.8° N to 82° N must come back to within 1e-9°.
    for (LonLat p : {LonLat{-73.57, 45.5}, LonLat{-150, 61.2}, LonLat{-80.2, 25.8}, LonLat{-64, 82}}) {
        const LonLat back = lambertInverse(lambert(p));
        QVERIFY2(std::abs(back.lon - p.lon) < 1e-9 && std::abs(back.lat - p.lat) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2").arg(p.lon).arg(p.lat)));
    }
    // Conformal and true on its standard parallels: a small step east there
    // is as long on the map as on the ground (the sphere's, to the ellipsoid's 0.5%).
    for (double lat : {33.0, 45.0}) {
        const QPointF a = lambert({-90, lat});
        const QPointF b = lambert({-89.99, lat});
        const double onMap = std::hypot(b.x() - a.x(), b.y() - a.y());
        // Map length over ground length must be within 0.5% of 1.
        QVERIFY(std::abs(onMap / geodesicMetres({-90, lat}, {-89.99, lat}) - 1) < 0.005);
    }
}

void tst_gpsmap::trackColouredByJurisdiction()
{
    const Boundaries& boundaries = Boundaries::shipped();
    const Tracks tracks = threeBorders();
    TrackMap map(boundaries);
    ComputeOptions options;
    // The map receives each piece as computeDistances produces it.
    options.pieces = [&map](const Piece& piece) { map.addPiece(piece); };
    const Result result = computeDistances(boundaries, tracks, options);
    map.setFlags(result.flags);

    QStringList crossed;
    for (const DayRow& row : result.rows)
        crossed << row.jurisdiction;
    for (const char* code : {"NY", "VT", "NH", "ME"})
        QVERIFY2(crossed.contains(QLatin1String(code)), code);

    QImage image;
    // Rendered at 900×500 and decoded back to check the size and the colours.
    QVERIFY(image.loadFromData(map.png(QSize(900, 500)), "PNG"));
    QCOMPARE(image.size(), QSize(900, 500));
    const QSet<QRgb> seen = colours(image);
    QSet<QRgb> expected;
    for (const char* code : {"NY", "VT", "NH", "ME"}) {
        const QRgb colour = map.colour(boundaries.find(QLatin1String(code))).rgb() & 0xFFFFFF;
        expected.insert(colour);
        QVERIFY2(seen.contains(colour), code);
    }
    QCOMPARE(expected.size(), 4);                        // neighbours in colours of their own
    QVERIFY(seen.contains(qRgb(0xd0, 0, 0) & 0xFFFFFF)); // the gap's flag, ringed

    const QByteArray pdf = map.pdf(QStringLiteral("T1"));
    QVERIFY(pdf.startsWith("%PDF"));
    // Flag 0 has an area on the map, and that area lies inside the map's extent.
    QVERIFY(!map.flagArea(0).isEmpty());
    QVERIFY(map.extent().contains(map.flagArea(0).center()));
}

void tst_gpsmap::emptyMapShowsTheContinent()
{
    const TrackMap map(Boundaries::shipped());
    // No piece has been added.
    QVERIFY(map.empty());
    const QRectF extent = map.extent();
    // Three cities far apart on the continent, all inside the default extent.
    for (LonLat city : {LonLat{-73.57, 45.5}, LonLat{-118.24, 34.05}, LonLat{-80.2, 25.8}})
        QVERIFY(extent.contains(lambert(city)));
    QImage image;
    // An empty map still renders to a PNG.
    QVERIFY(image.loadFromData(map.png(QSize(400, 300)), "PNG"));
}

QTEST_MAIN(tst_gpsmap)
#include "tst_gpsmap.moc"
