#pragma once

#include "gps/distance.h"

#include <QByteArray>

// The engine's results as comma-separated values, for spreadsheets and
// auditors: times in ISO 8601, figures with a point.
namespace gps {

// An instant as UTC yyyy-MM-ddTHH:mm:ss.zzzZ: such texts sort as the instants do.
QString utcTime(qint64 msecs);

// One row per unit, local day and jurisdiction, with its header.
QByteArray dayRowsCsv(const Result& result);

// The audit trail: one row per piece of segment, appended as the engine
// hands them over.
class SegmentsCsv {
public:
    SegmentsCsv();
    void add(const Piece& piece, const Boundaries& boundaries);
    const QByteArray& bytes() const { return m_bytes; }
    qint64 rows() const { return m_rows; }

private:
    QByteArray m_bytes;
    qint64 m_rows = 0;
};

} // namespace gps
