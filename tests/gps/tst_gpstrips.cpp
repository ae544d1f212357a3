/*
 * Checks that GPS track files, read and measured by the distance engine, become trip sheet plans
 * and then saved trip sheets. The helpers build a drive along a meridian as CSV text, write it to
 * a temporary folder, and seed a company, driver 12 and two units. `compute` then runs the chain
 * read → finish → measure, and hands the stays and file spans to `planTrips`. Each test starts
 * from a fresh database for each engine, so no test depends on another. The tests cover line order
 * and continuity, numbering after existing sheets, refusing a track already kept, all-or-nothing
 * creation, and the refusals the plan makes.
 */
#include "gps/gpstrips.h"
#include "testdatabase.h"
#include "tripsheets/enveloppes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <ctime>
#include <memory>

using namespace gps;
using store::Connection;
using store::DbConfig;

namespace {

// Used both for `periodSpan`, which bounds the readings kept, and for every `TripRequest`.
const int kPeriod = 202609;
// Given in UTC so ping times stay fixed even though `initTestCase` sets the local zone to
// Winnipeg.
const QDateTime kStart(QDate(2026, 9, 14), QTime(8, 0), Qt::UTC);

// A drive north along a meridian, one ping a minute every hundredth of a
// degree, the odometer (when given, in km) a little above the line's length.
QString meridianCsv(const QString& unit, double lon, double lat0, double lat1, double odometerStart = -1,
                    qint64 startOffsetMinutes = 0)
{
    // One header row, then one record per ping; every record fills all five columns, leaving the
    // odometer empty when none is given.
    QString text = QStringLiteral("unit,time,lat,lon,odometer_km\n");
    // Rounded rather than truncated, because the floating division can fall just under a whole
    // number. For 45.8 to 49.1 the quotient is about 330, so there are 331 pings.
    const int steps = int(std::lround((lat1 - lat0) / 0.01));
    double odometer = odometerStart;
    for (int i = 0; i <= steps; ++i) {
        // Each latitude is derived from `i`, not added up step by step, so the last ping lands on
        // `lat1` with no accumulated drift.
        const double lat = lat0 + (lat1 - lat0) * i / steps;
        // Pings are a minute apart. The offset lets a second file sit inside an earlier drive's
        // time; the duplicate test uses 200 minutes into a drive of 330.
        const QString when = kStart.addSecs((startOffsetMinutes + i) * 60).toString(Qt::ISODate);
        // A negative `odometerStart` leaves the column empty, so the unit has only GPS distance.
        text += QStringLiteral("%1,%2,%3,%4,%5\n")
                    .arg(unit, when, QString::number(lat, 'f', 5), QString::number(lon, 'f', 5),
                         odometerStart < 0 ? QString() : QString::number(odometer, 'f', 3));
        odometer += 1.112; // about a hundredth of a degree, a little high
    }
    return text;
}

// `stays` is held through a shared pointer so that the object `compute` took the collector from is
// still the same one after `Run` is returned by value.
struct Run {
    Result result;
    std::vector<FileSpan> spans;
    std::shared_ptr<Stays> stays = std::make_shared<Stays>();
};

// Loads the company's fleet, keeps only readings inside the period's span, and reads every file
// into one `Tracks`. It then measures against the shipped boundaries while the stays are
// collected. `options.fleet` points at a local, which outlives every `readTrackFile` call.
Run compute(Connection& c, const QString& company, const QStringList& files)
{
    Run run;
    const Fleet fleet = loadFleet(c, company);
    ReadOptions options;
    options.fleet = &fleet;
    const PeriodSpan span = periodSpan(kPeriod);
    options.fromMsecs = span.fromMsecs;
    options.toMsecs = span.toMsecs;
    Tracks tracks;
    for (const QString& file : files)
        readTrackFile(file, options, tracks);
    // Called once, after every file has been read and before the tracks are measured or their
    // spans taken.
    tracks.finish();
    ComputeOptions compute;
    compute.pieces = run.stays->collector();
    run.result = computeDistances(Boundaries::shipped(), tracks, compute);
    run.spans = tracks.fileSpans();
    return run;
}

// Stops the whole run with `qFatal` if the file cannot be opened or written, so no test goes on
// without its file. Returns the full path; sheets later report only the name.
QString write(const QTemporaryDir& dir, const QString& name, const QString& text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0)
        qFatal("%s", qPrintable(f.errorString()));
    return path;
}

// T1 counts in km ("K") from 1000.0 and T2 in miles ("M") from 5000.4. A GPS-only unit's first
// reading comes from this stored value, so T2's sheet starts at 5000.
void fleet(const DbConfig& config)
{
    testdb::exec(config, "INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"TR", "TRANSPORT ROY"});
    testdb::exec(config, "INSERT INTO ltchau (chnume, chnomc) VALUES (?, ?)", {12, "BOUCHARD"});
    testdb::exec(config, "INSERT INTO equipt (eqcode, eqcomp, eqodom, eqkmto) VALUES (?, ?, ?, ?)",
                 {"T1", "TR", "K", 1000.0});
    testdb::exec(config, "INSERT INTO equipt (eqcode, eqcomp, eqodom, eqkmto) VALUES (?, ?, ?, ?)",
                 {"T2", "TR", "M", 5000.4});
}

// Company TR, driver "12", and an empty unit unless one is given; every call here leaves it empty.
TripRequest request(const QString& unit = {}) { return {"TR", kPeriod, "12", unit, QDate(2026, 9, 30)}; }

// Returns the English text of a `store::Refusal` thrown by `f`, or an empty string when `f`
// returns normally. Any other exception passes through.
QString refusalOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const store::Refusal& refusal) {
        return refusal.english();
    }
    return {};
}

// The table name is spliced into the SQL; it is only ever called with fixed names.
int rows(const DbConfig& config, const QString& table)
{
    return testdb::scalar(config, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

} // namespace

class TestGpsTrips : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // `tzset` makes the C library pick up the new TZ for local-time conversions in the same
        // process.
        qputenv("TZ", "America/Winnipeg");
        tzset();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    }

    // SD, then ND, then MB along the 100th meridian: one line per stay, in
    // travel order, continuous whole readings whose distances are the
    // engine's to within the rounding and add up to the rounded total.
    void planFollowsTheTrack_data()
    {
        // Each engine gets two rows: T1 with odometer readings in km, and T2 with GPS only,
        // counted in miles.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("odometer");
        for (const QString& engine : testdb::engines()) {
            QTest::addRow("%s odometer km", qPrintable(engine)) << engine << "T1" << true;
            QTest::addRow("%s gps miles", qPrintable(engine)) << engine << "T2" << false;
        }
    }
    void planFollowsTheTrack()
    {
        QFETCH(QString, engine);
        QFETCH(QString, unit);
        QFETCH(bool, odometer);
        const DbConfig config = testdb::fresh(engine);
        fleet(config);
        QTemporaryDir dir;
        // Latitudes 45.8 to 49.1 at longitude −100, with the odometer starting at 123456.4 for T1.
        const QString file = write(dir, "drive.csv", meridianCsv(unit, -100, 45.8, 49.1, odometer ? 123456.4 : -1));
        Connection c(config);
        const Run run = compute(c, "TR", {file});
        const TripPlan plan = planTrips(c, request(), *run.stays, run.spans);

        QCOMPARE(plan.sheets.size(), size_t(1));
        const TripSheetPlan& sheet = plan.sheets[0];
        QCOMPARE(sheet.fromOdometer, odometer);
        QStringList order;
        for (const TripLine& line : sheet.lines)
            order << line.jurisdiction;
        QCOMPARE(order, QStringList({"SD", "ND", "MB"}));
        QCOMPARE(plan.lineCount(), 3);
        // Micrometres in one whole reading: 1 km is 1e9 µm, and 1 mile is 1609.344 m, or
        // 1,609,344,000 µm.
        const double perWhole = odometer ? 1e9 : 1'609'344'000.0;
        // Whole readings: 123456.4 gives 123456 for T1, and T2's stored 5000.4 gives 5000.
        QCOMPARE(sheet.lines.front().start, odometer ? 123456 : 5000);
        qint64 total = 0;
        for (const DayRow& row : run.result.rows)
            total += row.micrometres;
        // The span of the whole sheet is the engine's total rounded once. For example, a total of
        // 367.4e9 µm gives 367 km.
        QCOMPARE(sheet.lines.back().end - sheet.lines.front().start, std::llround(double(total) / perWhole));
        for (size_t i = 0; i < sheet.lines.size(); ++i) {
            const TripLine& line = sheet.lines[i];
            if (i > 0)
                QCOMPARE(line.start, sheet.lines[i - 1].end);
            qint64 byEngine = 0;
            for (const DayRow& row : run.result.rows)
                if (row.jurisdiction == line.jurisdiction)
                    byEngine += row.micrometres;
            // Each line holds whole readings, so its distance may differ from the engine's for
            // that jurisdiction by less than one unit.
            QVERIFY2(std::abs(double(line.end - line.start) - double(byEngine) / perWhole) < 1.0,
                     qPrintable(line.jurisdiction));
        }
        QCOMPARE(sheet.tracks.size(), size_t(1));
        QCOMPARE(sheet.tracks[0].file, QString("drive.csv"));
        // The first ping's time, taken from `kStart` with offset zero.
        QCOMPARE(sheet.tracks[0].firstMsecs, kStart.toMSecsSinceEpoch());
    }

    // Created through the trip sheets' saving path: numbered after the
    // company's last, the lines as planned; the file kept and listed. The
    // same track again, even from another file, creates nothing.
    void createdOnceAndKept_data() { testdb::addEngineRows(); }
    // Sheet 7 is saved first with one purchase line, so the GPS sheet must be numbered 8, after
    // the company's last.
    void createdOnceAndKept()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        fleet(config);
        QTemporaryDir dir;
        const QString file = write(dir, "drive.csv", meridianCsv("T1", -100, 45.8, 49.1, 123456.4));
        Connection c(config);
        tripsheets::LigneEnveloppe purchase;
        purchase.entype = "CB";
        purchase.enprov = "QC";
        purchase.enquan = 1;
        tripsheets::ecrireEnveloppe(c, {"TR", 7, "T1", 12, QDate(2026, 9, 1), kPeriod}, {purchase});
        const Run run = compute(c, "TR", {file});
        const TripPlan plan = planTrips(c, request(), *run.stays, run.spans);
        QCOMPARE(createTrips(c, plan), std::vector<int>{8});

        // Expects the three planned lines and not the purchase line, which belongs to sheet 7.
        const std::vector<tripsheets::LigneEnveloppe> lines = tripsheets::lireEnveloppe(c, {"TR", 8});
        QCOMPARE(lines.size(), size_t(3));
        for (const tripsheets::LigneEnveloppe& line : lines) {
            QCOMPARE(line.entype, QString("MI"));
            QCOMPARE(line.endevi, QString("K"));
            QCOMPARE(line.enchau, qint16(12));
            QCOMPARE(line.enperi, QString::number(kPeriod));
        }
        for (size_t i = 0; i < lines.size(); ++i) { // read back by start odometer: travel order
            QCOMPARE(lines[i].enprov, plan.sheets[0].lines[i].jurisdiction);
            QCOMPARE(lines[i].enquan, double(plan.sheets[0].lines[i].start));
            QCOMPARE(lines[i].entaux, double(plan.sheets[0].lines[i].end));
            // `enmont` holds the distance of the line: end reading minus start reading.
            QCOMPARE(lines[i].enmont, lines[i].entaux - lines[i].enquan);
        }
        // The company is given in lower case and still finds TR's kept track.
        const std::vector<KeptTrack> kept = keptTracks(c, "tr");
        QCOMPARE(kept.size(), size_t(1));
        QCOMPARE(kept[0].sheet, 8);
        QCOMPARE(kept[0].unit, QString("T1"));
        QCOMPARE(kept[0].checksum.size(), 64);
        // Both the checksum length and the last ping's time come from the stored record.
        QCOMPARE(kept[0].lastMsecs, run.spans[0].lastMsecs);

        // Part of the same drive, in a file of another name.
        const QString again = write(dir, "again.csv", meridianCsv("T1", -100, 48.0, 48.5, 123600, 200));
        const Run second = compute(c, "TR", {again});
        const QString refused = refusalOf([&] { planTrips(c, request(), *second.stays, second.spans); });
        QVERIFY2(refused.contains("already in trip sheet 8 (file drive.csv)"), qPrintable(refused));
        // Planned before the first was created, it is caught at creation.
        QVERIFY(!refusalOf([&] { createTrips(c, plan); }).isEmpty());
        // Four rows: the purchase line plus the three GPS lines; the refused attempts added none.
        QCOMPARE(rows(config, "ltfuen"), 4);
        QCOMPARE(rows(config, "gps_tracks"), 1);
    }

    // A sheet refused while they are created leaves none: the lines of the
    // first unit, the numbers and the kept records all go.
    void allOrNothing_data() { testdb::addEngineRows(); }
    void allOrNothing()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        fleet(config);
        // T2's readings would pass the largest odometer a line may hold.
        testdb::exec(config, "UPDATE equipt SET eqkmto = ? WHERE eqcode = ?", {9'999'900.0, "T2"});
        QTemporaryDir dir;
        const QString file =
            write(dir, "fleet.csv",
                  meridianCsv("T1", -100, 45.8, 46.2, 5000) + meridianCsv("T2", -100, 45.8, 49.1).section('\n', 1));
        Connection c(config);
        const Run run = compute(c, "TR", {file});
        const TripPlan plan = planTrips(c, request(), *run.stays, run.spans);
        // One sheet per unit; T1's would be valid on its own.
        QCOMPARE(plan.sheets.size(), size_t(2));
        const QString refused = refusalOf([&] { createTrips(c, plan); });
        QVERIFY2(refused.startsWith("Unit T2, line "), qPrintable(refused));
        QCOMPARE(rows(config, "ltfuen"), 0);
        QCOMPARE(rows(config, "gps_tracks"), 0);
        // No sheet number was taken for TR either.
        QCOMPARE(testdb::scalar(config, "SELECT COUNT(*) FROM torva_numbering WHERE company = 'TR'").toInt(), 0);
    }

    // What the plan refuses before anything is asked of the clerk.
    void planRefusals_data()
    {
        // `setup` is SQL run after the tracks are read and before planning. An empty `says` stands
        // for the default unit-company message.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<double>("lon");
        QTest::addColumn<QString>("says");
        for (const QString& engine : testdb::engines()) {
            // BC into the Yukon along the Alaska Highway's longitude.
            QTest::addRow("%s Yukon missing", qPrintable(engine))
                << engine << "" << -128.5
                << "The jurisdiction YT (not IFTA) is not in the jurisdictions table: add "
                   "it (rate 0) so that its distance counts in the fleet's total.";
            QTest::addRow("%s IFTA state missing", qPrintable(engine))
                << engine << "DELETE FROM ltetat WHERE etcode = 'BC'" << -128.5
                << "The jurisdiction BC is not in the jurisdictions table: add it with its rates";
            QTest::addRow("%s unknown driver", qPrintable(engine))
                << engine << "DELETE FROM ltchau" << -100.0 << "Unknown driver 12";
            QTest::addRow("%s unit of another company", qPrintable(engine))
                << engine << "UPDATE equipt SET eqcomp = 'XX'" << -100.0 << "";
        }
    }
    void planRefusals()
    {
        QFETCH(QString, engine);
        QFETCH(QString, setup);
        QFETCH(double, lon);
        QFETCH(QString, says);
        const DbConfig config = testdb::fresh(engine);
        fleet(config);
        QTemporaryDir dir;
        // At longitude −128.5 the drive runs 59.9 to 60.1, across the 60th parallel from BC into
        // the Yukon; elsewhere it starts at 45.8.
        const double lat0 = lon < -120 ? 59.9 : 45.8;
        const QString file = write(dir, "drive.csv", meridianCsv("T1", lon, lat0, lat0 + 0.2));
        Connection c(config);
        // Computed before `setup` runs, so the fleet was read with the unit still in TR and any
        // refusal comes from `planTrips`.
        Run run = compute(c, "TR", {file});
        if (!setup.isEmpty())
            testdb::exec(config, setup);
        const QString refused = refusalOf([&] { planTrips(c, request(), *run.stays, run.spans); });
        QVERIFY2(!refused.isEmpty(), "not refused");
        QVERIFY2(refused.contains(says.isEmpty() ? "The unit T1 is not of the company TR" : says), qPrintable(refused));
        // The Yukon is added; only the row that removed nothing then expects two lines, BC and YT.
        if (lon < -120) { // added with rate 0, its distance counts
            testdb::exec(config, "INSERT INTO ltetat (etcode, etnome, etpays) VALUES (?, ?, ?)", {"YT", "YUKON", "C"});
            if (setup.isEmpty())
                QCOMPARE(planTrips(c, request(), *run.stays, run.spans).lineCount(), 2);
        }
    }
};

QTEST_GUILESS_MAIN(TestGpsTrips)
#include "tst_gpstrips.moc"
