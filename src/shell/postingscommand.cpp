/*
 * Builds the --postings command. Within runBatch it reads the journal entries and the kept GPS
 * tracks for the company argument, and refuses when both are empty. It then prints a heading and
 * one line per journal entry, followed by the lines for the kept tracks.
 */
#include "gps/keptlisting.h"
#include "period/postingjournal.h"
#include "shell/batchsupport.h"
#include "shell/postingcommands.h"
#include "store/languagelocale.h"

#include <QLocale>

namespace {

// Chains the entry's fields into the journal line, then appends the litres (two decimals) and
// kilometres (one decimal), and, for a reversed entry, the reversal's time and user. Times use the
// yyyy-MM-dd HH:mm pattern in the user's locale.
QString describe(const period::JournalEntry& e, const QLocale& locale, bool english)
{
    QString text =
        batchtext::journalEntry()
            .in(english)
            .arg(e.id)
            .arg(e.company)
            .arg(e.period)
            .arg(e.firstUnit, e.lastUnit, locale.toString(e.postedAt, QStringLiteral("yyyy-MM-dd HH:mm")), e.postedBy)
            .arg(e.lines)
            .arg(e.purchases);
    text += batchtext::journalQuantities().in(english).arg(locale.toString(e.litres, 'f', 2),
                                                           locale.toString(e.kilometres, 'f', 1));
    if (e.reversedAt)
        text += batchtext::journalUndone().in(english).arg(
            locale.toString(*e.reversedAt, QStringLiteral("yyyy-MM-dd HH:mm")), e.reversedBy);
    return text;
}

int listPostings(const ArgumentValues& values, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    const QString company = values.positional(0);
    return runBatch(environment, {}, [&](BatchContext& batch) {
        const std::vector<period::JournalEntry> entries = period::readJournal(batch.connection, company);
        const std::vector<gps::KeptTrack> tracks = gps::keptTracks(batch.connection, company);
        // Only when both are empty is the command refused; either one alone is enough to print.
        if (entries.empty() && tracks.empty()) {
            batch.err() << batchtext::journalEmpty(company).in(english) << '\n';
            return kRefused;
        }
        const QLocale locale = store::languageLocale(english);
        // The heading belongs to the journal, so tracks alone print without it.
        if (!entries.empty())
            batch.out() << batchtext::journalHeading().in(english) << '\n';
        for (const period::JournalEntry& entry : entries)
            batch.out() << describe(entry, locale, english) << '\n';
        for (const QString& line : gps::keptTrackLines(tracks, english))
            batch.out() << line << '\n';
        return 0;
    });
}

} // namespace

BatchCommand postingsCommand() { return {QStringLiteral("--postings"), {{companyArgument(true)}}, listPostings}; }
