/*
 * Describes as data the tables the store knows: each is a name, its typed columns in order, a list
 * of column names and a list of column groups. Four sets are built once on first use and kept for
 * the program's life: the main tables, the tables of filed returns, the journal tables and a
 * single table of GPS tracks. findTable() searches the main list only, so RecordSet and lockRow
 * reach those tables alone. The journal list copies the columns of one main table and so builds
 * the main list first if needed. A fixed list of jurisdictions, each a code, a name and a
 * one-letter mark, completes it.
 */
#include "store/schema.h"

#include "store/journalschema.h"

namespace store {

namespace {

// The four helpers make a column from a Latin-1 name with the Text, Integer, Double or Date type;
// changing a helper changes what fromStorage returns and toStorage binds for that column in every
// record set on the table.
Column t(const char* name) { return {QString::fromLatin1(name), ColumnType::Text}; }
Column i(const char* name) { return {QString::fromLatin1(name), ColumnType::Integer}; }
Column d(const char* name) { return {QString::fromLatin1(name), ColumnType::Double}; }
Column dt(const char* name) { return {QString::fromLatin1(name), ColumnType::Date}; }

std::vector<Table> buildTables()
{
    std::vector<Table> tables;
    // Each entry gives the table name, its columns in the order the record set's SELECT and INSERT
    // use them, then a list of column names and a list of column groups; either list may be empty.
    tables.push_back({"ltetat", {t("etcode"), t("etnome"), t("etpays"), d("ettxfc"), d("ettxfa")}, {"etcode"}, {}});
    tables.push_back({"ltcomp",
                      {t("cocomp"), t("conom1"), t("conom2"), t("coadr1"), t("coadr2"), t("covill"), t("coprov"),
                       t("copost"), t("cozipc"), t("cocon1"), t("cocon2"), t("cotel1"), t("cotel2"), t("cofax0"),
                       t("cotelx"), t("codevi"), t("contps"), d("cotaux")},
                      {"cocomp"},
                      {}});
    tables.push_back({"equipt",
                      {t("eqcode"), t("eqcomp"), t("eqgrou"), t("eqcaas"), t("eqcate"), d("eqkmto"), t("eqodom"),
                       d("eqlitr"), t("eqmarq"), t("eqmode"), t("eqanne"), t("eqseri"), t("eqlice"), t("eqptav"),
                       t("eqptec"), t("eqchau"), t("eqacti"), t("eqchno"), t("eqassu")},
                      {"eqcode"},
                      {}});
    tables.push_back({"ltchau",
                      {i("chnume"), t("chnomc"), t("chcomp"), t("chacti"), t("chlang"), t("chncap"), t("chtemo"),
                       t("chtedo"), t("chasso"), t("chdtdb"), t("chdtfi"), t("chcour"), t("chcote"), t("chtaux"),
                       t("chbene"), t("chadr1"), t("chadr2"), t("chadvi"), t("chadcp"), t("chnogl"), t("chnofi"),
                       d("chmtfi"), t("chperm"), t("chdocr"), t("chsysv"), t("chvite"), t("chpays")},
                      {"chnume"},
                      {}});
    tables.push_back(
        {"ltfour",
         {t("frcomp"), t("frcode"), t("frnucp"), t("frnom1"), t("frnom2"), t("fradr1"), t("fradr2"), t("frvill"),
          t("frprov"), t("frpost"), t("frzipc"), t("frcon1"), t("frcon2"), t("frtel1"), t("frtel2"), t("frfax0"),
          t("frtelx"), t("frdevi"), t("frtaxe"), t("frzone"), t("frspec"), t("frgrgl"), d("fresco"), d("frnbjr"),
          d("frjnet"), d("frcred"), d("frsold"), d("frvold"), d("frvolp")},
         {},
         {{"frcomp", "frcode"}}});
    tables.push_back({"ltfuty",
                      {t("tycomp"), t("tygrou"), t("tycode"), t("tydesc"), d("tytaux"), d("tytxco"), t("typade"),
                       t("tynogl"), t("tynocr")},
                      {},
                      {{"tycomp", "tycode"}}});
    tables.push_back(
        {"ltcous",
         {t("usnom1"), t("uscomp"), t("uslang"), t("ustari"), t("usgrgl"), t("usnome"), t("usmen1"), t("usimpr")},
         {"usnom1"},
         {}});
    // Twenty columns, three of them dates; ltfuhi in the journal list copies this list, so a
    // column added here appears there as well.
    tables.push_back({"ltfuen",
                      {t("encomp"), i("ennume"), t("encoeq"), i("enchau"), dt("endate"), i("enperi"), t("entype"),
                       t("enfour"), t("enlieu"), t("enprov"), t("ennufa"), dt("endtfa"), d("enquan"), d("entaux"),
                       d("enmont"), t("endevi"), d("enmtco"), t("entaxa"), t("enchsc"),  t("enutil")},
                      {},
                      {{"encomp", "ennume"}, {"encoeq", "entype"}, {"encomp", "enperi"}}});
    tables.push_back({"ltfute", {t("tecoeq"), t("teprov"), d("tefuel"), d("tedist"), i("temois")}, {}, {}});
    tables.push_back(
        {"ltfudi", {t("dicoeq"), t("diprov"), d("difuel"), d("didist"), i("dimois"), t("diliga")}, {}, {}});
    tables.push_back({"ltfukm",
                      {t("kmcomp"), t("kmcoeq"), t("kmetat"), i("kmperi"), d("kmfuel"), d("kmdist")},
                      {"kmcomp", "kmcoeq", "kmetat", "kmperi"},
                      {{"kmcomp", "kmperi"}}});
    tables.push_back({"ltfuel",
                      {t("elcomp"), i("elnume"), t("elcoeq"), i("elperi"), t("elfour"), t("ellieu"), t("elprov"),
                       t("elnufa"), dt("eldtfa"), d("elquan"), d("eltaux"), t("eldevi")},
                      {},
                      {{"elperi", "elprov"}}});
    // t_usa, t_calcul and t_res belong to the main list like the others, so findTable() finds them
    // and RecordSet can open them.
    tables.push_back({"t_usa", {t("etcode")}, {}, {}});
    tables.push_back({"t_calcul", {t("kmcoeq"), t("kmetat"), d("kmdist"), d("kmfuel")}, {}, {}});
    // Eleven columns, a text then ten doubles; filed_return_lines repeats the same names in the
    // same order.
    tables.push_back({"t_res",
                      {t("etat"), d("kmparc"), d("kmtaxa"), d("taux"), d("fueltx"), d("fuelpa"), d("sumpar"),
                       d("tauxtx"), d("montpa"), d("montnul"), d("montto")},
                      {},
                      {}});
    return tables;
}

// Built apart from the main list, so findTable() does not return these tables.
std::vector<Table> buildFilingTables()
{
    std::vector<Table> tables;
    // A quarter's matrix of rates; a jurisdiction it leaves out has no rate
    // for that quarter.
    tables.push_back({"quarter_rates",
                      {i("rate_year"), i("rate_quarter"), t("etcode"), t("tax_rate"), t("surtax_rate")},
                      {"rate_year", "rate_quarter", "etcode"},
                      {}});
    // A filed return: what was asked, where its rates came from (no quarter:
    // the states table's current rates), its totals, when and by whom.
    tables.push_back({"filed_returns",
                      {i("return_id"), t("company"), t("first_period"), t("last_period"), i("first_number"),
                       i("last_number"), t("first_state"), t("last_state"), t("first_unit"), t("last_unit"),
                       i("rate_year"), i("rate_quarter"), t("total_distance"), t("total_fuel"), t("consumption"),
                       t("average_consumption"), t("filed_at"), t("profile")},
                      {"return_id"},
                      {{"company", "first_number", "last_number"}}});
    // After return_id and line_number come the eleven column names of t_res in its order, but
    // every one as Text, so fromStorage hands back the stored text rather than a double.
    tables.push_back({"filed_return_lines",
                      {i("return_id"), i("line_number"), t("etat"), t("kmparc"), t("kmtaxa"), t("taux"), t("fueltx"),
                       t("fuelpa"), t("sumpar"), t("tauxtx"), t("montpa"), t("montnul"), t("montto")},
                      {"return_id", "line_number"},
                      {}});
    tables.push_back({"filed_return_rates",
                      {i("return_id"), t("etcode"), t("etnome"), t("tax_rate"), t("surtax_rate")},
                      {"return_id", "etcode"},
                      {}});
    return tables;
}

// Built apart from the main list, so findTable() does not return these tables either.
std::vector<Table> buildJournalTables()
{
    std::vector<Table> tables;
    tables.push_back({"ltjour",
                      {t("jocomp"), i("joperi"), t("jodeeq"), t("jofieq"), t("jodate"), t("jousag"), i("jonbli"),
                       i("jonbac"), d("jolitr"), d("jodist"), t("joannu"), t("jousan")},
                      {},
                      {{"jocomp", "joperi"}}});
    tables.push_back({"ltjoeq", {i("jejour"), t("jecoeq"), d("jekmav"), d("jekmap")}, {}, {{"jejour"}}});
    tables.push_back({"ltjokm",
                      {i("jkjour"), t("jkcoeq"), t("jketat"), i("jkperi"), d("jkfuel"), d("jkdist"), i("jknouv")},
                      {},
                      {{"jkjour"}}});
    // ltfuhi begins with its own two integer columns and then takes every column of ltfuen in
    // order, 22 in all; the lookup finds ltfuen because it is in the main list, and building that
    // list happens here if no one asked for it yet.
    Table kept{"ltfuhi", {i("hijour"), i("hirkey")}, {}, {{"hijour"}}};
    for (const Column& column : findTable(QStringLiteral("ltfuen"))->columns)
        kept.columns.push_back(column);
    tables.push_back(kept);
    return tables;
}

} // namespace

// A function-local static is built on the first call, once even when threads race, and the
// returned reference stays valid until the program ends.
const std::vector<Table>& filingTables()
{
    static const std::vector<Table> tables = buildFilingTables();
    return tables;
}

// Built on first use like the lists but kept out of all of them, so findTable() does not return
// it.
const Table& gpsTracksTable()
{
    // Times are UTC as yyyy-MM-ddTHH:mm:ss.zzzZ, which sort and compare as times.
    static const Table table{"gps_tracks",
                             {t("company"), t("file_name"), t("checksum"), t("unit"), t("first_time"), t("last_time"),
                              i("sheet"), t("kept_at")},
                             {},
                             {{"unit", "first_time"}, {"company"}}};
    return table;
}

// Compares names without regard to case and returns the first match as a pointer into this table's
// own column vector; null when no column has the name.
const Column* Table::column(const QString& columnName) const
{
    for (const Column& c : columns)
        if (c.name.compare(columnName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// In declaration order, which RecordSet relies on to pair each name with the entry of
// table.columns at the same index.
QStringList Table::columnNames() const
{
    QStringList names;
    for (const Column& c : columns)
        names << c.name;
    return names;
}

// The main list, the only one findTable() searches.
const std::vector<Table>& schemaTables()
{
    static const std::vector<Table> tables = buildTables();
    return tables;
}

// Its first use also builds the main list, through the lookup of ltfuen.
const std::vector<Table>& journalTables()
{
    static const std::vector<Table> tables = buildJournalTables();
    return tables;
}

// A linear search over the fifteen main tables without regard to case, so "LTETAT" finds ltetat;
// null for a table found only in the filing or journal lists, or for the GPS table.
const Table* findTable(const QString& name)
{
    for (const Table& table : schemaTables())
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    return nullptr;
}

// Fifty-eight entries: ten provinces marked "C", sorted by code, then forty-eight states marked
// "U", also sorted by code; every name is upper case without accents, the provinces' in French.
const std::vector<Jurisdiction>& memberJurisdictions()
{
    static const std::vector<Jurisdiction> list = {
        {"AB", "ALBERTA", "C"},        {"BC", "COLOMBIE-BRITANNIQUE", "C"},
        {"MB", "MANITOBA", "C"},       {"NB", "NOUVEAU-BRUNSWICK", "C"},
        {"NL", "TERRE-NEUVE", "C"},    {"NS", "NOUVELLE-ECOSSE", "C"},
        {"ON", "ONTARIO", "C"},        {"PE", "ILE-DU-PRINCE-EDOUARD", "C"},
        {"QC", "QUEBEC", "C"},         {"SK", "SASKATCHEWAN", "C"},
        {"AL", "ALABAMA", "U"},        {"AR", "ARKANSAS", "U"},
        {"AZ", "ARIZONA", "U"},        {"CA", "CALIFORNIA", "U"},
        {"CO", "COLORADO", "U"},       {"CT", "CONNECTICUT", "U"},
        {"DE", "DELAWARE", "U"},       {"FL", "FLORIDA", "U"},
        {"GA", "GEORGIA", "U"},        {"IA", "IOWA", "U"},
        {"ID", "IDAHO", "U"},          {"IL", "ILLINOIS", "U"},
        {"IN", "INDIANA", "U"},        {"KS", "KANSAS", "U"},
        {"KY", "KENTUCKY", "U"},       {"LA", "LOUISIANA", "U"},
        {"MA", "MASSACHUSETTS", "U"},  {"MD", "MARYLAND", "U"},
        {"ME", "MAINE", "U"},          {"MI", "MICHIGAN", "U"},
        {"MN", "MINNESOTA", "U"},      {"MO", "MISSOURI", "U"},
        {"MS", "MISSISSIPPI", "U"},    {"MT", "MONTANA", "U"},
        {"NC", "NORTH CAROLINA", "U"}, {"ND", "NORTH DAKOTA", "U"},
        {"NE", "NEBRASKA", "U"},       {"NH", "NEW HAMPSHIRE", "U"},
        {"NJ", "NEW JERSEY", "U"},     {"NM", "NEW MEXICO", "U"},
        {"NV", "NEVADA", "U"},         {"NY", "NEW YORK", "U"},
        {"OH", "OHIO", "U"},           {"OK", "OKLAHOMA", "U"},
        {"OR", "OREGON", "U"},         {"PA", "PENNSYLVANIA", "U"},
        {"RI", "RHODE ISLAND", "U"},   {"SC", "SOUTH CAROLINA", "U"},
        {"SD", "SOUTH DAKOTA", "U"},   {"TN", "TENNESSEE", "U"},
        {"TX", "TEXAS", "U"},          {"UT", "UTAH", "U"},
        {"VA", "VIRGINIA", "U"},       {"VT", "VERMONT", "U"},
        {"WA", "WASHINGTON", "U"},     {"WI", "WISCONSIN", "U"},
        {"WV", "WEST VIRGINIA", "U"},  {"WY", "WYOMING", "U"},
    };
    return list;
}

} // namespace store
