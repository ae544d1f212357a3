// How long a fleet's GPS tracks take from file to distance per jurisdiction:
// the boundary data's load and index, then 1,000,000 pings (200 units, a
// ping a minute, driving across the states and provinces) read from CSV and
// computed, then the same pings read from GPX; the process's peak memory.
//   build/bench/gpsbench [PINGS]
#include "gps/distance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>
#include <ctime>
#include <random>
#include <sys/resource.h>

using namespace gps;

namespace {

constexpr int kUnits = 200;

// The machine is shared: the time this thread spent on a core tells the
// work apart from the waiting.
qint64 cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

struct Truck {
    double lat, lon, heading;
};

constexpr double kKmPerMinute = 95.0 / 60;

void move(Truck& t, std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0, 1);
    t.lat += kKmPerMinute / 111.2 * std::cos(t.heading);
    t.lon += kKmPerMinute / (111.2 * std::cos(t.lat * M_PI / 180)) * std::sin(t.heading);
    if (t.lat < 36 || t.lat > 52 || t.lon < -122 || t.lon > -68 || unit(random) < 0.002)
        t.heading += M_PI / 2 + unit(random);
}

// Trucks at 95 km/h in a box over the northern states and southern Canada,
// turning now and then; rows by time, units interleaved as a fleet's export is.
void writeTracks(const QString& csvPath, const QString& gpxPath, qint64 pings)
{
    std::mt19937 random(42);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Truck> trucks;
    for (int i = 0; i < kUnits; ++i)
        trucks.push_back({38 + 12 * unit(random), -120 + 50 * unit(random), 2 * M_PI * unit(random)});
    Truck solo{45, -90, 1};
    QFile csv(csvPath), gpx(gpxPath);
    csv.open(QIODevice::WriteOnly);
    gpx.open(QIODevice::WriteOnly);
    QTextStream c(&csv), g(&gpx);
    c << "Vehicle,Timestamp,Latitude,Longitude,Odometer (km)\n";
    g << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"gpsbench\"><trk><trkseg>\n";
    std::vector<double> odometers(kUnits, 100000);
    const qint64 start = 1'788'220'800'000; // 2026-09-01T00:00:00Z
    for (qint64 n = 0; n < pings; ++n) {
        const int u = int(n % kUnits);
        const qint64 minute = n / kUnits;
        Truck& t = trucks[std::size_t(u)];
        move(t, random);
        odometers[std::size_t(u)] += kKmPerMinute * 1.01;
        const QString time = QDateTime::fromMSecsSinceEpoch(start + minute * 60'000, Qt::UTC).toString(Qt::ISODate);
        c << 'T' << u << ',' << time << ',' << QString::number(t.lat, 'f', 6) << ',' << QString::number(t.lon, 'f', 6)
          << ',' << QString::number(odometers[std::size_t(u)], 'f', 1) << '\n';
        // The GPX holds as many pings, of one truck driving on and on.
        move(solo, random);
        g << "<trkpt lat=\"" << QString::number(solo.lat, 'f', 6) << "\" lon=\"" << QString::number(solo.lon, 'f', 6)
          << "\"><time>" << QDateTime::fromMSecsSinceEpoch(start + n * 60'000, Qt::UTC).toString(Qt::ISODate)
          << "</time></trkpt>\n";
    }
    g << "</trkseg></trk></gpx>\n";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 pings = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1'000'000;
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString csvPath = dir.filePath(QStringLiteral("fleet.csv"));
    const QString gpxPath = dir.filePath(QStringLiteral("fleet.gpx"));
    writeTracks(csvPath, gpxPath, pings);
    out << "files written: " << QFile(csvPath).size() / 1024 / 1024 << " MB CSV, "
        << QFile(gpxPath).size() / 1024 / 1024 << " MB GPX; peak so far " << peakMegabytes() << " MB\n";
    out.flush();

    QElapsedTimer timer;
    timer.start();
    qint64 cpu = cpuMs();
    const Boundaries& boundaries = Boundaries::shipped();
    out << "boundary data: " << boundaries.count() << " jurisdictions, " << boundaries.vertexCount()
        << " vertices, loaded and indexed in " << timer.elapsed() << " ms (" << cpuMs() - cpu << " ms on a core)\n";

    Fleet fleet;
    for (int u = 0; u < kUnits; ++u)
        fleet.insert(QStringLiteral("T%1").arg(u), OdometerUnit::Kilometres);
    ReadOptions options;
    options.fleet = &fleet;

    timer.restart();
    cpu = cpuMs();
    Tracks tracks;
    readTrackFile(csvPath, options, tracks);
    tracks.finish();
    const qint64 readMs = timer.elapsed();
    const qint64 readCpu = cpuMs() - cpu;
    timer.restart();
    cpu = cpuMs();
    Result result = computeDistances(boundaries, tracks);
    const qint64 computeMs = timer.elapsed();
    const qint64 computeCpu = cpuMs() - cpu;
    out << "CSV, " << tracks.pingCount() << " pings: read " << readMs << " ms, computed " << computeMs << " ms, total "
        << readMs + computeMs << " ms (on a core: " << readCpu << " + " << computeCpu << " = " << readCpu + computeCpu
        << " ms); " << result.rows.size() << " rows, " << result.flags.size() << " flags; peak memory "
        << peakMegabytes() << " MB\n";
    out.flush();
    tracks = Tracks();
    result = Result();

    timer.restart();
    cpu = cpuMs();
    options.unit = QStringLiteral("T0");
    Tracks gpx;
    readTrackFile(gpxPath, options, gpx);
    gpx.finish();
    const qint64 gpxReadMs = timer.elapsed();
    const qint64 gpxReadCpu = cpuMs() - cpu;
    timer.restart();
    cpu = cpuMs();
    result = computeDistances(boundaries, gpx);
    const qint64 gpxComputeMs = timer.elapsed();
    const qint64 gpxComputeCpu = cpuMs() - cpu;
    out << "GPX, " << gpx.pingCount() << " pings: read " << gpxReadMs << " ms, computed " << gpxComputeMs
        << " ms, total " << gpxReadMs + gpxComputeMs << " ms (on a core: " << gpxReadCpu << " + " << gpxComputeCpu
        << " = " << gpxReadCpu + gpxComputeCpu << " ms); peak memory " << peakMegabytes() << " MB\n";
    return 0;
}
