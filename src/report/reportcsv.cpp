/*
 * Turns a report Result into CSV text: csvField formats each value by its type, csvRecords lays
 * the detail rows out in printing order, and toCsv joins the header and records with CRLF line
 * ends before writeCsv hands the UTF-8 bytes to writeOutput.
 */
#include "report/reportcsv.h"

#include "store/csv.h"
#include "store/outputfile.h"

#include <QDateTime>

namespace store::report {

QString csvField(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return csv::writeDate(value.toDate());
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        // A date-time at midnight is written as a plain date; any other keeps its time in ISO
        // form.
        return moment.time() == QTime(0, 0) ? csv::writeDate(moment.date()) : moment.toString(Qt::ISODate);
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return csv::writeNumber(value.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray:
        // Text goes through csv::spreadsheetText, while integers and other types use plain
        // toString.
        return csv::spreadsheetText(value.toString());
    default:
        return value.toString();
    }
}

QStringList csvHeader(const Result& result) { return result.detail.columns; }

std::vector<QStringList> csvRecords(const Result& result)
{
    const auto record = [&](int row) {
        QStringList fields;
        for (const QVariant& value : result.detail.rows[size_t(row)])
            fields << csvField(value);
        return fields;
    };
    std::vector<QStringList> records;
    records.reserve(result.detail.rows.size());
    // A group's columns are detail columns, so each row carries its group's
    // values; grouping only sets the order.
    if (result.grouped) {
        // Walking parents in order, then their children, gives the grouped print order without
        // writing the parent rows.
        for (const std::vector<int>& children : result.children)
            for (int row : children)
                records.push_back(record(row));
    } else {
        for (int row = 0; row < int(result.detail.rows.size()); ++row)
            records.push_back(record(row));
    }
    return records;
}

QByteArray toCsv(const Result& result)
{
    QString text = csv::writeRecord(csvHeader(result)) + QLatin1String("\r\n");
    for (const QStringList& record : csvRecords(result))
        text += csv::writeRecord(record) + QLatin1String("\r\n");
    return text.toUtf8();
}

bool writeCsv(const Result& result, const QString& file, Bilingual* error)
{
    Bilingual reason;
    // The reason is kept in a local so error may be null.
    if (writeOutput(file, toCsv(result), &reason))
        return true;
    if (error)
        *error = reason;
    return false;
}

} // namespace store::report
