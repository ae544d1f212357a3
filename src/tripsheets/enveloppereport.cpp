/*
 * Builds, once, the report definition of the trip-sheet list. Its command selects header columns
 * of ltfuen rows whose equipment code and driver number fall between two bounds each, ordered by
 * trip-sheet number. Its layout has three bands: a report header with the title and the print
 * date, a page header of five column headings over a rule, and a detail band whose five fields sit
 * at the headings' horizontal offsets.
 */
#include "tripsheets/enveloppereport.h"

#include "tripsheets/texts.h"

namespace tripsheets {

using namespace store::report;
using store::ColumnType;

namespace {

// Takes the section by value and returns it with its height set, so each band can be sized inline
// in the layout list.
Section sized(Section section, int height)
{
    section.height = height;
    return section;
}

Definition build()
{
    // The four parameters are bound in placeholder order: the lower then upper equipment code,
    // then the lower then upper driver number.
    Command command{QStringLiteral("ComEnveloppe"),
                    QStringLiteral("SELECT ennume, encoeq, enchau, endate, enperi FROM ltfuen WHERE (encoeq BETWEEN ? "
                                   "AND ?) AND (enchau BETWEEN ? AND ?) ORDER BY ennume"),
                    {{QStringLiteral("DebutCamion"), ColumnType::Text},
                     {QStringLiteral("FinCamion"), ColumnType::Text},
                     {QStringLiteral("DebutChaufeur"), ColumnType::Integer},
                     {QStringLiteral("FinChaufeur"), ColumnType::Integer}},
                    std::nullopt};
    Control heading1 = title(kSheetListTitle, 1584, 3885, 15.75).at(288);
    heading1.height = 435;
    Layout layout = layoutOf(
        "EnveloppeReport", kSheetListCaption, command.name, 9063,
        {sized(section(Band::ReportHeader, {heading1, printDate(5616).at(288)}), 1110),
         sized(section(Band::PageHeader, {heading(kListSheetNumber, 0, 1290), heading(kListUnit, 1440, 1290),
                                          heading(kListDriver, 2880, 1290), heading(kListSheetDate, 4320, 1290),
                                          heading(kListPeriod, 5760, 1290), rule(0, 7056, 288)}),
               426),
         sized(
             section(Band::Detail, {field(QStringLiteral("ennume"), 0), field(QStringLiteral("encoeq"), 1440),
                                    field(QStringLiteral("enchau"), 2880), field(QStringLiteral("endate"), 4320, 1296),
                                    field(QStringLiteral("enperi"), 5616)}),
             240)});
    return {layout, command};
}

} // namespace

const Definition& enveloppeReport()
{
    // The function-local static is built on the first call, and every later call returns that same
    // object.
    static const Definition report = build();
    return report;
}

} // namespace tripsheets
