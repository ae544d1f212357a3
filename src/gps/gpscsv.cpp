/*
 * Writes the engine's results as comma-separated values. dayRowsCsv formats all day rows at once.
 * SegmentsCsv collects one audit row per piece as each one is handed over, and reads jurisdiction
 * codes from the Boundaries passed with it. Unit names pass through spreadsheetText; local times
 * carry their offset, and UTC times carry milliseconds.
 */
#include "gps/gpscsv.h"

#include "store/csv.h"

#include <QDateTime>

namespace gps {

namespace {

// Local, with its offset, so the text means one instant.
QString localTime(qint64 msecs)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecs);
    // Restating the time at its own offset makes the ISO text end in that offset (such as -05:00)
    // instead of being a bare local time.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

// Six decimals of a degree, about a tenth of a metre.
QString degrees(double value) { return QString::number(value, 'f', 6); }

QString reading(qint64 micrometres, OdometerUnit unit)
{
    // A value with no odometer leaves the cell empty.
    return micrometres == kNoOdometer ? QString() : odometerReading(micrometres, unit).toString();
}

} // namespace

QString utcTime(qint64 msecs) { return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toString(Qt::ISODateWithMs); }

QByteArray dayRowsCsv(const Result& result)
{
    QByteArray out = "unit,date,jurisdiction,km,miles,entered,left,odometer_start,odometer_end,source,flags\n";
    for (const DayRow& row : result.rows) {
        // The odometer columns are filled only when every piece of the row came from the odometer;
        // otherwise they stay empty and the source reads gps.
        const bool odometer = row.fromOdometer;
        out += store::csv::writeRecord(
                   {store::csv::spreadsheetText(row.unit), row.date.toString(Qt::ISODate), row.jurisdiction,
                    row.km().toString(), row.miles().toString(), localTime(row.enteredMsecs), localTime(row.leftMsecs),
                    odometer ? reading(row.odometerStart, row.odometerUnit) : QString(),
                    odometer ? reading(row.odometerEnd, row.odometerUnit) : QString(),
                    odometer ? QStringLiteral("odometer") : QStringLiteral("gps"), flagWords(row.flags)})
                   .toUtf8();
        out += '\n';
    }
    return out;
}

SegmentsCsv::SegmentsCsv()
    : m_bytes("unit,from_time,from_lat,from_lon,to_time,to_lat,to_lon,jurisdiction,gps_m,odometer_m,flags\n")
{}

void SegmentsCsv::add(const Piece& piece, const Boundaries& boundaries)
{
    // Six decimal places read micrometres as metres, which are then rounded to the millimetre.
    const QString odometer =
        piece.odometerMicrometres == kNoOdometer
            ? QString()
            : store::Decimal(piece.odometerMicrometres, 6).rounded(3, store::Rounding::HalfAwayFromZero).toString();
    m_bytes +=
        store::csv::writeRecord({store::csv::spreadsheetText(piece.unit), utcTime(piece.fromMsecs),
                                 degrees(piece.from.lat), degrees(piece.from.lon), utcTime(piece.toMsecs),
                                 degrees(piece.to.lat), degrees(piece.to.lon), boundaries.code(piece.jurisdiction),
                                 QString::number(piece.gpsMetres, 'f', 3), odometer, flagWords(piece.flags)})
            .toUtf8();
    m_bytes += '\n';
    // Counts data rows only, not the header.
    ++m_rows;
}

} // namespace gps
