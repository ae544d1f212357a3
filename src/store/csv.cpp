/*
 * Writes and reads comma-separated records, and reads files of them in fixed-size pieces. A Parser
 * keeps its whole state between calls, so text may be fed in pieces that end anywhere. It emits
 * each finished record into a caller's vector, and finish() closes the last one. FileReader reads
 * 64 KiB of bytes at a time, decodes them as UTF-8 into the parser and queues the records it gets.
 * It hands them out one by one from next(), checking each for NUL and undecodable bytes. open()
 * must come before next(). readFile() drives a FileReader to the end and refuses the whole file on
 * any error or fault.
 */
#include "store/csv.h"

#include "store/texts.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace store::csv {

QString writeRecord(const QStringList& fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields) {
        // Only a field holding a separator, quote or line end is quoted; for example the fields a
        // and b"c give a,"b""c".
        const bool quoted = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                            field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
        if (!quoted) {
            written << field;
            continue;
        }
        QString escaped = field;
        escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
        written << QLatin1Char('"') + escaped + QLatin1Char('"');
    }
    return written.join(QLatin1Char(','));
}

QString spreadsheetText(const QString& text)
{
    // For example "-5" becomes "'-5", while "5-" is left as it is.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

void Parser::endField()
{
    m_record.fields.append(std::move(m_field));
    // The moved-from string is reset so the next field starts empty.
    m_field = QString();
}

void Parser::endRecord(std::vector<Record>& records)
{
    // The next record likely has as many fields as this one.
    const qsizetype width = m_record.fields.size() + 1;
    // An empty line has neither flag nor fields and yields nothing, while "," yields two empty
    // fields and is kept.
    if (m_fieldStarted || !m_record.fields.isEmpty()) {
        endField();
        // A line of blanks alone is no record.
        if (m_record.fields.size() != 1 || !m_record.fields[0].trimmed().isEmpty())
            records.push_back(std::move(m_record));
    }
    m_record = Record{};
    m_record.fields.reserve(width);
    m_fieldStarted = false;
    m_recordSize = 0;
}

namespace {

// Characters that end a run of those copied as they are into a field,
// outside quotes and within them.
bool plain(QChar c) { return c != u'"' && c != u',' && c != u'\r' && c != u'\n'; }
bool plainQuoted(QChar c) { return c != u'"' && c != u'\n'; }

} // namespace

// Ordinary characters are copied a run at a time: a field is then grown once.
void Parser::feed(QStringView piece, std::vector<Record>& records)
{
    const qsizetype size = piece.size();
    // The character at i is already known to belong to the run. Leaving i on the run's last
    // character lets the loop's ++i land on the one that stopped it: in "abc,d" from 0, "abc" is
    // appended and i becomes 2.
    const auto copyRun = [&](qsizetype& i, bool (*within)(QChar)) {
        qsizetype end = i + 1;
        while (end < size && within(piece[end]))
            ++end;
        m_field.append(piece.sliced(i, end - i));
        m_recordSize += end - i;
        i = end - 1;
    };
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = piece[i];
        if (!m_begun) {
            m_begun = true;
            // A byte-order mark is skipped only as the text's very first character.
            if (c == QChar(0xFEFF))
                continue;
        }
        // The flag outlives the call, so the "\n" of a "\r\n" split across two pieces is still
        // swallowed, and the line is counted once.
        if (m_afterCarriageReturn) {
            m_afterCarriageReturn = false;
            if (c == QLatin1Char('\n'))
                continue;
        }
        // A quote within quotes waits for the next character. A second quote puts one quote in the
        // field, so "a""b" gives a"b. Any other character ends the quoted part and is then read as
        // unquoted text.
        if (m_quoteClosing) {
            m_quoteClosing = false;
            if (c == QLatin1Char('"')) {
                m_field += c;
                ++m_recordSize;
                continue;
            }
            m_inQuotes = false;
        }
        if (m_record.fields.isEmpty() && !m_fieldStarted)
            m_record.line = m_line;
        if (m_inQuotes) {
            if (c == QLatin1Char('"')) {
                m_quoteClosing = true;
            } else if (c == QLatin1Char('\n')) {
                // A line end within quotes stays in the field but still counts toward the line
                // numbers of later records.
                ++m_line;
                m_field += c;
                ++m_recordSize;
            } else {
                copyRun(i, plainQuoted);
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            m_inQuotes = true;
            m_fieldStarted = true;
            m_quoteLine = m_line;
        } else if (c == QLatin1Char(',')) {
            m_fieldStarted = true;
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            endRecord(records);
            ++m_line;
            m_afterCarriageReturn = c == QLatin1Char('\r');
        } else {
            m_fieldStarted = true;
            copyRun(i, plain);
        }
    }
}

bool Parser::finish(std::vector<Record>& records, Bilingual* error)
{
    // A quote as the file's last character had no following character to close the field, so it is
    // closed here.
    if (m_quoteClosing)
        m_inQuotes = false;
    if (m_inQuotes) {
        *error = text::quoteNeverClosed(m_quoteLine);
        return false;
    }
    endRecord(records);
    return true;
}

qsizetype Parser::pending() const { return m_recordSize; }

std::vector<Record> read(const QString& text, Bilingual* error)
{
    std::vector<Record> records;
    Parser parser;
    parser.feed(text, records);
    if (!parser.finish(records, error))
        return {};
    return records;
}

bool isReadableFile(const QString& path, Bilingual* error)
{
    const QFileInfo info(path);
    // A missing path passes here; open() then reports that it cannot be read.
    if (!info.exists() || info.isFile())
        return true; // a missing file is told as it fails to open
    *error = text::notRegularFile(path);
    return false;
}

namespace {

// Whether bytes end within a UTF-8 sequence: a decoder fed piece by piece
// waits for the rest, which never comes at the end of a file.
bool endsWithinSequence(QByteArrayView bytes)
{
    // For example, bytes ending E2 82 give a 3-byte lead at back 2, so a sequence is cut. A whole
    // E2 82 AC gives a lead at back 3 of length 3, so nothing is cut.
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, bytes.size()); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back;
    }
    return false;
}

} // namespace

bool FileReader::open(const QString& path, Bilingual* error)
{
    m_path = path;
    if (!isReadableFile(path, error))
        return false;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        *error = text::cannotRead(path, m_file.errorString());
        return false;
    }
    return true;
}

bool FileReader::readPiece()
{
    // Into the same two buffers piece after piece: a piece is too large for
    // the allocator to keep, which would map and unmap it each time.
    m_bytes.resize(kPiece);
    const qint64 read = m_file.read(m_bytes.data(), kPiece);
    if (read <= 0) {
        if (read < 0 || m_file.error() != QFileDevice::NoError) {
            m_error = text::cannotRead(m_path, m_file.errorString());
            return false;
        }
        m_atEnd = true;
        // The decoder still holds the bytes of the cut sequence, which will never come. A
        // replacement character stands in for them so that check() reports the record as not
        // UTF-8.
        if (m_endsWithinSequence) {
            m_utf8Error = true;
            m_parser.feed(QStringView(u"\uFFFD"), m_ready);
        }
        return m_parser.finish(m_ready, &m_error);
    }
    const QByteArrayView bytes(m_bytes.constData(), read);
    m_bytesRead += read;
    m_endsWithinSequence = endsWithinSequence(bytes);
    // requiredSpace is an upper bound; the decoded length is taken from the end pointer that
    // appendToBuffer returns.
    m_text.resize(m_utf8.requiredSpace(read));
    const QStringView decoded(m_text.data(), m_utf8.appendToBuffer(m_text.data(), bytes) - m_text.data());
    m_utf8Error = m_utf8Error || m_utf8.hasError();
    m_nulRead = m_nulRead || decoded.contains(QChar(QChar::Null));
    m_parser.feed(decoded, m_ready);
    // Only the record under way counts, so a file of many short lines passes, while a record
    // growing across pieces beyond the limit stops reading with an error.
    if (m_parser.pending() > kLongestRecord) {
        m_error = text::lineTooLong(m_path, kLongestRecord);
        return false;
    }
    return true;
}

bool FileReader::next(Record& record)
{
    // A piece may finish no record at all, so pieces are read until one is ready or the file ends
    // or fails.
    while (m_nextReady == m_ready.size()) {
        m_ready.clear();
        m_nextReady = 0;
        if (m_atEnd || !m_error.isEmpty() || !readPiece())
            return false;
    }
    record = std::move(m_ready[m_nextReady++]);
    check(record);
    return true;
}

// Every character must reach the store as it was written: a byte that is not
// UTF-8 would be kept as a replacement character, a NUL cut a text short on
// one engine and be refused by the other.
void FileReader::check(const Record& record)
{
    // Both flags only ever turn on, so from the first NUL or bad byte onward every record is
    // scanned.
    if (!m_nulRead && !m_utf8Error)
        return;
    for (qsizetype k = 0; k < record.fields.size(); ++k) {
        const QString& field = record.fields[k];
        Bilingual fault;
        if (field.contains(QChar(QChar::Null)))
            fault = text::nulCharacter();
        else if (m_utf8Error && field.contains(QChar(QChar::ReplacementCharacter)))
            fault = text::notUtf8();
        else
            continue;
        // Every fault is counted, but only the first kFaultsTold are kept; the column is the
        // field's number from 1.
        if (++m_faultCount <= kFaultsTold)
            m_faults.append(text::faultAt(record.line, int(k) + 1, fault));
    }
}

Bilingual FileReader::faultText() const
{
    // For example, 1200 faults list 1000 and tell of 200 more.
    return text::fileFaults(m_path, joined(m_faults, QStringLiteral("\n  ")), std::max(0, m_faultCount - kFaultsTold));
}

std::vector<Record> readFile(const QString& path, Bilingual* error)
{
    FileReader reader;
    if (!reader.open(path, error))
        return {};
    std::vector<Record> records;
    Record record;
    while (reader.next(record))
        records.push_back(std::move(record));
    // A read error outranks faults, and either one returns no records at all.
    if (!reader.error().isEmpty())
        *error = reader.error();
    else if (reader.faultCount() > 0)
        *error = reader.faultText();
    else
        return records;
    return {};
}

std::optional<double> number(const QString& text)
{
    QLocale c = QLocale::c();
    // "1,000" is refused, and "inf" or "nan" parse but fail the finiteness test.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString writeNumber(double value)
{
    // -0.0 compares equal to 0.0, so this assignment drops the sign.
    if (value == 0.0)
        value = 0.0; // never "-0"
    // Fixed notation with the fewest digits that read back to the same value: 0.1 gives "0.1",
    // never an exponent.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString writeDate(const QDate& date) { return date.isValid() ? date.toString(Qt::ISODate) : QString(); }

} // namespace store::csv
