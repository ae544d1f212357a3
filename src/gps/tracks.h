#pragma once

#include "store/bilingual.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace store {
class Connection;
}

// Positions recorded by the trucks, as read from the devices' files.
namespace gps {

enum class OdometerUnit { Kilometres, Miles, None };

// Micrometres in a thousandth of the odometer's unit: whole numbers, so an
// odometer's change is shared out exactly.
qint64 micrometresPerThousandth(OdometerUnit unit);

constexpr qint64 kNoOdometer = -1;

struct Ping {
    qint64 msecs = 0; // since the epoch, UTC
    double lat = 0;
    double lon = 0;
    qint64 odometer = kNoOdometer; // micrometres
    int line = 0;                  // where the file has it, for messages
    bool newTrack = false;         // the device lost its signal before this one
};

struct UnitTrack {
    QString unit;
    OdometerUnit odometerUnit = OdometerUnit::None;
    std::vector<Ping> pings;
    bool reordered = false; // times out of order in the file were sorted
    int fileSpan = -1;      // its span in the file being read
};

// What one file held of one unit: its first and last ping kept.
struct FileSpan {
    QString path;
    QString unit;
    qint64 firstMsecs = 0;
    qint64 lastMsecs = 0;
};

// The units a company may report on, each with its odometer's unit.
using Fleet = QHash<QString, OdometerUnit>;
Fleet loadFleet(store::Connection& connection, const QString& company);

// What the readers keep and drop.
struct ReadOptions {
    const Fleet* fleet = nullptr;
    std::optional<OdometerUnit> odometerUnit; // the command line's, over all else
    QString unit;                             // a GPX file's unit; for CSV, the one unit kept
    qint64 fromMsecs = std::numeric_limits<qint64>::min();
    qint64 toMsecs = std::numeric_limits<qint64>::max(); // exclusive
    std::function<void(qint64 done, qint64 total)> progress;
};

// Every unit's pings, in time order once finish() has run.
class Tracks {
public:
    UnitTrack& unit(const QString& code, OdometerUnit odometerUnit);
    void add(UnitTrack& track, const Ping& ping);
    // Sorts each unit's pings by time (equal times: the one read last wins).
    void finish();
    const std::map<QString, UnitTrack>& units() const { return m_units; }
    qint64 pingCount() const;
    // The readers tell each file they start, so that its spans are kept.
    void beginFile(const QString& path);
    const std::vector<FileSpan>& fileSpans() const { return m_spans; }

private:
    std::map<QString, UnitTrack> m_units;
    std::vector<FileSpan> m_spans;
    std::size_t m_fileStart = 0;
    QString m_path;
};

// A time as ISO 8601 with "Z" or an offset, in milliseconds since the epoch.
std::optional<qint64> parseIsoTime(QByteArrayView text);

// Reads a file into the tracks; throws store::Refusal naming the file and
// the line (or point) at the first fault, and then nothing is to be computed.
void readCsvTrack(const QString& path, const ReadOptions& options, Tracks& tracks);
void readGpxTrack(const QString& path, const ReadOptions& options, Tracks& tracks);
// By the name's ending: ".gpx" is GPX, anything else CSV.
void readTrackFile(const QString& path, const ReadOptions& options, Tracks& tracks);

// The unit the odometer of `unit` reads in: the command line's, else the
// file's header, else the unit's own.
OdometerUnit odometerUnitOf(const QString& unit, const ReadOptions& options, std::optional<OdometerUnit> header);

} // namespace gps
