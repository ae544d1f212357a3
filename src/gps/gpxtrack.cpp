#include "gps/texts.h"
#include "gps/tracks.h"
#include "store/error.h"

#include <QFile>
#include <QXmlStreamReader>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace gps {

namespace {

[[noreturn]] void refuse(const store::Bilingual& why) { throw store::Refusal(why.french, why.english); }

// A GPX file is a million small elements: the reader's own texts are looked
// at where they lie, without a QString made of each, and their characters
// copied as bytes only where a number or a time is read. A character beyond
// ASCII becomes '?', which neither reads.
class Ascii {
public:
    void clear() { m_size = 0; }
    void append(QStringView text)
    {
        for (const QChar c : text) {
            if (m_size == sizeof m_bytes) {
                m_long = true;
                return;
            }
            m_bytes[m_size++] = c.unicode() < 0x80 ? char(c.unicode()) : '?';
        }
    }
    std::string_view trimmed() const
    {
        std::string_view s(m_bytes, m_size);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
            s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
            s.remove_suffix(1);
        return s;
    }
    bool tooLong() const { return m_long; }

private:
    char m_bytes[64];
    std::size_t m_size = 0;
    bool m_long = false;
};

bool coordinate(QStringView text, double limit, double& value)
{
    Ascii bytes;
    bytes.append(text);
    const std::string_view s = bytes.trimmed();
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return !bytes.tooLong() && !s.empty() && ec == std::errc() && end == s.data() + s.size() && std::isfinite(value) &&
           value >= -limit && value <= limit;
}

} // namespace

void readGpxTrack(const QString& path, const ReadOptions& options, Tracks& tracks)
{
    if (options.unit.isEmpty())
        refuse(text::gpxUnitNeeded(path));
    if (options.fleet && !options.fleet->contains(options.unit))
        refuse(text::unknownUnit(path, 0, options.unit));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(text::cannotOpen(path, file.errorString()));
    const qint64 total = file.size();
    tracks.beginFile(path);
    UnitTrack& track = tracks.unit(options.unit, odometerUnitOf(options.unit, options, std::nullopt));
    QXmlStreamReader xml(&file);
    // GPX files name their elements without a prefix: resolving namespaces
    // would only cost time.
    xml.setNamespaceProcessing(false);
    bool sawPoint = false;
    bool newSegment = false;
    bool inPoint = false;
    Ping ping;
    qint64 pointLine = 0;
    Ascii time;
    QString timeText; // as the file has it, for a refusal
    qint64 count = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (name == u"trkseg") {
                newSegment = true;
            } else if (name == u"trkpt") {
                inPoint = true;
                pointLine = xml.lineNumber();
                ping = Ping();
                ping.line = int(pointLine);
                time.clear();
                timeText.clear();
                const QXmlStreamAttributes attributes = xml.attributes();
                const QStringView lat = attributes.value(QLatin1String("lat"));
                if (!coordinate(lat, 90, ping.lat))
                    refuse(text::badLatitude(path, pointLine, lat.toString()));
                const QStringView lon = attributes.value(QLatin1String("lon"));
                if (!coordinate(lon, 180, ping.lon))
                    refuse(text::badLongitude(path, pointLine, lon.toString()));
            } else if (inPoint && name == u"time") {
                // The element's text, as readElementText() would give it.
                while (xml.readNext() != QXmlStreamReader::EndElement && !xml.hasError()) {
                    if (xml.isCharacters() || xml.isEntityReference()) {
                        time.append(xml.text());
                        timeText += xml.text();
                    } else if (xml.isStartElement()) {
                        xml.raiseError(QStringLiteral("Expected character data."));
                    }
                }
            }
        } else if (token == QXmlStreamReader::EndElement && inPoint && xml.name() == u"trkpt") {
            inPoint = false;
            sawPoint = true;
            const std::string_view bytes = time.trimmed();
            const std::optional<qint64> msecs =
                time.tooLong() ? std::nullopt : parseIsoTime(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
            if (!msecs)
                refuse(text::badTime(path, pointLine, timeText.trimmed()));
            ping.msecs = *msecs;
            ping.newTrack = newSegment && track.hasPings();
            newSegment = false;
            if (ping.msecs >= options.fromMsecs && ping.msecs < options.toMsecs)
                tracks.add(track, ping);
            if (options.progress && ++count % 4096 == 0)
                options.progress(xml.characterOffset(), total);
        }
    }
    if (xml.hasError()) {
        // Bytes that are not UTF-8 and NUL bytes stop the reader as faults of the XML.
        refuse(text::badXml(path, xml.lineNumber(), xml.errorString()));
    }
    if (!sawPoint)
        refuse(text::emptyFile(path));
}

} // namespace gps
