#pragma once

#include "gps/boundaries.h"
#include "gps/tracks.h"
#include "store/decimal.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

// The distance each unit drove in each jurisdiction, worked out from its
// pings: consecutive pings make a segment, split where it crosses a border,
// each piece measured on the ellipsoid. Where the pings carry an odometer,
// each segment's odometer change is shared among its pieces by their length,
// so the jurisdictions add up to the odometer exactly.
namespace gps {

// What is told of a piece or a row: bits, never dropped.
enum class Flag {
    Gap = 1,               // more than 10 minutes, or a loss of signal, before the segment's end
    Speed = 2,             // the segment implies more than 130 km/h
    OdometerDisagrees = 4, // over a stretch of a kilometre or more
    OdometerBackwards = 8,
    Outside = 16, // outside every outline (water, a bridge): given to a neighbour
    NotIfta = 32,
};
constexpr int kFlagCount = 6;
// The flags' fixed words in the CSV outputs, separated by ';'.
QString flagWords(int flags);

constexpr qint64 kGapMsecs = 10 * 60 * 1000;
constexpr double kSpeedLimitKmh = 130;
constexpr double kDisagreementRatio = 1.3;
constexpr double kStretchMetres = 1000;

// A piece of a segment in one jurisdiction: the audit trail's row.
struct Piece {
    QString unit;
    qint64 fromMsecs = 0;
    qint64 toMsecs = 0;
    LonLat from;
    LonLat to;
    int jurisdiction = kNoJurisdiction;
    double gpsMetres = 0;
    qint64 odometerMicrometres = kNoOdometer; // its share of the odometer's change
    qint64 odometerFrom = kNoOdometer;        // the odometer where the piece begins
    int flags = 0;
};

// One unit's distance on one local day in one jurisdiction.
struct DayRow {
    QString unit;
    QDate date;
    QString jurisdiction;
    qint64 micrometres = 0; // odometer shares where there are, GPS lengths elsewhere
    qint64 enteredMsecs = 0;
    qint64 leftMsecs = 0;
    qint64 odometerStart = kNoOdometer; // micrometres, when the source is the odometer
    qint64 odometerEnd = kNoOdometer;
    OdometerUnit odometerUnit = OdometerUnit::None;
    bool fromOdometer = false;
    int flags = 0;

    store::Decimal km() const;
    store::Decimal miles() const;
};

// A flag where it arose, for the report's list.
struct FlagEvent {
    QString unit;
    Flag flag;
    qint64 msecs = 0;
    LonLat where;
    QString jurisdiction;
};

struct Result {
    std::vector<DayRow> rows; // by unit, date and jurisdiction
    std::vector<FlagEvent> flags;
    QStringList reorderedUnits;
};

struct ComputeOptions {
    std::function<void(const Piece&)> pieces; // the audit trail, in each unit's time order
    std::function<void(qint64 done, qint64 total)> progress;
};

Result computeDistances(const Boundaries& boundaries, const Tracks& tracks, const ComputeOptions& options = {});

// The odometer's reading in its own unit, to the tenth.
store::Decimal odometerReading(qint64 micrometres, OdometerUnit unit);
// Kilometres (to the thousandth, exact) of a sum of micrometres.
store::Decimal kilometres(qint64 micrometres);

} // namespace gps
