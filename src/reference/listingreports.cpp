/*
 * Builds the definitions of the reference tables' listings. Each pairs a named SQL command and its
 * parameters with a layout of bands holding headings, fields, titles and rules. Controls are
 * placed by a left position and, where given, a width, and .at sets an offset for a line below the
 * first. Each parameter list names its values in the order of the ? marks they answer. A layout
 * refers to its command through command.name, and to detail values through the column names its
 * SELECT returns. listingReports builds all of them once and hands them back by reference.
 */
#include "reference/listingreports.h"

#include "reference/texts.h"

namespace reference {

using namespace store::report;
using store::ColumnType;

namespace {

// Two text bounds, first and last code, in the order of the BETWEEN ? AND ? used by the states and
// equipment commands.
const std::vector<Parameter> kCodeRange = {{QStringLiteral("DebutCode"), ColumnType::Text},
                                           {QStringLiteral("FinCode"), ColumnType::Text}};
// Company and active flag as text, then the driver number range as integers. This is the order of
// chcomp=?, chacti=? and BETWEEN ? AND ? in both driver commands; reordering it would bind the
// company to a number bound.
const std::vector<Parameter> kDriverSelection = {{QStringLiteral("Compagnie"), ColumnType::Text},
                                                 {QStringLiteral("Actif"), ColumnType::Text},
                                                 {QStringLiteral("DebutCode"), ColumnType::Integer},
                                                 {QStringLiteral("FinCode"), ColumnType::Integer}};
// Code bounds, then category bounds: the supplier commands test frcode before frspec, so the pairs
// must stay in this order.
const std::vector<Parameter> kSupplierRanges = {{QStringLiteral("DebutCode"), ColumnType::Text},
                                                {QStringLiteral("FinCode"), ColumnType::Text},
                                                {QStringLiteral("DebutCat"), ColumnType::Text},
                                                {QStringLiteral("FinCat"), ColumnType::Text}};

// States listing: each state whose code lies in the range, sorted by code, with its country and
// the ettxfc and ettxfa rates under the tax and surtax headings.
Definition etats()
{
    Command command{QStringLiteral("ComEtat"),
                    QStringLiteral("SELECT etcode, etnome, etpays, ettxfc, ettxfa FROM ltetat  where (etcode  between  "
                                   "? and ?) order by etcode"),
                    kCodeRange, std::nullopt};
    // Each heading has the same left position as the detail field under it (720, 2304, 4896, 5472,
    // 6912). A column moved in one band must be moved in the other.
    Layout layout = layoutOf(
        "EtatReport", text::kStatesCaption, command.name, 9063,
        {section(Band::ReportHeader, {title(text::kStatesTitle, 2016, 4605, 15.75), printDate(7200)}),
         section(Band::PageHeader, {heading(text::kStateCode, 720, 1440), heading(text::kStateName, 2304),
                                    heading(text::kCountry, 4896, 570), heading(text::kTaxRateHeading, 5472, 855),
                                    heading(text::kSurtaxRateHeading, 6912), rule(720, 7776, 288)}),
         section(Band::Detail, {field(QStringLiteral("etcode"), 720, 855), field(QStringLiteral("etnome"), 2304, 2448),
                                field(QStringLiteral("etpays"), 4896, 435), field(QStringLiteral("ettxfc"), 5472, 855),
                                field(QStringLiteral("ettxfa"), 6912)})});
    return {layout, command};
}

Definition equipementsSommaire()
{
    // Summary of the equipment in the code range: driver, category, empty weight, licence and
    // active flag, one line per unit.
    Command command{QStringLiteral("ComEquipt_S"),
                    QStringLiteral("SELECT eqcode, eqchau, eqcate, eqptav, eqlice, eqacti FROM equipt WHERE (eqcode "
                                   "BETWEEN ? AND ?) ORDER BY eqcode"),
                    kCodeRange, std::nullopt};
    // Here the print date is lowered with .at(576) below the title. The states listing gives its
    // print date no offset.
    Layout layout = layoutOf(
        "EquiptReport_S", text::kUnitsSummaryCaption, command.name, 9063,
        {section(Band::ReportHeader, {title(text::kUnitsSummaryTitle, 1008, 6765, 18), printDate(7200).at(576)}),
         section(Band::PageHeader, {heading(text::kUnitCodeShort, 0, 1296), heading(text::kDriverMisspelt, 1440, 1290),
                                    heading(text::kCategoryUnaccented, 2880, 1290),
                                    heading(text::kEmptyWeight, 4320, 1290), heading(text::kLicenceNumber, 5760, 1290),
                                    heading(text::kActiveInactive, 7200, 1290), rule(0, 8496, 288)}),
         section(Band::Detail, {field(QStringLiteral("eqcode"), 0), field(QStringLiteral("eqchau"), 1440),
                                field(QStringLiteral("eqcate"), 2880), field(QStringLiteral("eqptav"), 4320),
                                field(QStringLiteral("eqlice"), 5760), field(QStringLiteral("eqacti"), 7200)})});
    return {layout, command};
}

Definition equipementsDetail()
{
    // The newline before WHERE is whitespace to the SQL parser, so the text reads as one
    // statement.
    Command command{QStringLiteral("ComEquipt_D"),
                    QStringLiteral("SELECT eqcode, eqchno, eqcaas, eqcomp, eqptav, eqlice, eqseri, eqmode, eqkmto, "
                                   "eqassu, eqgrou, eqptec, eqmarq, eqanne, eqodom FROM equipt\nWHERE (eqcode BETWEEN "
                                   "? AND ?) ORDER BY eqcode"),
                    kCodeRange, std::nullopt};
    // Six columns on three lines, each as wide as its longest heading or value
    // (a serial number of 20 characters, a make, a model or an insurance of 15,
    // a licence plate of 10).
    const int left[] = {0, 1944, 3672, 4680, 5616, 7344};
    // Each left is the previous left plus its width: 0+1944=1944, 1944+1728=3672, 3672+1008=4680,
    // 4680+936=5616, 5616+1728=7344. The columns touch without overlapping, and the last ends at
    // 7344+1296=8640, the figure given to the closing rule.
    const int width[] = {1944, 1728, 1008, 936, 1728, 1296};
    std::vector<Control> headings, fields;
    // Column names by line and position. A nullptr ends a line early, so the third line prints
    // three columns. Positions must match text::kUnitDetailHeadings entry for entry, because the
    // heading and the field are taken with the same indices.
    const char* columns[][6] = {{"eqcode", "eqchno", "eqcaas", "eqcomp", "eqptav", "eqlice"},
                                {"eqseri", "eqmode", "eqkmto", "eqodom", "eqassu", "eqgrou"},
                                {"eqptec", "eqmarq", "eqanne", nullptr, nullptr, nullptr}};
    // The inner test stops at the first nullptr, so a null may only end a line and never sit
    // between names.
    for (int line = 0; line < 3; ++line)
        for (int c = 0; c < 6 && columns[line][c]; ++c) {
            // A heading and its field get the same left, width and offset of 288 per line. Each
            // heading therefore sits straight above its value.
            headings.push_back(heading(text::kUnitDetailHeadings[line][c], left[c], width[c]).at(288 * line));
            fields.push_back(field(QString::fromLatin1(columns[line][c]), left[c], width[c]).at(288 * line));
        }
    // The rule goes into the detail band, so one is drawn with every unit rather than once under
    // the headings.
    fields.push_back(rule(0, 8640, 1008));
    // This detailed listing has no print date; its report header holds only the title.
    Layout layout = layoutOf("EquiptReport_D", text::kUnitsDetailCaption, command.name, 9063,
                             {section(Band::ReportHeader, {title(text::kUnitsDetailTitle, 864, 6765, 18)}),
                              section(Band::PageHeader, headings), section(Band::Detail, fields)});
    return {layout, command};
}

// Summary of one company's drivers with a given active flag, within a number range. Each driver
// takes two lines: the second puts chdtdb under the mobile column and chadvi under the payee
// column.
Definition chauffeursSommaire()
{
    // The command has no ORDER BY, so drivers come in whatever order the database returns them.
    Command command{QStringLiteral("ComChauffeur_S"),
                    QStringLiteral("SELECT chnume, chnomc, chtemo, chtedo, chbene, chdtdb, chadvi FROM ltchau WHERE "
                                   "chcomp=? AND chacti=? AND (chnume BETWEEN ? AND ?)"),
                    kDriverSelection, std::nullopt};
    // This listing prints its page number, credit line and logo once, after
    // the last driver.
    Layout layout = layoutOf(
        "ChauffeurReport_S", text::kDriversSummaryCaption, command.name, 9075,
        {section(Band::ReportHeader,
                 {title(text::kDriversSummaryTitle, 432, 6765, 18).at(288), printDate(7632).at(288)}),
         section(Band::PageHeader,
                 {heading(text::kNumberShort, 0, 576).at(144), heading(text::kName, 720).at(144),
                  heading(QStringLiteral("Mobile"), 2304, 1290).at(144), heading(text::kHomePhone, 3888, 1290).at(144),
                  heading(text::kPayeeAndCity, 5472, 2304).at(144)}),
         section(Band::Detail,
                 {field(QStringLiteral("chnume"), 0, 576), field(QStringLiteral("chnomc"), 720),
                  field(QStringLiteral("chtemo"), 2304), field(QStringLiteral("chtedo"), 3888),
                  field(QStringLiteral("chbene"), 5472, 3600), field(QStringLiteral("chdtdb"), 2304).at(288),
                  field(QStringLiteral("chadvi"), 5472, 3600).at(288)}),
         commonFooterAs(Band::ReportFooter, 9075)},
        false);
    return {layout, command};
}

Definition chauffeursDetail()
{
    // Same selection and parameter order as the summary, with the association and three address
    // columns added.
    Command command{QStringLiteral("ComChauffeur_D"),
                    QStringLiteral("SELECT chnume, chnomc, chtemo, chtedo, chbene, chdtdb, chadvi, chasso, chadr1, "
                                   "chadr2, chadcp FROM ltchau WHERE (chcomp = ?) AND (chacti = ?) AND (chnume BETWEEN "
                                   "? AND ?)"),
                    kDriverSelection, std::nullopt};
    // The detail band stacks up to five values per driver under the payee column at 4032: chbene,
    // chadr1, chadr2, chadvi and chadcp, at offsets 0, 288, 576, 864 and 1152. The page header
    // heads only the number and payee columns.
    Layout layout = layoutOf(
        "ChauffeurReport_D", text::kDriversDetailCaption, command.name, 9120,
        {section(Band::ReportHeader, {title(text::kDriversDetailTitle, 288, 6765, 18), printDate(7632)}),
         section(Band::PageHeader,
                 {heading(text::kNumberShort, 0, 720).at(144), heading(text::kChequePayee, 4032, 2160).at(144)}),
         section(Band::Detail,
                 {field(QStringLiteral("chnume"), 0, 720), field(QStringLiteral("chnomc"), 864),
                  field(QStringLiteral("chtemo"), 2448), field(QStringLiteral("chbene"), 4032, 3600),
                  field(QStringLiteral("chasso"), 864).at(288), field(QStringLiteral("chtedo"), 2448).at(288),
                  field(QStringLiteral("chadr1"), 4032, 3600).at(288), field(QStringLiteral("chdtdb"), 2448).at(576),
                  field(QStringLiteral("chadr2"), 4032, 3600).at(576),
                  field(QStringLiteral("chadvi"), 4032, 3600).at(864),
                  field(QStringLiteral("chadcp"), 4032).at(1152)})});
    return {layout, command};
}

Definition fournisseursSommaire()
{
    // Sorted by frspec first, so suppliers of one special code print together, then by code within
    // each group.
    Command command{QStringLiteral("ComFourniseur_S"),
                    QStringLiteral("SELECT frcode, frnom1, frcon1, frtel1, frspec FROM ltfour WHERE (frcode BETWEEN ? "
                                   "AND ?) AND (frspec BETWEEN ? AND ?) ORDER BY frspec, frcode"),
                    kSupplierRanges, std::nullopt};
    // Headings and fields share left and width column for column: 864 after 0+864, 3168 after
    // 864+2304, 4896 after 3168+1728, 6624 after 4896+1728.
    Layout layout = layoutOf(
        "FournisseurReport_S", text::kSuppliersSummaryCaption, command.name, 9063,
        {section(Band::ReportHeader, {title(text::kSuppliersSummaryTitle, 864, 5340, 15.75), printDate(5760).at(576)}),
         section(Band::PageHeader,
                 {heading(QStringLiteral("Code"), 0, 864), heading(text::kName, 864, 2304),
                  heading(QStringLiteral("Contact"), 3168, 1728), heading(text::kTelephoneNumber, 4896, 1728),
                  heading(text::kSpecialCode, 6624, 1290)}),
         section(Band::Detail, {field(QStringLiteral("frcode"), 0, 864), field(QStringLiteral("frnom1"), 864, 2304),
                                field(QStringLiteral("frcon1"), 3168, 1728),
                                field(QStringLiteral("frtel1"), 4896, 1728), field(QStringLiteral("frspec"), 6624)})});
    return {layout, command};
}

// The columns of the detailed and address listings of suppliers, each as wide
// as its longest value: code and account number, names and address, contacts
// and captions, telephone numbers.
constexpr int kSupplierNames = 864;
// These constants give the column widths: names and address 3744-864=2880, contacts and captions
// 5472-3744=1728. The numbers column ends at 5472+1728=7200.
constexpr int kSupplierContacts = 3744;
constexpr int kSupplierNumbers = 5472;
constexpr int kSupplierNumbersWidth = 1728;

// The lines the detailed and address listings of suppliers share.
std::vector<Control> supplierAddress()
{
    // Widths are derived from the next column's left, so changing a constant keeps the columns
    // touching.
    const int names = kSupplierContacts - kSupplierNames;
    const int contacts = kSupplierNumbers - kSupplierContacts;
    // Lines are 288 apart, from offset 0 to 1440. Captions are headings placed inside the detail
    // band, so they repeat with every supplier. The fax caption starts at 3744+720=4464, past
    // frprov, which ends at 3744+576=4320.
    return {field(QStringLiteral("frcode"), 0, kSupplierNames),
            field(QStringLiteral("frnom1"), kSupplierNames, names),
            field(QStringLiteral("frcon1"), kSupplierContacts, contacts),
            field(QStringLiteral("frnom2"), kSupplierNames, names).at(288),
            field(QStringLiteral("frcon2"), kSupplierContacts, contacts).at(288),
            field(QStringLiteral("frnucp"), 0, kSupplierNames).at(576),
            field(QStringLiteral("fradr1"), kSupplierNames, names).at(576),
            heading(text::kTelephoneCaption, kSupplierContacts, contacts).at(576),
            field(QStringLiteral("frtel1"), kSupplierNumbers, kSupplierNumbersWidth).at(576),
            field(QStringLiteral("fradr2"), kSupplierNames, names).at(864),
            field(QStringLiteral("frtel2"), kSupplierNumbers, kSupplierNumbersWidth).at(864),
            field(QStringLiteral("frvill"), kSupplierNames, names).at(1152),
            field(QStringLiteral("frprov"), kSupplierContacts, 576).at(1152),
            heading(QStringLiteral("Fax :"), kSupplierContacts + 720, 576).at(1152),
            field(QStringLiteral("frfax0"), kSupplierNumbers, kSupplierNumbersWidth).at(1152),
            field(QStringLiteral("frpost"), kSupplierNames, names).at(1440),
            field(QStringLiteral("frzipc"), kSupplierContacts, 720).at(1440)};
}

// The detailed and address listings share this WHERE and sort by code alone, unlike the summary's
// sort by frspec. %1 takes the column list exactly as given.
QString supplierCommandText(const char* columns)
{
    return QStringLiteral("SELECT %1 FROM ltfour\nWHERE (frcode BETWEEN ? AND ?) AND (frspec BETWEEN ? AND ?) ORDER BY "
                          "frcode")
        .arg(QString::fromLatin1(columns));
}

// Detailed supplier listing: the shared address block, with the supplier's terms in a column at
// the right.
Definition fournisseursDetail()
{
    Command command{QStringLiteral("ComFournisseur_D"),
                    supplierCommandText("frcode, frnom1, frcon1, frdevi, frnom2, frcon2, frtaxe, frnucp, fradr1, "
                                        "frtel1, frzone, fradr2, frtel2, fresco, frvill, frprov, frfax0, frnbjr, "
                                        "frpost, frzipc, frtelx, frjnet"),
                    kSupplierRanges, std::nullopt};
    std::vector<Control> detail = supplierAddress();
    // The terms in a column of their own, right of the telephone numbers.
    const int captions = kSupplierNumbers + kSupplierNumbersWidth;
    // Captions start at 5472+1728=7200 and values 912 further on, at 8112. The value width is
    // 9063-8112=951, so values end at 9063, the figure passed to layoutOf for this report.
    const int values = captions + 912;
    const int width = 9063 - values;
    // The terms use the same offsets as the address lines, so each sits beside one. The telex pair
    // takes the numbers column at 1440, one line below fax at 1152, beside frpost.
    const std::vector<Control> terms = {
        heading(text::kCurrencyCaption, captions, 720),
        field(QStringLiteral("frdevi"), values, width),
        heading(text::kTaxCaption, captions, 570).at(288),
        field(QStringLiteral("frtaxe"), values, width).at(288),
        heading(QStringLiteral("Zone :"), captions, 576).at(576),
        field(QStringLiteral("frzone"), values, width).at(576),
        heading(text::kDiscountCaption, captions, 912).at(864),
        field(QStringLiteral("fresco"), values, width).at(864),
        heading(text::kDaysCaption, captions, 912).at(1152),
        field(QStringLiteral("frnbjr"), values, width).at(1152),
        heading(QStringLiteral("Telex :"), kSupplierContacts + 720, 720).at(1440),
        field(QStringLiteral("frtelx"), kSupplierNumbers, kSupplierNumbersWidth).at(1440),
        heading(QStringLiteral("Net :"), captions, 432).at(1440),
        field(QStringLiteral("frjnet"), values, width).at(1440),
        rule(0, 9063, 1872)};
    // Terms are appended after the shared block, so the band lists the address controls first.
    detail.insert(detail.end(), terms.begin(), terms.end());
    // This listing has no page header: every caption is in the detail band, next to its value.
    Layout layout =
        layoutOf("FournisseurReport_D", text::kSuppliersDetailCaption, command.name, 9063,
                 {section(Band::ReportHeader,
                          {title(text::kSuppliersDetailTitle, 1008, 6630, 15.75).at(288), printDate(7200).at(768)}),
                  section(Band::Detail, detail)});
    return {layout, command};
}

Definition fournisseursAdresses()
{
    Command command{QStringLiteral("ComFournisseur_A"),
                    supplierCommandText("frcode, frnom1, frcon1, frnom2, frcon2, frnucp, fradr1, frtel1, fradr2, "
                                        "frtel2, frvill, frprov, frfax0, frpost, frzipc"),
                    kSupplierRanges, std::nullopt};
    // The address listing adds only a rule to the shared block. The rule is given 5472+1728=7200,
    // the right end of the numbers column, because there is no terms column.
    std::vector<Control> detail = supplierAddress();
    detail.push_back(rule(0, kSupplierNumbers + kSupplierNumbersWidth, 1872));
    Layout layout =
        layoutOf("FournisseurReport_A", text::kSuppliersAddressCaption, command.name, 9063,
                 {section(Band::ReportHeader,
                          {title(text::kSuppliersAddressTitle, 288, 5190, 15.75).at(288), printDate(4320).at(768)}),
                  section(Band::Detail, detail)});
    return {layout, command};
}

} // namespace

const std::vector<Definition>& listingReports()
{
    // A function-local static: built on the first call and kept for the life of the program.
    // Callers get the listings in this order.
    static const std::vector<Definition> reports = {etats(),
                                                    equipementsSommaire(),
                                                    equipementsDetail(),
                                                    chauffeursSommaire(),
                                                    chauffeursDetail(),
                                                    fournisseursSommaire(),
                                                    fournisseursDetail(),
                                                    fournisseursAdresses()};
    return reports;
}

} // namespace reference
