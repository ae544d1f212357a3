#pragma once

#include "report/reportcommand.h"
#include "store/bilingual.h"

#include <QStringList>
#include <vector>

namespace store::report {

// A report's rows for a spreadsheet or an accountant: one record per detail
// row, in the order the report prints them, after a record of column names.
// Each row carries its group's values; the group sums are left out, since
// summing the column would count them twice. Numbers with a point as decimal
// mark, dates yyyy-mm-dd, an empty value as an empty field.
QStringList csvHeader(const Result& result);
std::vector<QStringList> csvRecords(const Result& result);
QString csvField(const QVariant& value);

// The header and the records as UTF-8 text, one line each.
QByteArray toCsv(const Result& result);
// Writes them as store::writeOutput does; false, with the reason in *error
// when given, when the file was not written whole.
bool writeCsv(const Result& result, const QString& file, Bilingual* error = nullptr);

} // namespace store::report
