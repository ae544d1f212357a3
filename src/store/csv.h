#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Comma-separated values as spreadsheets, accountants' programs and filing
// portals exchange them: UTF-8, a comma between fields, a field holding a
// comma, a quote or a line break between quotes with its quotes doubled.
namespace store::csv {

// One record as a line, without its end of line.
QString writeRecord(const QStringList& fields);

// A text cell as spreadsheet programs must be given it: one that begins with
// "=", "+", "-", "@", a tab or a carriage return would be run as a formula,
// so it gets a leading apostrophe, which they show as text. Only for values
// that are text: numbers are written as they are.
QString spreadsheetText(const QString& text);

// One record read from the file, with the number of the line it starts on
// (from 1), for messages that send the clerk to it.
struct Record {
    int line = 0;
    QStringList fields;
};

// Every record of the text; a quoted field may span lines. Blank lines are
// passed over; a byte-order mark and "\r\n" ends are taken as well. *error
// tells of a quote left open, with its line.
std::vector<Record> read(const QString& text, QString* error);

// A file read as UTF-8; *error tells when it cannot be read or is not CSV.
std::vector<Record> readFile(const QString& path, QString* error);

// Numbers and dates as the files carry them, whatever the user's locale: a
// point as decimal mark, no grouping; dates yyyy-mm-dd.
std::optional<double> number(const QString& text);
QString writeNumber(double value);
QString writeDate(const QDate& date);

} // namespace store::csv
