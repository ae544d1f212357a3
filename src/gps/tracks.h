#pragma once

#include "store/bilingual.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTemporaryFile;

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

class Tracks;

struct UnitTrack {
    QString unit;
    OdometerUnit odometerUnit = OdometerUnit::None;
    bool reordered = false;     // times out of order in the file were sorted
    qint64 pings = 0;           // once those at the same time are merged
    qint64 withoutOdometer = 0; // of those, the ones that carry no reading
    int fileSpan = -1;          // its span in the file being read

    bool hasPings() const { return pings > 0 || m_pending.has_value(); }

private:
    friend class Tracks;
    std::optional<Ping> m_pending;                   // the last read, until one of another time comes
    std::vector<Ping> m_buffer;                      // read since the last spill
    std::vector<std::pair<qint64, qint64>> m_blocks; // spilled: offset, count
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

// Every unit's pings, in time order once finish() has run. A fleet's
// quarter is millions of pings: they are kept in a temporary file as they
// come, a few megabytes of them at a time in memory, and read back a unit
// after another. A unit whose file has its times out of order is sorted in
// memory, alone.
class Tracks {
public:
    Tracks();
    ~Tracks();
    Tracks(Tracks&&) noexcept;
    Tracks& operator=(Tracks&&) noexcept;

    UnitTrack& unit(const QString& code, OdometerUnit odometerUnit);
    // Of pings at the same time the one read last wins; a loss of signal
    // before any of them still counts. Throws store::Refusal when the
    // temporary file cannot be written.
    void add(UnitTrack& track, const Ping& ping);
    // Sorts the units read out of order.
    void finish();
    const std::map<QString, UnitTrack>& units() const { return m_units; }
    qint64 pingCount() const;
    // A unit's pings in time order, once finish() has run.
    void forEachPing(const UnitTrack& track, const std::function<void(const Ping&)>& visit) const;
    // The readers tell each file they start, so that its spans are kept.
    void beginFile(const QString& path);
    const std::vector<FileSpan>& fileSpans() const { return m_spans; }

private:
    void keep(UnitTrack& track, const Ping& ping);
    void spill();
    void write(std::vector<std::pair<qint64, qint64>>& blocks, const std::vector<Ping>& pings);

    std::map<QString, UnitTrack> m_units;
    std::unique_ptr<QTemporaryFile> m_file;
    qint64 m_buffered = 0;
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
