/*
 * Reads one GPX track file into `tracks` for the single unit named in the options, since the file
 * itself names none. The XML is streamed token by token: each `trkpt` start gives a Ping its
 * latitude and longitude, a `time` element inside it gives its time, and the point's end element
 * parses that time and adds the ping when it falls inside the period window. A `trkseg` start
 * marks the next point as the start of a new track. Any bad value, unreadable XML or a file with
 * no point at all throws store::Refusal naming the file and, where known, the line.
 */
#include "gps/texts.h"
#include "gps/tracks.h"
#include "store/error.h"

#include <QFile>
#include <QXmlStreamReader>

namespace gps {

namespace {

[[noreturn]] void refuse(const store::Bilingual& why) { throw store::Refusal(why.french, why.english); }

// False when the attribute is missing or not a number, when it is NaN or infinite, or when it lies
// outside ±limit: lat="91" fails against 90, lon="-180" passes against 180.
bool coordinate(const QXmlStreamAttributes& attributes, QLatin1String name, double limit, double& value)
{
    bool ok = false;
    value = attributes.value(name).toDouble(&ok);
    return ok && std::isfinite(value) && value >= -limit && value <= limit;
}

} // namespace

void readGpxTrack(const QString& path, const ReadOptions& options, Tracks& tracks)
{
    // The unit is checked before the file is opened, so a missing or unknown unit is refused
    // without reading anything.
    if (options.unit.isEmpty())
        refuse(text::gpxUnitNeeded(path));
    if (options.fleet && !options.fleet->contains(options.unit))
        refuse(text::unknownUnit(path, 0, options.unit));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(text::cannotOpen(path, file.errorString()));
    const qint64 total = file.size();
    tracks.beginFile(path);
    // The unit's odometer unit is worked out from the unit and the options alone; a GPX file gives
    // no reading of its own, hence std::nullopt.
    UnitTrack& track = tracks.unit(options.unit, odometerUnitOf(options.unit, options, std::nullopt));
    QXmlStreamReader xml(&file);
    // GPX files name their elements without a prefix: resolving namespaces
    // would only cost time.
    xml.setNamespaceProcessing(false);
    // Set by any point, even one outside the period, so a file whose points all fall outside the
    // period is not refused as empty.
    bool sawPoint = false;
    bool newSegment = false;
    bool inPoint = false;
    Ping ping;
    // The line of the point's start tag, kept for the messages raised later at its end tag.
    qint64 pointLine = 0;
    QString timeText;
    qint64 count = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (name == QLatin1String("trkseg")) {
                newSegment = true;
            } else if (name == QLatin1String("trkpt")) {
                inPoint = true;
                pointLine = xml.lineNumber();
                ping = Ping();
                ping.line = int(pointLine);
                timeText.clear();
                const QXmlStreamAttributes attributes = xml.attributes();
                if (!coordinate(attributes, QLatin1String("lat"), 90, ping.lat))
                    refuse(text::badLatitude(path, pointLine, attributes.value(QLatin1String("lat")).toString()));
                if (!coordinate(attributes, QLatin1String("lon"), 180, ping.lon))
                    refuse(text::badLongitude(path, pointLine, attributes.value(QLatin1String("lon")).toString()));
            } else if (inPoint && name == QLatin1String("time")) {
                // Only a `time` inside a point counts, so the file's metadata time is never taken
                // as a ping's. readElementText() consumes up to the `time` end tag.
                timeText = xml.readElementText().trimmed();
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("trkpt")) {
            inPoint = false;
            sawPoint = true;
            // The time is copied into a 64-byte ASCII buffer for parseIsoTime(): text longer than
            // 64 characters gives nullopt and is refused, and any character beyond ASCII becomes
            // '?'.
            char bytes[64];
            const qsizetype n = std::min<qsizetype>(timeText.size(), qsizetype(sizeof bytes));
            for (qsizetype i = 0; i < n; ++i)
                bytes[i] = timeText[i].unicode() < 0x80 ? char(timeText[i].unicode()) : '?';
            const std::optional<qint64> msecs =
                n < timeText.size() ? std::nullopt : parseIsoTime(QByteArrayView(bytes, n));
            if (!msecs)
                refuse(text::badTime(path, pointLine, timeText));
            ping.msecs = *msecs;
            // A segment break only starts a new track when the unit already holds pings; the first
            // point kept never does.
            ping.newTrack = newSegment && !track.pings.empty();
            newSegment = false;
            // The window is half-open: a ping exactly at toMsecs belongs to the next period and is
            // skipped.
            if (ping.msecs >= options.fromMsecs && ping.msecs < options.toMsecs)
                tracks.add(track, ping);
            // Progress is reported once every 4096 points, whether kept or not, as the reader's
            // character offset against the file's size in bytes.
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
