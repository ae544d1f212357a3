#pragma once

#include "store/bilingual.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>
#include <QStringDecoder>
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
std::vector<Record> read(const QString& text, Bilingual* error);

// The records of a text given piece by piece, as read() finds them in the
// whole: a piece may end anywhere, within a field or between "\r" and "\n".
class Parser {
public:
    // Adds to `records` those that `piece`, the text's next piece, completes.
    void feed(QStringView piece, std::vector<Record>& records);
    // The end of the text: adds the last record; false, with *error, when a
    // quote was left open.
    bool finish(std::vector<Record>& records, Bilingual* error);
    // Characters of the record under way.
    qsizetype pending() const;

private:
    void endField();
    void endRecord(std::vector<Record>& records);

    Record m_record;
    QString m_field;
    bool m_begun = false;       // a first character seen: a byte-order mark is taken then
    bool m_inQuotes = false;
    bool m_quoteClosing = false; // a quote within quotes: doubled, or the end of the field
    bool m_afterCarriageReturn = false;
    bool m_fieldStarted = false; // something seen on the record so far
    qsizetype m_recordSize = 0;
    int m_line = 1;
    int m_quoteLine = 0;
};

// Whether `path` can be read as a file to import, before anything is read of
// it: it must exist and be a regular file, for a pipe or a device (/dev/zero)
// never ends and a folder holds no text. False with *error otherwise.
bool isReadableFile(const QString& path, Bilingual* error);

// A CSV file read a piece at a time, in the same memory whatever its size:
// UTF-8, whose bytes that are not UTF-8 and NUL characters are told as
// faults with their line and column.
class FileReader {
public:
    static constexpr qint64 kPiece = 64 * 1024;
    // No line of an import comes near it; a file without line ends (a
    // device's dump) is refused at that length rather than held whole.
    static constexpr qsizetype kLongestRecord = 64 * 1024;
    // Faults kept to be told; the others are counted.
    static constexpr int kFaultsTold = 1000;

    // False, with *error, when isReadableFile refuses it or it does not open.
    bool open(const QString& path, Bilingual* error);
    // The next record; false at the end of the file or when error() is set.
    bool next(Record& record);
    // The file unreadable, a quote left open, a record beyond kLongestRecord.
    const Bilingual& error() const { return m_error; }
    // "ligne N, colonne K : ..." for the records read so far.
    const QList<Bilingual>& faults() const { return m_faults; }
    int faultCount() const { return m_faultCount; }
    // The faults, as the whole file is refused for them.
    Bilingual faultText() const;
    qint64 bytesRead() const { return m_bytesRead; }
    qint64 size() const { return m_file.size(); }

private:
    void check(const Record& record);
    bool readPiece();

    QFile m_file;
    QString m_path;
    QStringDecoder m_utf8{QStringDecoder::Utf8};
    QByteArray m_bytes; // the piece read
    QString m_text;     // and decoded
    bool m_utf8Error = false;
    bool m_nulRead = false; // a NUL decoded so far: some record may hold it
    bool m_endsWithinSequence = false;
    Parser m_parser;
    std::vector<Record> m_ready;
    size_t m_nextReady = 0;
    bool m_atEnd = false;
    Bilingual m_error;
    QList<Bilingual> m_faults;
    int m_faultCount = 0;
    qint64 m_bytesRead = 0;
};

// A file read whole as UTF-8; *error tells when it cannot be read, is not CSV
// or holds faults.
std::vector<Record> readFile(const QString& path, Bilingual* error);

// Numbers and dates as the files carry them, whatever the user's locale: a
// point as decimal mark, no grouping; dates yyyy-mm-dd.
std::optional<double> number(const QString& text);
QString writeNumber(double value);
QString writeDate(const QDate& date);

} // namespace store::csv
