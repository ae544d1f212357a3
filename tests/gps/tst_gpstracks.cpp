/*
 * Checks how GPS tracks are read: the fleet loaded from equipt, ISO times, CSV header spellings,
 * refusals with their file and line, ordering and merging of pings, many pings stored and read
 * back, and GPX. Every file read goes through read(). It writes the bytes into a fresh temporary
 * directory and reads them for the fixed fleet kFleet. It returns either the finished tracks or
 * the refusal's text with the directory stripped, so messages compare by bare file name.
 */
#include "gps/tracks.h"
#include "store/database.h"
#include "store/error.h"
#include "testdatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace gps;

namespace {

// T1 in kilometres and T2 in miles; any other unit is not in the company.
const Fleet kFleet{{QStringLiteral("T1"), OdometerUnit::Kilometres}, {QStringLiteral("T2"), OdometerUnit::Miles}};

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// The tracks of a file, or the refusal in English (or in French).
std::variant<Tracks, QString> read(const QByteArray& bytes, const QString& name = QStringLiteral("t.csv"),
                                   ReadOptions options = {}, bool french = false)
{
    QTemporaryDir dir;
    // The fleet is always kFleet, whatever the caller passed.
    options.fleet = &kFleet;
    Tracks tracks;
    try {
        readTrackFile(write(dir, name, bytes), options, tracks);
    } catch (const store::Refusal& refusal) {
        // The directory and its slash are removed from the message, leaving t.csv or t.gpx.
        return QString(french ? refusal.french() : refusal.english()).remove(dir.path() + QLatin1Char('/'));
    }
    // Finished only when the read succeeded.
    tracks.finish();
    return tracks;
}

std::vector<Ping> pingsOf(const Tracks& tracks, const QString& unit)
{
    std::vector<Ping> pings;
    // at() throws if the unit was never read.
    tracks.forEachPing(tracks.units().at(unit), [&pings](const Ping& p) { pings.push_back(p); });
    return pings;
}

} // namespace

class TestGpsTracks : public QObject {
    Q_OBJECT
private slots:
    // The units a company may report on, with their odometers' units.
    void fleet_data() { testdb::addEngineRows(); }
    void fleet()
    {
        QFETCH(QString, engine);
        const store::DbConfig config = testdb::fresh(engine);
        // Odometer codes K, M and D; X1 belongs to another company.
        for (const auto& [code, company, odometer] : {std::tuple{"T1", "AA", "K"}, std::tuple{"T2", "AA", "M"},
                                                      std::tuple{"T3", "AA", "D"}, std::tuple{"X1", "BB", "K"}})
            testdb::exec(config, "INSERT INTO equipt (eqcode, eqcomp, eqodom) VALUES (?, ?, ?)",
                         {code, company, odometer});
        store::Connection connection(config);
        const Fleet fleet = loadFleet(connection, QStringLiteral("AA"));
        // D reads as no odometer, and only AA's three units come back.
        QCOMPARE(fleet,
                 (Fleet{{"T1", OdometerUnit::Kilometres}, {"T2", OdometerUnit::Miles}, {"T3", OdometerUnit::None}}));
        // An empty company code gives all four units.
        QCOMPARE(loadFleet(connection, QString()).size(), 4);
    }

    void times_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("msecs");     // -1: refused
        const qint64 base = 1'788'256'800'000; // 2026-09-01T10:00:00Z
        QTest::newRow("Z") << QByteArray("2026-09-01T10:00:00Z") << base;
        QTest::newRow("offset") << QByteArray("2026-09-01T06:00:00-04:00") << base;
        // 12:00:00.250 at +02:00 is 10:00:00.250 UTC, which is base + 250 ms.
        QTest::newRow("offset without colon, millis") << QByteArray("2026-09-01T12:00:00.250+0200") << base + 250;
        // The seconds may be left out, and a space may stand for T.
        QTest::newRow("space, no seconds") << QByteArray("2026-09-01 10:00Z") << base;
        // A time with neither Z nor an offset is refused.
        QTest::newRow("no zone") << QByteArray("2026-09-01T10:00:00") << qint64(-1);
        // A day the month does not have is refused.
        QTest::newRow("31 September") << QByteArray("2026-09-31T10:00:00Z") << qint64(-1);
        QTest::newRow("trailing text") << QByteArray("2026-09-01T10:00:00Zx") << qint64(-1);
    }
    void times()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, msecs);
        // parseIsoTime returns an optional, and a refusal reads as -1.
        QCOMPARE(parseIsoTime(text).value_or(-1), msecs);
    }

    // Devices' spellings of the headers, the odometer's unit from a suffix.
    void headers_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<qint64>("odometer"); // micrometres of 12.5 units
        QTest::newRow("plain") << QByteArray("unit,datetime,lat,lon,odometer") << qint64(12'500'000'000);
        // 12.5 mi is 12,500 × 1,609,344 = 20,116,800,000 µm. The header's (mi) wins over the
        // kilometres kFleet gives T1.
        QTest::newRow("device, miles") << QByteArray("Vehicle,Date Time,Latitude,Longitude,Odometer (mi)")
                                       << qint64(12'500) * 1'609'344;
        // Long is taken as longitude and _km as kilometres.
        QTest::newRow("suffixes") << QByteArray("UNIT,timestamp_utc,Lat,Long,odometer_km") << qint64(12'500'000'000);
        // Without an odometer column, the row's fifth field is ignored and the ping has
        // kNoOdometer.
        QTest::newRow("no odometer") << QByteArray("Unit,Time,LAT,Lon") << kNoOdometer;
    }
    void headers()
    {
        QFETCH(QByteArray, header);
        QFETCH(qint64, odometer);
        // Every header gets the same row, a T1 ping with its unit quoted.
        const auto got = read(header + "\n\"T1\",2026-09-01T10:00:00Z,45.5,-73.5,12.5\n");
        QVERIFY(std::holds_alternative<Tracks>(got));
        const Ping p = pingsOf(std::get<Tracks>(got), QStringLiteral("T1")).at(0);
        QCOMPARE(p.lat, 45.5);
        QCOMPARE(p.lon, -73.5);
        QCOMPARE(p.odometer, odometer);
    }

    // A bad file is refused whole, naming the file and the line, if any. A
    // row with a unit reads a GPX file for that unit.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("message");
        const QByteArray head = "unit,time,lat,lon\nT1,2026-09-01T10:00:00Z,45,-73\n";
        const QString csv;
        // An empty file and a header alone both give the message that there is no position.
        QTest::newRow("empty") << QByteArray() << csv << "The file t.csv holds no position.";
        QTest::newRow("header alone") << QByteArray("unit,time,lat,lon\n") << csv
                                      << "The file t.csv holds no position.";
        QTest::newRow("missing column") << QByteArray("vehicle,time,lon\n") << csv
                                        << "t.csv: the header has no \"latitude\" column.";
        QTest::newRow("not UTF-8") << head + "T1,2026-09-01T10:01:00Z,45,-73,\xE9\n"
                                   << csv << "t.csv, line 3: the text is not UTF-8.";
        // The explicit length keeps the embedded NUL, where the literal would otherwise end.
        QTest::newRow("NUL") << head + QByteArray("T1,2026-09-01T10:01:00Z,45\0,-73\n", 33) << csv
                             << "t.csv, line 3: NUL byte.";
        QTest::newRow("latitude out of range") << head + "T1,2026-09-01T10:01:00Z,91,-73\n"
                                               << csv << "t.csv, line 3: latitude \"91\" is not valid (-90 to 90).";
        QTest::newRow("longitude not a number")
            << head + "T1,2026-09-01T10:01:00Z,45,abc\n"
            << csv << "t.csv, line 3: longitude \"abc\" is not valid (-180 to 180).";
        QTest::newRow("time")
            << head + "T1,01/09/2026 10:01,45,-73\n"
            << csv << "t.csv, line 3: time \"01/09/2026 10:01\" does not parse (ISO 8601 with Z or an offset).";
        QTest::newRow("unit not in the company") << head + "T9,2026-09-01T10:01:00Z,45,-73\n"
                                                 << csv << "t.csv, line 3: the unit \"T9\" is not in the company.";
        // GPX has no unit column, so the unit comes from options and is checked against the fleet
        // too.
        QTest::newRow("GPX unit not in the company")
            << QByteArray("<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk></trk></gpx>") << QStringLiteral("T9")
            << "t.gpx: the unit \"T9\" is not in the company.";
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, unit);
        QFETCH(QString, message);
        ReadOptions options;
        options.unit = unit;
        // A unit means GPX, read under a .gpx name.
        const QString name = unit.isEmpty() ? QStringLiteral("t.csv") : QStringLiteral("t.gpx");
        const auto got = read(bytes, name, options);
        QVERIFY(std::holds_alternative<QString>(got));
        QCOMPARE(std::get<QString>(got), message);
        // The French names the same line, or none.
        const QString french = std::get<QString>(read(bytes, name, options, true));
        QCOMPARE(french.contains(QStringLiteral(", ligne ")), message.contains(QStringLiteral(", line ")));
        QVERIFY(!french.contains(QStringLiteral("ligne 0")));
    }

    // Units interleaved, times out of order sorted (and told), and of two
    // rows at the same time the later one kept.
    void order()
    {
        // Units are interleaved: T1 at 10:02, then 10:00, then twice at 10:01.
        const auto got = read("unit,time,lat,lon\n"
                              "T1,2026-09-01T10:02:00Z,45.2,-73\n"
                              "T2,2026-09-01T10:00:00Z,44,-72\n"
                              "T1,2026-09-01T10:00:00Z,45.0,-73\n"
                              "T1,2026-09-01T10:01:00Z,45.1,-73\n"
                              "T1,2026-09-01T10:01:00Z,45.15,-73\n");
        const Tracks& tracks = std::get<Tracks>(got);
        // Out-of-order times are sorted and the unit is marked reordered.
        QVERIFY(tracks.units().at(QStringLiteral("T1")).reordered);
        const std::vector<Ping> t1 = pingsOf(tracks, QStringLiteral("T1"));
        QCOMPARE(int(t1.size()), 3);
        QCOMPARE(t1[0].lat, 45.0);
        // Of the two 10:01 rows the later one, at 45.15, is kept.
        QCOMPARE(t1[1].lat, 45.15);
        QCOMPARE(t1[2].lat, 45.2);
        // T2's single row is in order.
        QVERIFY(!tracks.units().at(QStringLiteral("T2")).reordered);
    }

    // A fleet's pings go to a file a few thousand at a time and come back
    // by unit: one unit in order, one whose times go back, equal times
    // merged wherever a spill falls.
    void manyPings()
    {
        Tracks tracks;
        UnitTrack& ordered = tracks.unit(QStringLiteral("A"), OdometerUnit::Kilometres);
        UnitTrack& backwards = tracks.unit(QStringLiteral("B"), OdometerUnit::Kilometres);
        // 100,000 per unit, which is 300,000 adds in all.
        constexpr qint64 kEach = 100'000;
        for (qint64 i = 0; i < kEach; ++i) {
            // Ping fields: time, lat, lon, odometer, an int, newTrack. Only the i == 5 ping starts
            // a new track.
            tracks.add(ordered, {i * 1000, 45, -73, i, int(i), i == 5});
            tracks.add(ordered, {i * 1000, 46, -73, i, int(i), false}); // the same time: this one wins
            // Times run from 100,000 s down to 1 s, with no odometer.
            tracks.add(backwards, {(kEach - i) * 1000, 45, -73, kNoOdometer, int(i), false});
        }
        tracks.finish();
        // After the duplicates are merged, 100,000 pings remain per unit.
        QCOMPARE(tracks.pingCount(), 2 * kEach);
        QVERIFY(!ordered.reordered && backwards.reordered);
        // An odometer of 0 still counts as a reading.
        QCOMPARE(ordered.withoutOdometer, 0);
        QCOMPARE(backwards.withoutOdometer, kEach);
        for (const UnitTrack* track : {&ordered, &backwards}) {
            qint64 count = 0;
            qint64 last = -1;
            bool inOrder = true;
            tracks.forEachPing(*track, [&](const Ping& p) {
                // Times must strictly increase, so no duplicate time is left.
                inOrder = inOrder && p.msecs > last;
                last = p.msecs;
                // Each A ping keeps the second add's latitude, 46. The fifth one (count 5) still
                // starts a new track, carried over from the first add it replaced.
                if (track == &ordered && (p.lat != 46 || p.newTrack != (count == 5)))
                    inOrder = false;
                ++count;
            });
            QVERIFY(inOrder);
            QCOMPARE(count, kEach);
        }
    }

    void gpx()
    {
        const QByteArray head = "<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk>";
        ReadOptions options;
        options.unit = QStringLiteral("T1");
        auto got = read(head + "<trkseg><trkpt lat=\"45\" lon=\"-73\"><time>2026-09-01T10:00:00Z</time></trkpt>"
                               "<trkpt lat=\"45.1\" lon=\"-73\"><time>2026-09-01T10:01:00Z</time></trkpt></trkseg>\n"
                               "<trkseg><trkpt lat=\"45.2\" lon=\"-73\"><time>2026-09-01T10:30:00Z</time></trkpt>"
                               "</trkseg></trk></gpx>",
                        QStringLiteral("t.gpx"), options);
        const std::vector<Ping> pings = pingsOf(std::get<Tracks>(got), QStringLiteral("T1"));
        QCOMPARE(int(pings.size()), 3);
        // The first ping of the second trkseg starts a new track; the file's first ping does not.
        QVERIFY(!pings[0].newTrack && !pings[1].newTrack && pings[2].newTrack);
        got = read(head + "<trkseg>\n<trkpt lat=\"95\" "
                          "lon=\"-73\"><time>2026-09-01T10:00:00Z</time></trkpt></trkseg></trk></gpx>",
                   QStringLiteral("t.gpx"), options);
        QCOMPARE(std::get<QString>(got), QStringLiteral("t.gpx, line 2: latitude \"95\" is not valid (-90 to 90)."));
        got = read(head + "<trkseg>\n<trkpt lat=\"45\" lon=\"-73\"><time>10:00</time></trkpt></trkseg></trk></gpx>",
                   QStringLiteral("t.gpx"), options);
        QVERIFY(std::get<QString>(got).startsWith(QStringLiteral("t.gpx, line 2: time \"10:00\"")));
        // 0xFF is not valid UTF-8, so the XML does not parse.
        got = read(head + "<trkseg>\n<trkpt lat=\"45\" lon=\"-73\">\xFF</trkpt></trkseg></trk></gpx>",
                   QStringLiteral("t.gpx"), options);
        QVERIFY(std::get<QString>(got).startsWith(QStringLiteral("t.gpx, line ")));
        QVERIFY(std::get<QString>(got).contains(QStringLiteral("GPX does not parse")));
    }
};

// Builds a core application only, since no widget is needed.
QTEST_GUILESS_MAIN(TestGpsTracks)
#include "tst_gpstracks.moc"
