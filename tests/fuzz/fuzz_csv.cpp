// The CSV reader over whole files: read at once, fed in pieces cut anywhere,
// read from disk a piece at a time, and written back.
#include "fuzzsupport.h"

#include "store/csv.h"

namespace {

using store::csv::Record;

// Where two readings part: empty when they agree.
QString difference(const std::vector<Record>& a, const std::vector<Record>& b)
{
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i].line != b[i].line || a[i].fields != b[i].fields)
            return QStringLiteral("record %1: line %2 [%3] / line %4 [%5]")
                .arg(i)
                .arg(a[i].line)
                .arg(a[i].fields.join(u'|'))
                .arg(b[i].line)
                .arg(b[i].fields.join(u'|'));
    return a.size() == b.size() ? QString() : QStringLiteral("%1 records / %2").arg(a.size()).arg(b.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::text(data, size);
    store::Bilingual error;
    const std::vector<Record> whole = store::csv::read(text, &error);

    // Cut where the first byte says, and again every few characters after.
    const qsizetype step = size ? 1 + data[0] % 7 : 1;
    store::csv::Parser parser;
    std::vector<Record> pieces;
    for (qsizetype at = 0; at < text.size(); at += step)
        parser.feed(QStringView(text).mid(at, step), pieces);
    store::Bilingual pieceError;
    const bool closed = parser.finish(pieces, &pieceError);
    fuzz::check(closed == error.isEmpty() && pieceError == error, "pieces and whole disagree on the error",
                error.french);
    const QString split = closed ? difference(whole, pieces) : QString(); // read() gives nothing of a broken file
    fuzz::check(split.isEmpty(), "pieces and whole disagree on the records", split);

    for (const Record& record : whole) {
        fuzz::check(record.line >= 1 && !record.fields.isEmpty(), "a record without a line or fields");
        for (const QString& field : record.fields)
            store::csv::number(field);
        if (record.fields[0].startsWith(QChar(0xFEFF)))
            continue; // alone, it would be taken as the file's byte-order mark
        store::Bilingual again;
        const std::vector<Record> back = store::csv::read(store::csv::writeRecord(record.fields), &again);
        fuzz::check(again.isEmpty() && back.size() == 1 && back[0].fields == record.fields,
                    "a record written does not read back", store::csv::writeRecord(record.fields));
    }

    // From disk, bytes that are not UTF-8 and NULs are faults; otherwise the
    // same records as the text.
    const QString path = fuzz::scratchFile(QStringLiteral("input.csv"), data, size);
    store::csv::FileReader reader;
    store::Bilingual openError;
    fuzz::check(reader.open(path, &openError), "scratch file not opened", openError.french);
    std::vector<Record> fromDisk;
    Record record;
    while (reader.next(record))
        fromDisk.push_back(record);
    fuzz::check(reader.bytesRead() == qint64(size) || !reader.error().isEmpty(), "file not read to its end");
    const bool clean = reader.error().isEmpty() && reader.faultCount() == 0;
    const bool validText =
        text.toUtf8() == QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)) &&
        !text.contains(QChar(0));
    if (clean && validText && error.isEmpty())
        fuzz::check(difference(whole, fromDisk).isEmpty(), "file and text disagree on the records",
                    difference(whole, fromDisk));
    return 0;
}
