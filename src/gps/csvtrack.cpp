/*
 * Reads a GPS ping file in CSV form into Tracks, streaming it in chunks so that the file never has
 * to be held whole. readCsvTrack cuts the bytes into lines and hands each to a CsvReader, which
 * takes the first non-blank line as the header, maps its names to columns through columnOf, then
 * checks and converts each later line into a Ping for the unit it names. Any bad line stops the
 * whole read by throwing store::Refusal with a bilingual reason naming the file and line. Pings of
 * other units than the one asked for, or outside the time window, are checked but not added.
 */
#include "gps/texts.h"
#include "gps/tracks.h"
#include "store/error.h"

#include <QFile>
#include <QStringDecoder>
#include <charconv>
#include <cstring>
#include <string>

namespace gps {

namespace {

// The order matters: the four columns before OdometerColumn are required, and ColumnCount sizes
// the column table.
enum Column { UnitColumn, TimeColumn, LatColumn, LonColumn, OdometerColumn, ColumnCount };

[[noreturn]] void refuse(const store::Bilingual& why) { throw store::Refusal(why.french, why.english); }

// A header as the devices spell it, reduced to the column it names and the
// unit or zone written after it ("Odometer (mi)", "odometer_km", "timestamp_utc").
std::optional<Column> columnOf(const QString& header, std::optional<OdometerUnit>& odometerUnit)
{
    // Lower-casing first makes "Odometer (MI)" and "odometer (mi)" match alike; whatever follows
    // an opening parenthesis becomes the suffix.
    QString text = header.toLower();
    QString suffix;
    const qsizetype open = text.indexOf(QLatin1Char('('));
    if (open >= 0) {
        suffix = text.mid(open + 1).remove(QLatin1Char(')')).trimmed();
        text.truncate(open);
    }
    text.remove(QLatin1Char(' ')).remove(QLatin1Char('_')).remove(QLatin1Char('-'));
    static const QHash<QString, Column> names = {
        {QStringLiteral("vehicle"), UnitColumn},      {QStringLiteral("unit"), UnitColumn},
        {QStringLiteral("datetime"), TimeColumn},     {QStringLiteral("time"), TimeColumn},
        {QStringLiteral("timestamp"), TimeColumn},    {QStringLiteral("lat"), LatColumn},
        {QStringLiteral("latitude"), LatColumn},      {QStringLiteral("lon"), LonColumn},
        {QStringLiteral("long"), LonColumn},          {QStringLiteral("longitude"), LonColumn},
        {QStringLiteral("odometer"), OdometerColumn},
    };
    // A unit or zone run into the name is split off when the rest is a known name: "odometerkm"
    // gives "odometer" with suffix "km". "miles" is tried before "mi", so "odometermiles" keeps
    // all five letters as its suffix.
    if (!names.contains(text)) {
        for (const char* s : {"miles", "km", "mi", "utc", "gmt", "z"}) {
            const QLatin1String tail(s);
            if (text.endsWith(tail) && names.contains(text.chopped(tail.size()))) {
                suffix = tail;
                text.chop(tail.size());
                break;
            }
        }
    }
    const auto it = names.constFind(text);
    if (it == names.cend())
        return std::nullopt;
    // Only the odometer's suffix sets the unit; a zone on the time column is dropped, and an
    // unknown odometer suffix leaves odometerUnit as it was.
    if (*it == OdometerColumn) {
        if (suffix == QLatin1String("km"))
            odometerUnit = OdometerUnit::Kilometres;
        else if (suffix == QLatin1String("mi") || suffix == QLatin1String("miles"))
            odometerUnit = OdometerUnit::Miles;
    }
    return *it;
}

// The fields of one line; a field between quotes may hold commas and doubled quotes.
void splitFields(std::string_view line, std::vector<std::string_view>& fields, std::vector<std::string>& unquoted)
{
    fields.clear();
    unquoted.clear();
    // A quoted field is copied with doubled quotes undone, and scanning resumes at the first comma
    // after its closing quote; an unquoted field is a view into the line up to the next comma.
    std::size_t at = 0;
    while (true) {
        if (at < line.size() && line[at] == '"') {
            std::string field;
            std::size_t i = at + 1;
            for (; i < line.size(); ++i) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        break;
                    }
                } else {
                    field += line[i];
                }
            }
            unquoted.push_back(std::move(field));
            fields.emplace_back(); // filled once `unquoted` stops moving
            at = line.find(',', i);
        } else {
            const std::size_t comma = line.find(',', at);
            fields.push_back(line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
            at = comma;
        }
        if (at == std::string_view::npos)
            break;
        ++at;
    }
    // Views into unquoted are taken only now because pushing into it can move its strings; quoted
    // fields are the ones left with a null view, and they are filled in order.
    if (!unquoted.empty()) {
        std::size_t q = 0;
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].data() == nullptr && q < unquoted.size())
                fields[i] = unquoted[q++];
    }
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A leading plus is allowed; the whole field must be a finite number, so "12abc", "nan", "inf" and
// an empty field fail.
bool parseDouble(std::string_view s, double& value)
{
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(value);
}

QString text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

class CsvReader {
public:
    CsvReader(const QString& path, const ReadOptions& options, Tracks& tracks)
        : m_path(path), m_options(options), m_tracks(tracks)
    {}

    void line(std::string_view raw, qint64 number)
    {
        // Lines ending in CRLF lose their carriage return here.
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        if (std::memchr(raw.data(), 0, raw.size()))
            refuse(text::nulByte(m_path, number));
        // Pure ASCII skips the decoder; otherwise the line is decoded only to learn whether it is
        // valid UTF-8, and the text is thrown away. Stateless keeps each line's check on its own.
        if (!ascii(raw)) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
            (void)QString(decoder.decode(QByteArrayView(raw.data(), qsizetype(raw.size()))));
            if (decoder.hasError())
                refuse(text::notUtf8(m_path, number));
        }
        // The UTF-8 byte-order mark is dropped only until the header has been read.
        if (!m_headerRead && raw.substr(0, 3) == "\xEF\xBB\xBF")
            raw.remove_prefix(3);
        // Blank lines, before the header too, are skipped and never count as pings.
        if (trimmed(raw).empty())
            return;
        splitFields(raw, m_fields, m_unquoted);
        if (!m_headerRead)
            header(number);
        else
            ping(number);
    }

    void finish()
    {
        // A file with a header but no data line is refused as empty.
        if (!m_sawPing)
            refuse(text::emptyFile(m_path));
    }

private:
    static bool ascii(std::string_view s)
    {
        for (char c : s)
            if (static_cast<unsigned char>(c) >= 0x80)
                return false;
        return true;
    }

    void header(qint64)
    {
        m_headerRead = true;
        // -1 marks a column not found; when a name appears twice, the first column wins.
        m_columns.fill(-1);
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            const std::optional<Column> column = columnOf(text(trimmed(m_fields[i])), m_headerUnit);
            if (column && m_columns[*column] < 0)
                m_columns[*column] = int(i);
        }
        // The names shown in the refusal, indexed by Column.
        static const char* const shown[] = {"unit", "date-time", "latitude", "longitude"};
        for (int c = UnitColumn; c < OdometerColumn; ++c)
            if (m_columns[c] < 0)
                refuse(text::missingColumn(m_path, QString::fromLatin1(shown[c])));
    }

    std::string_view field(Column c) const
    {
        const int i = m_columns[c];
        // A missing column or a short line gives an empty field, which for the odometer means no
        // reading.
        return i >= 0 && std::size_t(i) < m_fields.size() ? trimmed(m_fields[std::size_t(i)]) : std::string_view();
    }

    void ping(qint64 number)
    {
        // The required columns were all found by header, so a line too short to hold any of them
        // is refused here rather than read as empty fields.
        for (int c = UnitColumn; c < OdometerColumn; ++c)
            if (std::size_t(m_columns[c]) >= m_fields.size())
                refuse(text::fieldsMissing(m_path, number));
        // Set before filtering, so a file whose pings all fall outside the unit or time window is
        // not called empty.
        m_sawPing = true;
        const std::string_view unit = field(UnitColumn);
        // The unit is looked up again only when it differs from the previous line's; m_unitBytes
        // is a copy because the line's view dies with the read buffer.
        if (!m_track || unit != m_unitBytes) {
            m_unitBytes.assign(unit);
            const QString code = text(unit);
            // With a unit asked for, other units are skipped yet still checked line by line; the
            // fleet list is consulted only for units that will be kept, while m_tracks.unit is
            // called for skipped ones too, since the odometer unit of the current track is needed.
            m_skipUnit = !m_options.unit.isEmpty() && code != m_options.unit;
            if (!m_skipUnit && m_options.fleet && !m_options.fleet->contains(code))
                refuse(text::unknownUnit(m_path, number, code));
            m_track = &m_tracks.unit(code, odometerUnitOf(code, m_options, m_headerUnit));
        }
        Ping p;
        p.line = int(number);
        const std::string_view lat = field(LatColumn);
        if (!parseDouble(lat, p.lat) || p.lat < -90 || p.lat > 90)
            refuse(text::badLatitude(m_path, number, text(lat)));
        const std::string_view lon = field(LonColumn);
        if (!parseDouble(lon, p.lon) || p.lon < -180 || p.lon > 180)
            refuse(text::badLongitude(m_path, number, text(lon)));
        const std::string_view time = field(TimeColumn);
        const std::optional<qint64> msecs = parseIsoTime(QByteArrayView(time.data(), qsizetype(time.size())));
        if (!msecs)
            refuse(text::badTime(m_path, number, text(time)));
        p.msecs = *msecs;
        const std::string_view odometer = field(OdometerColumn);
        // A reading is parsed only when the track has an odometer unit; otherwise that column's
        // text is ignored unchecked.
        if (!odometer.empty() && m_track->odometerUnit != OdometerUnit::None) {
            double reading = 0;
            if (!parseDouble(odometer, reading) || reading < 0 || reading > 1e9)
                refuse(text::badOdometer(m_path, number, text(odometer)));
            // The reading is rounded to thousandths before scaling: 12.3456 gives llround(12345.6)
            // = 12346 thousandths, times the unit's micrometres per thousandth.
            p.odometer = qint64(std::llround(reading * 1000)) * micrometresPerThousandth(m_track->odometerUnit);
        }
        // The time window is half-open: fromMsecs included, toMsecs excluded.
        if (m_skipUnit || p.msecs < m_options.fromMsecs || p.msecs >= m_options.toMsecs)
            return;
        m_tracks.add(*m_track, p);
    }

    const QString& m_path;
    const ReadOptions& m_options;
    Tracks& m_tracks;
    bool m_headerRead = false;
    bool m_sawPing = false;
    std::array<int, ColumnCount> m_columns{};
    std::optional<OdometerUnit> m_headerUnit;
    std::vector<std::string_view> m_fields;
    std::vector<std::string> m_unquoted;
    std::string m_unitBytes;
    UnitTrack* m_track = nullptr;
    bool m_skipUnit = false;
};

} // namespace

void readCsvTrack(const QString& path, const ReadOptions& options, Tracks& tracks)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(text::cannotOpen(path, file.errorString()));
    const qint64 total = file.size();
    tracks.beginFile(path);
    CsvReader reader(path, options, tracks);
    std::string buffer;
    std::string chunk(1 << 20, '\0');
    qint64 done = 0;
    qint64 number = 0;
    while (true) {
        const qint64 got = file.read(chunk.data(), qint64(chunk.size()));
        // A failed read is refused with the same text as a failed open.
        if (got < 0)
            refuse(text::cannotOpen(path, file.errorString()));
        if (got == 0)
            break;
        done += got;
        buffer.append(chunk.data(), std::size_t(got));
        std::size_t start = 0;
        // Line numbers start at 1 and count every line, blank ones too, so refusals point at the
        // file's own lines.
        for (std::size_t end; (end = buffer.find('\n', start)) != std::string::npos; start = end + 1)
            reader.line(std::string_view(buffer).substr(start, end - start), ++number);
        // Finished lines are erased; the reader keeps its own copy of the unit it compares between
        // lines.
        buffer.erase(0, start);
        if (options.progress)
            options.progress(done, total);
    }
    // A last line without a newline is still read.
    if (!buffer.empty())
        reader.line(buffer, ++number);
    reader.finish();
}

} // namespace gps
