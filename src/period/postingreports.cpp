/*
 * Reprints the lines kept in ltfuhi. postedLinesReport reuses the trip-sheet list's layout with a
 * command reading one posting's lines. postedLinesOfPeriods gives every column of the lines of a
 * company's standing postings over a period range, and postedLinesTitle builds a reprint's title.
 */
#include "period/postingreports.h"

#include "period/texts.h"
#include "store/schema.h"
#include "tripsheets/enveloppereport.h"

namespace period {

using namespace store::report;
using store::ColumnType;

namespace {

Definition build()
{
    // A copy of the trip-sheet list's definition: only its command, layout name, caption and
    // English label texts change.
    Definition report = tripsheets::enveloppeReport();
    report.command = {QStringLiteral("ComEnveloppePostee"),
                      QStringLiteral("SELECT ennume, encoeq, enchau, endate, enperi FROM ltfuhi WHERE hijour = ? "
                                     "ORDER BY ennume, hirkey"),
                      {{QStringLiteral("Registre"), ColumnType::Integer}},
                      std::nullopt};
    report.layout.name = QStringLiteral("PostedLinesReport");
    report.layout.caption = text::kPostedLinesCaption;
    // The layout names the command whose rows it prints, so it must follow the new command's name.
    report.layout.command = report.command.name;
    // The list prints its words in French only; this report of the program's own speaks both languages.
    for (Section& part : report.layout.sections)
        for (Control& c : part.controls)
            for (const store::Bilingual& words : text::kTripSheetListWords)
                if (c.kind == Control::Kind::Label && c.text == words.french)
                    c.english = words.english;
    return report;
}

} // namespace

const Definition& postedLinesReport()
{
    // Built once, on the first call, and shared by every later caller.
    static const Definition report = build();
    return report;
}

Result postedLinesOfPeriods(store::Connection& connection, const QString& company, int first, int last)
{
    const QStringList columns = store::findTable(QStringLiteral("ltfuen"))->columnNames();
    // Undone postings (joannu set) are left out; rows come by period, posting, trip sheet number,
    // then the line's row key.
    const Command command{
        QStringLiteral("ComEnveloppesPostees"),
        QStringLiteral("SELECT j.%1 AS jonume, j.jodate, h.%2 FROM ltfuhi h JOIN ltjour j ON j.%1 = h.hijour "
                       "WHERE j.jocomp = ? AND j.joperi BETWEEN ? AND ? AND j.joannu IS NULL "
                       "ORDER BY j.joperi, j.%1, h.ennume, h.hirkey")
            .arg(store::kRowKey, columns.join(QStringLiteral(", h."))),
        {{QStringLiteral("Compagnie"), ColumnType::Text},
         {QStringLiteral("PeriodeDebut"), ColumnType::Integer},
         {QStringLiteral("PeriodeFin"), ColumnType::Integer}},
        std::nullopt};
    return run(connection, command, {company, first, last});
}

store::Bilingual postedLinesTitle(const JournalEntry& entry)
{
    const store::Bilingual title = text::postedLines(entry.id, entry.company, entry.period, entry.firstUnit,
                                                     entry.lastUnit);
    // A standing posting's title is returned as is; an undone one gets the undone text, to the
    // minute, joined by a space in each language.
    if (!entry.reversedAt)
        return title;
    const store::Bilingual undone =
        text::undoneOn(entry.reversedAt->toString(QStringLiteral("yyyy-MM-dd HH:mm")), entry.reversedBy);
    return {title.french + QStringLiteral(" ") + undone.french, title.english + QStringLiteral(" ") + undone.english};
}

} // namespace period
