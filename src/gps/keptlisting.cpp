/*
 * Lays out the kept records of brought-in track files for display: eight column headings, the
 * eight matching cells of one record, and a plain-text listing that joins both with the same
 * two-space gap. Times are shown in local time in a fixed year-month-day hour:minute pattern,
 * through the locale of the chosen language.
 */
#include "gps/keptlisting.h"

#include "gps/texts.h"
#include "store/languagelocale.h"

#include <QLocale>

namespace gps {

namespace {

const QString kColumnGap = QStringLiteral("  ");

} // namespace

QList<store::Bilingual> keptTrackHeadings()
{
    // This order must match the cells built in keptTrackCells().
    return {text::kKeptCompany, text::kKeptFile,  text::kUnit,   text::kKeptFrom,
            text::kKeptTo,      text::kKeptSheet, text::kKeptOn, text::kKeptChecksum};
}

QStringList keptTrackCells(const KeptTrack& track, bool english)
{
    // Local times, as the journal shows its postings.
    const QLocale locale = store::languageLocale(english);
    const QString when = QStringLiteral("yyyy-MM-dd HH:mm");
    // firstMsecs and lastMsecs are milliseconds since the epoch, turned into local date-times;
    // keptAt is turned to local time as well, so all three times read alike.
    return {track.company,
            track.file,
            track.unit,
            locale.toString(QDateTime::fromMSecsSinceEpoch(track.firstMsecs), when),
            locale.toString(QDateTime::fromMSecsSinceEpoch(track.lastMsecs), when),
            QString::number(track.sheet),
            locale.toString(track.keptAt.toLocalTime(), when),
            track.checksum};
}

QStringList keptTrackLines(const std::vector<KeptTrack>& tracks, bool english)
{
    // No records give no lines at all, not even the heading.
    if (tracks.empty())
        return {};
    QStringList lines{
        text::listingHeading(text::kKeptTracks, store::joined(keptTrackHeadings(), kColumnGap)).in(english)};
    for (const KeptTrack& track : tracks)
        lines << keptTrackCells(track, english).join(kColumnGap);
    return lines;
}

} // namespace gps
