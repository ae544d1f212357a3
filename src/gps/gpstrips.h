#pragma once

#include "gps/distance.h"
#include "store/database.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <vector>

// Trip sheets made from GPS tracks: per unit one trip sheet of the period
// whose distance lines follow the track, one MI line per stay in a
// jurisdiction, in travel order; and the kept record of each track file
// brought in, so that the same track is never counted twice.
namespace gps {

// The period's bounds (YYYYMM) in the program's local time, to read only its
// pings (ReadOptions::fromMsecs, toMsecs). Throws store::Refusal when the
// period is not a month.
struct PeriodSpan {
    qint64 fromMsecs = 0;
    qint64 toMsecs = 0; // exclusive
};
PeriodSpan periodSpan(int period);

// Each unit's stays in a jurisdiction, in travel order, gathered from the
// engine's pieces as they come (ComputeOptions::pieces): memory grows with
// the stays, not the pings.
class Stays {
public:
    struct Stay {
        QString jurisdiction;
        qint64 fromMsecs = 0;
        qint64 toMsecs = 0;
        qint64 odometerFrom = kNoOdometer; // micrometres, where every piece has one
        qint64 odometerTo = kNoOdometer;
        qint64 gpsMicrometres = 0;
        int flags = 0;
    };

    explicit Stays(const Boundaries& boundaries = Boundaries::shipped()) : m_boundaries(boundaries) {}
    void add(const Piece& piece);
    // add() as a ComputeOptions::pieces; the Stays must outlive it.
    std::function<void(const Piece&)> collector();
    const std::map<QString, std::vector<Stay>>& units() const { return m_units; }

private:
    const Boundaries& m_boundaries;
    std::map<QString, std::vector<Stay>> m_units;
};

// What the clerk asks for: the sheets' header, and the unit alone when given.
struct TripRequest {
    QString company;
    int period = 0; // YYYYMM
    QString driver;
    QString unit; // empty: every unit of the tracks
    QDate today;  // the sheets' input date
};

// One distance line: whole numbers of the unit's own odometer unit.
struct TripLine {
    QString jurisdiction;
    qint64 start = 0;
    qint64 end = 0;
    QDate date; // the local day the stay began
    qint64 enteredMsecs = 0;
    qint64 leftMsecs = 0;
    int flags = 0;
};

// The kept record of a track file brought in, one per file and unit.
struct KeptTrack {
    QString company;
    QString file;     // its name, without the folder
    QString checksum; // SHA-256 of its bytes, in hex
    QString unit;
    qint64 firstMsecs = 0; // the unit's first and last ping of the period in the file
    qint64 lastMsecs = 0;
    int sheet = 0; // the trip sheet made from it
    QDateTime keptAt;
};

struct TripSheetPlan {
    QString unit;
    QString odometerUnit;      // the unit's own, as equipt holds it: K, M or D
    bool fromOdometer = false; // the device's odometer, else the unit's last known plus the GPS distance
    std::vector<TripLine> lines;
    std::vector<KeptTrack> tracks; // kept once the sheet is made (sheet left 0 here)
};

struct TripPlan {
    TripRequest request;
    std::vector<TripSheetPlan> sheets; // by unit
    int lineCount() const;
};

// The plan from the engine's stays and the files' spans (Tracks::fileSpans()):
// the header checked as the trip-sheet screen checks it, every jurisdiction
// in ltetat, no track already brought in. Writes nothing. Throws
// store::Refusal (naming the sheet that already holds a track), store::DbError.
TripPlan planTrips(store::Connection& connection, const TripRequest& request, const Stays& stays,
                   const std::vector<FileSpan>& spans);

// Creates the plan's trip sheets and keeps the files' records, all in one
// transaction through the trip sheets' saving path (the whole-line checks,
// the numbering): every sheet or none. Returns the sheets' numbers, in the
// plan's order. Throws store::Refusal, store::DbError; nothing is written then.
std::vector<int> createTrips(store::Connection& connection, const TripPlan& plan);

// The company's kept records of track files (every company's when empty),
// by time kept. Throws store::DbError.
std::vector<KeptTrack> keptTracks(store::Connection& connection, const QString& company);

} // namespace gps
