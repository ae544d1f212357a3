/*
 * Builds the register's two report definitions, each a SQL command bound to one work session plus
 * a layout of bands and controls. The distribution report reads the sums in ltfudi, joined to
 * ltetat for names. The lines report reads ltfuen through the session's ltfute rows and groups
 * them per trip sheet and unit. Each definition is built on first use and kept in a function-local
 * static, and registreReports hands out copies of both.
 */
#include "period/registrereports.h"

#include "period/texts.h"
#include "store/schema.h"

namespace period {

using namespace store::report;
using store::ColumnType;

namespace {

// The one parameter both commands bind, matching the single placeholder in each WHERE clause: the
// work session, as an integer.
const std::vector<Parameter> kSession = {{QStringLiteral("Session"), ColumnType::Integer}};

// Rows sort by month, jurisdiction, then unit, the same order requestRegister filled ltfudi in.
// The Miles column is not stored: it is computed in the query as kilometres divided by 1.609.
Definition distribution()
{
    // Every distribution row the posting will add up, a jurisdiction missing
    // from ltetat included (without a name). The miles are printed as a whole
    // number by the field, the same on every engine.
    Command command{QStringLiteral("ComEnvRegistre1"),
                    QStringLiteral("SELECT d.dicoeq, d.diprov, e.etnome, d.diliga, d.didist, d.didist / 1.609 AS "
                                   "distmi, d.difuel FROM ltfudi d LEFT JOIN ltetat e ON e.etcode = d.diprov "
                                   "WHERE d.%1 = ? ORDER BY d.dimois, d.diprov, d.dicoeq")
                        .arg(store::kWorkSession),
                    kSession, std::nullopt};
    // Each rule pairs with the heading at the same left and width (0/435, 576/2520, … 6480/1005),
    // so every heading gets a box of height 528. A column that moves must move in both lists.
    std::vector<Control> rules;
    for (const auto& [left, width] :
         {std::pair{0, 435}, {576, 2520}, {3168, 864}, {4032, 1140}, {5328, 1020}, {6480, 1005}})
        rules.push_back(rule(left, width, 528));
    // The jurisdiction's name is given room for the longest one stored
    // ("ILE-DU-PRINCE-EDOUARD"); the columns after it move right.
    std::vector<Control> headings = {heading(text::kDistanceIn, 4032, 2160),
                                     heading(text::kStateShort, 0, 435).at(288),
                                     heading(text::kProvinceOrState, 576, 2520).at(288),
                                     heading(text::kUnitAbbreviated, 3168, 864).at(288),
                                     heading(text::kKilometres, 4032, 1140).at(288),
                                     heading(QStringLiteral("Miles"), 5328, 1020).at(288),
                                     heading(text::kFuel, 6480, 1005).at(288)};
    // The rules are appended after the seven headings, so the page header draws them on top of the
    // heading texts.
    headings.insert(headings.end(), rules.begin(), rules.end());
    // The detail band prints one ltfudi row per line. diliga, the 'L' or 'G' chosen from ltetat's
    // country in requestRegister, sits at 7488, past the last rule and heading.
    Layout layout =
        layoutOf("RegistreEnv1Report", text::kRegister1Caption, command.name, 9063,
                 {section(Band::ReportHeader,
                          {title(text::kRegister1Title, 1872, 3165, 15.75), heading(text::kPeriodLabel, 0, 720).at(576),
                           label(QStringLiteral("%i"), 720).at(576), printDate(5328).at(576)}),
                  section(Band::PageHeader, headings),
                  section(Band::Detail,
                          {field(QStringLiteral("diprov"), 0, 432), field(QStringLiteral("etnome"), 576, 2520),
                           field(QStringLiteral("dicoeq"), 3168, 864), field(QStringLiteral("didist"), 4032, 1008),
                           field(QStringLiteral("distmi"), 5328, 1005).formatted(NumberFormat::Whole),
                           field(QStringLiteral("difuel"), 6480, 1005), field(QStringLiteral("diliga"), 7488, 288)})});
    return {layout, command};
}

// The columns of the lines report, left and width, room for the widest value
// each takes (a 15-digit invoice number, an odometer to the tenth, a credit's
// sign); a rule spans each of them above and below every trip sheet.
enum class LineColumn { Unit, Supplier, State, Invoice, Date, Quantity, Price, Amount, Currency, Sheet, Period };
// Indexed by LineColumn's underlying value, so the eleven pairs must stay in the enum's order:
// Unit is {0, 744}, Period is {8640, 720}. A new column needs an enumerator and a pair at the same
// position.
const std::vector<std::pair<int, int>> kLineColumns = {{0, 744},    {768, 744},  {1536, 336}, {1872, 1440},
                                                       {3312, 912}, {4224, 912}, {5136, 864}, {6000, 1008},
                                                       {7488, 285}, {7920, 720}, {8640, 720}};

// Looks the column's place up in kLineColumns: LineColumn::Invoice, index 3, gives a heading at
// 1872, 1440 wide.
Control lineHeading(const store::Bilingual& words, LineColumn column)
{
    return heading(words, kLineColumns[size_t(column)].first, kLineColumns[size_t(column)].second);
}

// Looks the field's place up in kLineColumns the same way, so a field and its heading always share
// left and width.
Control lineField(const char* column, LineColumn place)
{
    return field(QString::fromLatin1(column), kLineColumns[size_t(place)].first, kLineColumns[size_t(place)].second);
}

// One rule of height 72 per column of kLineColumns, in a section of the given band. lines() puts
// one in the group header and one in the group footer, so every group is ruled above and below.
Section columnRules(Band band)
{
    std::vector<Control> rules;
    for (const auto& [left, width] : kLineColumns)
        rules.push_back(rule(left, width, 72));
    Section rulesSection = section(band, rules);
    // The band's height is set after section() builds it, to 144, twice the rules' height.
    rulesSection.height = 144;
    return rulesSection;
}

// The Grouping keys, ennume then encoeq, are the first two ORDER BY keys, so each group's rows
// arrive together. The rowkey as the last key makes the order total, so it is the same on every
// run.
Definition lines()
{
    // The lines the register read, through the session's work rows: the ones
    // the posting will post, whatever was added since. An empty supplier or
    // quantity sorts first on every engine.
    Command command{QStringLiteral("ComEnvRegistre2_Grouping"),
                    QStringLiteral("SELECT f.encoeq, f.enfour, f.enlieu, f.ennufa, f.enprov, f.endtfa, f.enquan, "
                                   "f.entaux, f.enmont, f.endevi, f.ennume, f.enmtco, f.enperi FROM ltfuen f JOIN "
                                   "ltfute t ON f.%1 = t.terkey WHERE t.%2 = ? "
                                   "ORDER BY f.ennume, f.encoeq, COALESCE(f.enfour, ''), COALESCE(f.enquan, 0), f.%1")
                        .arg(store::kRowKey, store::kWorkSession),
                    kSession, Grouping{{QStringLiteral("ennume"), QStringLiteral("encoeq")}, {}}};
    // The detail band fills all eleven columns. The two grouping keys, unit and sheet, are the
    // fields marked ofGroup. The State column has a field but no heading.
    Layout layout = layoutOf(
        "RegistreEnv2Report", text::kRegister2Caption, command.name, 9360,
        {section(Band::ReportHeader, {title(text::kRegister2Title, 2880, 3900, 15.75), printDate(7920).at(576)}),
         section(Band::PageHeader,
                 {lineHeading(text::kUnitAbbreviated, LineColumn::Unit),
                  lineHeading(text::kSupplierShort, LineColumn::Supplier),
                  lineHeading(text::kInvoiceShort, LineColumn::Invoice),
                  lineHeading({QStringLiteral("Date"), QStringLiteral("Date")}, LineColumn::Date),
                  lineHeading(text::kQuantityOrBase, LineColumn::Quantity), lineHeading(text::kRate, LineColumn::Price),
                  lineHeading(text::kAmount, LineColumn::Amount),
                  lineHeading({QStringLiteral("D"), QStringLiteral("D")}, LineColumn::Currency),
                  lineHeading(text::kSheetShort, LineColumn::Sheet),
                  lineHeading(text::kPeriodHeading, LineColumn::Period)}),
         columnRules(Band::GroupHeader),
         section(Band::Detail,
                 {lineField("encoeq", LineColumn::Unit).ofGroup(), lineField("enfour", LineColumn::Supplier),
                  lineField("enprov", LineColumn::State), lineField("ennufa", LineColumn::Invoice),
                  lineField("endtfa", LineColumn::Date), lineField("enquan", LineColumn::Quantity),
                  lineField("entaux", LineColumn::Price), lineField("enmont", LineColumn::Amount),
                  lineField("endevi", LineColumn::Currency), lineField("ennume", LineColumn::Sheet).ofGroup(),
                  lineField("enperi", LineColumn::Period)}),
         columnRules(Band::GroupFooter)});
    return {layout, command};
}

} // namespace

// A function-local static: the definition is built on the first call and the same object is
// returned afterwards. The language runs this initialisation once, even when several threads make
// the first call at the same time.
const Definition& registreEnv1Report()
{
    static const Definition report = distribution();
    return report;
}

const Definition& registreEnv2Report()
{
    static const Definition report = lines();
    return report;
}

// Returns copies of both definitions, distribution first, each built through its accessor's
// static.
std::vector<Definition> registreReports() { return {registreEnv1Report(), registreEnv2Report()}; }

} // namespace period
