/*
 * Sets a filed return beside the same return recomputed, and renders the comparison as a paginated
 * report or as CSV. compareReturns merges both line lists by etat into ComparedLine entries and
 * appends a total. comparisonRows expands each entry into three rows (filed, new, difference)
 * grouped by etat. comparisonDocument paginates those rows with the layout that comparisonReport
 * builds once. comparisonCsv writes the same entries one record each. The report takes each
 * difference between figures rounded as printed; the CSV takes it between exact figures.
 */
#include "period/returncomparison.h"

#include "period/iftareports.h"
#include "period/texts.h"
#include "store/csv.h"
#include "store/decimal.h"

#include <QStringList>

namespace period {

using namespace store::report;

namespace {

using store::Decimal;

// Sums are of the exact figures, as the return's totals are.
void add(std::optional<Decimal>& total, const std::optional<Decimal>& value)
{
    // An absent value leaves the total as it was, so a column that no line fills stays empty in
    // the total instead of reading 0. The first present value starts the total from zero.
    if (value)
        total = total.value_or(Decimal()) + *value;
}

// Tax lines count their distance and litres bought; a surtax line has none.
void setSide(ComparedLine& line, const IftaLine& from, bool filedSide)
{
    (filedSide ? line.filedKm : line.newKm) = from.kmparc;
    (filedSide ? line.filedTaxable : line.newTaxable) = from.fueltx;
    (filedSide ? line.filedBought : line.newBought) = from.fuelpa;
    (filedSide ? line.filedAmount : line.newAmount) = from.montto;
}

// A report cell holds a double: the figure turns into one only as it is printed.
QVariant figure(const std::optional<Decimal>& value) { return value ? QVariant(value->toDouble()) : QVariant(); }

// A figure as the return prints it: litres and kilometres whole, amounts to the cent.
std::optional<Decimal> asPrinted(const std::optional<Decimal>& value, int places)
{
    // Absence is kept, so that difference() can tell a missing figure from a zero.
    if (!value)
        return std::nullopt;
    // Halves move away from zero: 12.345 at 2 places gives 12.35, and −0.5 at 0 places gives −1.
    return value->rounded(places, store::Rounding::HalfAwayFromZero);
}

// The difference a reader finds by subtracting the two printed figures.
QVariant printedDifference(const std::optional<Decimal>& filed, const std::optional<Decimal>& recomputed, int places)
{
    // Both sides are rounded before subtracting. Filed 100.4 km and new 100.6 print as 100 and
    // 101, so the row shows 1 where the exact difference is 0.2.
    return figure(difference(asPrinted(filed, places), asPrinted(recomputed, places)));
}

// An absent figure writes an empty CSV cell, not 0.
QString csvFigure(const std::optional<Decimal>& value) { return value ? value->toShortestString() : QString(); }

// The command has no SQL text and no parameters: its rows come from comparisonRows. Grouping on
// etat puts each line's three rows under one group header.
Definition buildComparison()
{
    Command command{QStringLiteral("ComparaisonIfta"), QString(), {},
                    Grouping{{QStringLiteral("etat")}, {}}};
    struct Column {
        const store::Bilingual& heading;
        const char* field;
        int left;
        int width;
        NumberFormat format;
    };
    // Each column pairs a heading, the row field it prints, its place and a format: kilometres and
    // litres whole, the amount in the amount format.
    const Column columns[] = {
        {text::kKilometres, "km", 2016, 1296, NumberFormat::Whole},
        {text::kTaxableLitres, "taxable", 3456, 1440, NumberFormat::Whole},
        {text::kLitresBought, "bought", 5040, 1440, NumberFormat::Whole},
        {text::kAmount, "amount", 6624, 1872, NumberFormat::Amount},
    };
    // The left column names each row's side. Its heading spans 0–1872, and the kind field is
    // indented to 288 under the group header's etat.
    std::vector<Control> headings{label(text::kLine, 0, 1872).bolded()};
    std::vector<Control> detail{field(QStringLiteral("kind"), 288, 1728)};
    for (const Column& c : columns) {
        headings.push_back(label(c.heading, c.left, c.width).bolded().aligned(Qt::AlignRight));
        detail.push_back(
            field(QString::fromLatin1(c.field), c.left, c.width).formatted(c.format).aligned(Qt::AlignRight));
    }
    // A rule across the full 8496 width under the headings.
    headings.push_back(rule(0, 8496, 288));
    // An empty group footer, 96 high, which only spaces one line's rows from the next.
    Section spacer = section(Band::GroupFooter, {});
    spacer.height = 96;
    // A line's three rows read only under its name.
    Layout layout =
        layoutOf("ComparaisonIftaReport", text::kComparisonCaption, command.name, 9360,
                 {section(Band::ReportHeader, {label(text::kComparisonTitle, 1440, 5904).sized(15.75).bolded(),
                                               label(text::kBetweenPeriods, 1440, 1872).at(480),
                                               label(QStringLiteral("%i"), 3312, 2595).at(480), printDate(7776),
                                               label(QStringLiteral("%n"), 1440, 7920).at(720)}),
                  section(Band::PageHeader, headings),
                  section(Band::GroupHeader, {field(QStringLiteral("etat"), 0, 4320).bolded()}),
                  section(Band::Detail, detail), spacer});
    layout.keepGroupsTogether = true;
    return {layout, command};
}

} // namespace

// When only one side is present, the other counts as zero: filed absent and new 12 gives 12; filed
// 12 and new absent gives −12.
std::optional<Decimal> difference(const std::optional<Decimal>& filed, const std::optional<Decimal>& recomputed)
{
    if (!filed && !recomputed)
        return std::nullopt;
    return recomputed.value_or(Decimal()) - filed.value_or(Decimal());
}

// lineOf searches linearly by etat and appends a new entry when none matches. The reference it
// returns is only valid until the next append, so each one is used at once by setSide. The
// recomputed lines go first and so set the order. If etat repeats within one side, the later line
// overwrites the earlier.
std::vector<ComparedLine> compareReturns(const std::vector<IftaLine>& filed, const std::vector<IftaLine>& recomputed)
{
    std::vector<ComparedLine> lines;
    const auto lineOf = [&lines](const QString& etat) -> ComparedLine& {
        for (ComparedLine& line : lines)
            if (line.etat == etat)
                return line;
        ComparedLine line;
        line.etat = etat;
        lines.push_back(line);
        return lines.back();
    };
    for (const IftaLine& line : recomputed)
        setSide(lineOf(line.etat), line, false);
    for (const IftaLine& line : filed)
        setSide(lineOf(line.etat), line, true);
    // The total is summed over the entries before it is appended, so it never counts itself.
    ComparedLine total;
    total.etat = QStringLiteral("Total");
    for (const ComparedLine& line : lines) {
        add(total.filedKm, line.filedKm);
        add(total.newKm, line.newKm);
        // As on the return: a surtax line taxes litres a tax line already counts.
        if (line.filedKm)
            add(total.filedTaxable, line.filedTaxable);
        if (line.newKm)
            add(total.newTaxable, line.newTaxable);
        add(total.filedBought, line.filedBought);
        add(total.newBought, line.newBought);
        add(total.filedAmount, line.filedAmount);
        add(total.newAmount, line.newAmount);
    }
    lines.push_back(total);
    return lines;
}

const Definition& comparisonReport()
{
    static const Definition report = buildComparison();
    return report;
}

// The column names must match the fields buildComparison prints: etat, kind, km, taxable, bought,
// amount. The difference row rounds kilometres and litres to 0 places and amounts to 2.
Result comparisonRows(const std::vector<ComparedLine>& lines, bool english)
{
    Rows rows;
    rows.columns = {QStringLiteral("etat"),    QStringLiteral("kind"),   QStringLiteral("km"),
                    QStringLiteral("taxable"), QStringLiteral("bought"), QStringLiteral("amount")};
    for (const ComparedLine& l : lines) {
        rows.rows.push_back({l.etat, text::kFiled.in(english), figure(l.filedKm), figure(l.filedTaxable),
                             figure(l.filedBought), figure(l.filedAmount)});
        rows.rows.push_back({l.etat, text::kNew.in(english), figure(l.newKm), figure(l.newTaxable), figure(l.newBought),
                             figure(l.newAmount)});
        rows.rows.push_back({l.etat, text::kDifference.in(english), printedDifference(l.filedKm, l.newKm, 0),
                             printedDifference(l.filedTaxable, l.newTaxable, 0),
                             printedDifference(l.filedBought, l.newBought, 0),
                             printedDifference(l.filedAmount, l.newAmount, 2)});
    }
    // Grouping uses the report's own command name and grouping, so the rows fit the layout's group
    // bands.
    const Command& command = comparisonReport().command;
    return group(command.name, rows, command.grouping);
}

QString comparisonNote(const FiledReturn& filed, bool english)
{
    // The note is built from the filed return's text in both languages, and the flag then picks
    // one.
    return text::comparedWith({filedText(filed, false), filedText(filed, true)}).in(english);
}

Document comparisonDocument(const FiledReturn& filed, const std::vector<ComparedLine>& lines, PrintContext context,
                            bool english)
{
    // context is a copy, so setting its title and note here leaves the caller's unchanged.
    context.title = titreFuelTaxes(filed.request, english);
    context.note = comparisonNote(filed, english);
    return paginate(comparisonReport().layout, comparisonRows(lines, english), context);
}

QByteArray comparisonCsv(const std::vector<ComparedLine>& lines)
{
    // Thirteen header names, matched one for one and in order by each record's thirteen fields.
    QStringList out{QStringLiteral("etat,kmparc_filed,kmparc_new,kmparc_diff,fueltx_filed,fueltx_new,fueltx_diff,"
                                   "fuelpa_filed,fuelpa_new,fuelpa_diff,montto_filed,montto_new,montto_diff")};
    for (const ComparedLine& l : lines)
        out << store::csv::writeRecord(
            {l.etat, csvFigure(l.filedKm), csvFigure(l.newKm), csvFigure(difference(l.filedKm, l.newKm)),
             csvFigure(l.filedTaxable), csvFigure(l.newTaxable), csvFigure(difference(l.filedTaxable, l.newTaxable)),
             csvFigure(l.filedBought), csvFigure(l.newBought), csvFigure(difference(l.filedBought, l.newBought)),
             csvFigure(l.filedAmount), csvFigure(l.newAmount), csvFigure(difference(l.filedAmount, l.newAmount))});
    // Records are joined with '\n', a final newline is added, and the result is encoded as UTF-8.
    return (out.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

} // namespace period
