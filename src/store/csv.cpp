#include "store/csv.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <cmath>

namespace store::csv {

QString writeRecord(const QStringList& fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields) {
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
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

std::vector<Record> read(const QString& text, QString* error)
{
    std::vector<Record> records;
    Record record;
    QString field;
    bool inQuotes = false;
    bool fieldStarted = false; // something seen on the record so far
    int line = 1;
    int quoteLine = 0;
    qsizetype i = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    const auto endField = [&] {
        record.fields << field;
        field.clear();
    };
    const auto endRecord = [&] {
        if (fieldStarted || !record.fields.isEmpty()) {
            endField();
            records.push_back(std::move(record));
        }
        record = Record{};
        fieldStarted = false;
    };
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (record.fields.isEmpty() && !fieldStarted)
            record.line = line;
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            inQuotes = true;
            fieldStarted = true;
            quoteLine = line;
        } else if (c == QLatin1Char(',')) {
            fieldStarted = true;
            endField();
        } else if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                continue;
            endRecord();
            ++line;
        } else if (c == QLatin1Char('\n')) {
            endRecord();
            ++line;
        } else {
            fieldStarted = true;
            field += c;
        }
    }
    if (inQuotes) {
        *error = QStringLiteral("ligne %1 : guillemet ouvert jamais fermé").arg(quoteLine);
        return {};
    }
    endRecord();
    // A line of blanks alone is no record either.
    std::erase_if(records, [](const Record& r) { return r.fields.size() == 1 && r.fields[0].trimmed().isEmpty(); });
    return records;
}

std::vector<Record> readFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("le fichier %1 ne peut être lu : %2").arg(path, file.errorString());
        return {};
    }
    // Every character must reach the store as it was written: a byte that is
    // not UTF-8 would be kept as a replacement character, a NUL cut a text
    // short on one engine and be refused by the other.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    const bool notUtf8 = utf8.hasError();
    std::vector<Record> records = read(text, error);
    QStringList faults;
    for (const Record& record : records)
        for (qsizetype k = 0; k < record.fields.size(); ++k) {
            const QString& field = record.fields[k];
            const QString where = QStringLiteral("ligne %1, colonne %2 : ").arg(record.line).arg(k + 1);
            if (field.contains(QChar(QChar::Null)))
                faults << where + QStringLiteral("un caractère NUL");
            else if (notUtf8 && field.contains(QChar(QChar::ReplacementCharacter)))
                faults << where + QStringLiteral("des octets qui ne sont pas du texte UTF-8");
        }
    if (faults.isEmpty())
        return records;
    *error = QStringLiteral("Le fichier %1 est refusé; rien n'a été enregistré :\n  %2")
                 .arg(path, faults.join(QStringLiteral("\n  ")));
    return {};
}

std::optional<double> number(const QString& text)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString writeNumber(double value)
{
    if (value == 0.0)
        value = 0.0; // never "-0"
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString writeDate(const QDate& date) { return date.isValid() ? date.toString(Qt::ISODate) : QString(); }

} // namespace store::csv
