/*
 * Runs the reference listing reports against a seeded database and checks both the rows each
 * command selects and where paginate places the printed items. seed gives each report its edge
 * cases: equipment codes starting with a digit or a letter, drivers of two companies in both
 * activity states, and suppliers whose category is set, empty or null. A report is looked up by
 * name in reference::listingReports(), its command is passed to run with the screen's parameters,
 * and its layout is paginated with a fixed French Canadian print context. titlesAndFooters feeds
 * made-up rows instead of querying the database.
 */
#include "reference/listingreports.h"
#include "report/reportpages.h"
#include "testdatabase.h"

#include <QTest>

using namespace store;
using namespace store::report;

namespace {

void seed(const DbConfig& config)
{
    Connection c(config);
    // The equipment rows share company, driver and odometer values; only the code differs.
    for (const char* code : {"T-100", "123", "A1", "ZZZZZZ", "0"})
        c.exec("INSERT INTO equipt (eqcode, eqcomp, eqchno, eqkmto, eqodom) VALUES (?, 'TR', 'PIERRE', 123456.5, 'K')",
               {code});
    const QString driver =
        "INSERT INTO ltchau (chnume, chnomc, chcomp, chacti, chdtdb, chadvi) VALUES (?, ?, ?, ?, ?, ?)";
    // Only driver 5 has a start date and a city, so the layout test finds them as unique texts.
    c.exec(driver, {5, "LUC CINQ", "TR", "I", "2019-05-01", "RIMOUSKI"});
    c.exec(driver, {40, "ANNE QUARANTE", "TR", "I", "", ""});
    c.exec(driver, {100, "PAUL CENT", "TR", "I", "", ""});
    c.exec(driver, {7, "MARC SEPT", "TR", "A", "", ""});
    c.exec(driver, {8, "JULES HUIT", "XX", "I", "", ""});
    const QString supplier = "INSERT INTO ltfour (frcomp, frcode, frnom1, frspec, fresco) VALUES ('TR', ?, ?, ?, ?)";
    // Categories cover AA, null, empty, ZZ and BB; only AB1 has a discount, 2.5.
    c.exec(supplier, {"AB1", "ESSO RIMOUSKI", "AA", 2.5});
    c.exec(supplier, {"1ABC", "GARAGE UN", "AA", QVariant()});
    c.exec(supplier, {"ZED", "SANS CATEGORIE", QVariant(), QVariant()});
    c.exec(supplier, {"MID", "CATEGORIE VIDE", "", QVariant()});
    c.exec(supplier, {"CAR", "CARDLOCK", "ZZ", QVariant()});
    c.exec(supplier, {"ZZZZZZ", "DERNIER", "BB", QVariant()});
}

// Returns the named column's values in row order, as text.
QStringList column(const Result& result, const QString& name)
{
    const int index = result.detail.columnIndex(name);
    QStringList values;
    for (const QVector<QVariant>& row : result.detail.rows)
        values << row[index].toString();
    return values;
}

// A fixed print date and the French Canadian locale, so numbers print with a comma and the printed
// date is a known text.
PrintContext context() { return {{}, QDate(2026, 12, 15), QLocale(QLocale::French, QLocale::Canada), {}}; }

// Returns the first item with exactly that text, scanning pages in order, and stores its page
// index when page is given; nullptr when nothing matches.
const Item* find(const Document& document, const QString& text, int* page = nullptr)
{
    for (size_t p = 0; p < document.pages.size(); ++p)
        for (const Item& item : document.pages[p].items)
            if (item.text == text) {
                if (page)
                    *page = int(p);
                return &item;
            }
    return nullptr;
}

} // namespace

class TestListings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    void commandsWithDefaultsAndBounds_data() { testdb::addEngineRows(); }
    void commandsWithDefaultsAndBounds()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        seed(config);
        auto rows = [&](const char* report, const QVariantList& values) {
            return run(config, find(reference::listingReports(), report)->command, values);
        };

        // States: the screen's defaults take every stored jurisdiction, in code order.
        const QStringList states = column(rows("EtatReport", {"AA", "ZZ"}), "etcode");
        // The count and the first code come from the jurisdictions the fresh database holds,
        // returned in code order.
        QCOMPARE(states.size(), 58);
        QCOMPARE(states.first(), QString("AB"));
        QCOMPARE(column(rows("EtatReport", {"QC", "QC"}), "etnome"), QStringList({"QUEBEC"}));

        // Equipment: the defaults take codes starting with a digit or a letter.
        const QStringList all = {"0", "123", "A1", "T-100", "ZZZZZZ"};
        QCOMPARE(column(rows("EquiptReport_S", {"******", "ZZZZZZ"}), "eqcode"), all);
        QCOMPARE(column(rows("EquiptReport_D", {"******", "ZZZZZZ"}), "eqcode"), all);
        // Bounds are inclusive: A to T-100 takes A1 and T-100 but not ZZZZZZ, and reversed bounds
        // select nothing.
        QCOMPARE(column(rows("EquiptReport_D", {"A", "T-100"}), "eqcode"), QStringList({"A1", "T-100"}));
        QVERIFY(column(rows("EquiptReport_S", {"ZZZZZZ", "A"}), "eqcode").isEmpty());

        // Drivers: of one company, inactive or active, numbers compared as numbers.
        auto drivers = [&](const char* report, const QVariantList& values) {
            QStringList numbers = column(rows(report, values), "chnume");
            // Sorted as text, so the expected lists read 100, 40, 5.
            numbers.sort();
            return numbers;
        };
        // Keeping 5 and 40 from the range 5 to 40 needs a numeric comparison, since as text 5
        // sorts after 40; bounds given as strings such as 0000 behave the same.
        QCOMPARE(drivers("ChauffeurReport_S", {"TR", "I", 0, 9999}), QStringList({"100", "40", "5"}));
        QCOMPARE(drivers("ChauffeurReport_D", {"TR", "I", 5, 40}), QStringList({"40", "5"}));
        QCOMPARE(drivers("ChauffeurReport_S", {"TR", "A", 0, 9999}), QStringList({"7"}));
        QCOMPARE(drivers("ChauffeurReport_D", {"XX", "I", "0000", "9999"}), QStringList({"8"}));

        // Suppliers: the defaults leave out codes that start with a digit and
        // suppliers without a category; the summary sorts by category.
        const QVariantList defaults = {"AAAAAA", "ZZZZZZ", "AA", "ZZ"};
        // 1ABC falls below AAAAAA, ZED has no category and MID an empty one, so three remain; the
        // summary lists them by category AA, BB, ZZ and the other two by code.
        QCOMPARE(column(rows("FournisseurReport_S", defaults), "frcode"), QStringList({"AB1", "ZZZZZZ", "CAR"}));
        QCOMPARE(column(rows("FournisseurReport_D", defaults), "frcode"), QStringList({"AB1", "CAR", "ZZZZZZ"}));
        QCOMPARE(column(rows("FournisseurReport_A", defaults), "frcode"), QStringList({"AB1", "CAR", "ZZZZZZ"}));
        // Starting the code range at 0 brings 1ABC back, and the category range AA to AA drops CAR
        // and ZZZZZZ.
        QCOMPARE(column(rows("FournisseurReport_A", {"0", "ZZZZZZ", "AA", "AA"}), "frcode"),
                 QStringList({"1ABC", "AB1"}));
    }

    // Every layout fits its command, and puts things where the office expects them.
    void layoutsPlaceTheirColumns_data() { testdb::addEngineRows(); }
    // Each case finds one printed text and checks its left edge as 1440 plus the offset, its
    // weight, its size, and its distance below the first field of the first detail row.
    void layoutsPlaceTheirColumns()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        seed(config);
        struct Case {
            const char* report;
            QVariantList values;
            QString text;
            int left;
            int top; // from the top of the first detail band
            bool bold;
        };
        // Each selection narrows to a single row, so the texts looked up are unique in the
        // document.
        const std::vector<Case> cases = {
            {"EtatReport", {"QC", "QC"}, "QUEBEC", 2304, 0, false},
            {"EquiptReport_S", {"A1", "A1"}, "A1", 0, 0, false},
            {"EquiptReport_D", {"A1", "A1"}, "123456,5", 3672, 288, false},
            {"ChauffeurReport_S", {"TR", "I", 5, 5}, "RIMOUSKI", 5472, 288, false},
            {"ChauffeurReport_D", {"TR", "I", 5, 5}, "2019-05-01", 2448, 576, false},
            {"FournisseurReport_S", {"AB1", "AB1", "AA", "AA"}, "AA", 6624, 0, false},
            {"FournisseurReport_D", {"AB1", "AB1", "AA", "AA"}, "Escompte :", 7200, 864, true},
            {"FournisseurReport_D", {"AB1", "AB1", "AA", "AA"}, "2,5", 8112, 864, false},
            {"FournisseurReport_A", {"AB1", "AB1", "AA", "AA"}, "No. Téléphone :", 3744, 576, true},
        };
        for (const Case& c : cases) {
            const Definition& report = *find(reference::listingReports(), c.report);
            const Result result = run(config, report.command, c.values);
            const Document document = paginate(report.layout, result, context());
            QCOMPARE(document.caption, report.layout.caption.french);
            const Item* item = find(document, c.text);
            QVERIFY2(item, c.report);
            QCOMPARE(item->rect.left(), 1440 + c.left);
            QCOMPARE(item->bold, c.bold);
            QCOMPARE(item->points, kTextPoints);
            // Lines of a band are placed from the band's first field.
            const QString first = report.layout.section(Band::Detail)->controls.front().column;
            // The first row's value in that column marks the band's top; for EquiptReport_S the
            // case's own text is that value, hence a top of 0.
            const Item* top = find(document, result.detail.rows.front()[result.detail.columnIndex(first)].toString());
            QVERIFY2(top, c.report);
            QCOMPARE(item->rect.top() - top->rect.top(), c.top);
        }
    }

    // Checks titles, the print date and footers page by page from made-up rows, each field column
    // holding V and the row number.
    void titlesAndFooters()
    {
        struct Case {
            const char* report;
            QString title;
            double points;
        };
        const std::vector<Case> cases = {
            {"EtatReport", "LISTE SOMMAIRE DES ETATS", 15.75},
            {"EquiptReport_S", "LISTE SOMMAIRE DES ÉQUIPEMENTS", 18},
            {"EquiptReport_D", "LISTE DÉTAILLÉE DES ÉQUIPEMENTS", 18},
            {"ChauffeurReport_S", "LISTE SOMMAIRE DES CHAUFEURS", 18},
            {"ChauffeurReport_D", "LISTE DÉTAILLÉE DES CHAUFEURS", 18},
            {"FournisseurReport_S", "LISTE SOMMAIRE FOURNISSEURS", 15.75},
            {"FournisseurReport_D", "RAPPORT DÉTAILLÉ DES FOURNISSEURS", 15.75},
            {"FournisseurReport_A", "LISTE ADRESSE FOURNISSEURS", 15.75},
        };
        for (const Case& c : cases) {
            const Definition& report = *find(reference::listingReports(), c.report);
            // Enough rows for several pages.
            Rows rows{{}, {}};
            for (const Control& control : report.layout.section(Band::Detail)->controls)
                if (control.kind == Control::Kind::Field)
                    rows.columns << control.column;
            for (int i = 0; i < 150; ++i)
                rows.rows.push_back(QVector<QVariant>(rows.columns.size(), QString("V%1").arg(i)));
            const Document document = paginate(report.layout, group(report.command.name, rows, {}), context());
            QVERIFY2(document.pages.size() > 1, c.report);
            int page = -1;
            const Item* title = find(document, c.title, &page);
            // The title's first occurrence must be on the first page, bold and at the case's size.
            QVERIFY2(title && page == 0, c.report);
            QVERIFY(title->bold);
            QCOMPARE(title->points, c.points);
            // The date of printing, except on the detailed equipment list.
            QCOMPARE(find(document, "15-12-2026") != nullptr, QString(c.report) != "EquiptReport_D");
            // Footers are counted by the logo picture they carry.
            int footers = 0;
            for (const Page& p : document.pages)
                footers += int(std::count_if(p.items.begin(), p.items.end(), [](const Item& item) {
                    return item.kind == Item::Kind::Picture && item.text == kLogoFile;
                }));
            // The drivers summary prints its footer once, at the end; the others on every page.
            const bool once = QString(c.report) == "ChauffeurReport_S";
            QCOMPARE(footers, once ? 1 : int(document.pages.size()));

            // A title given at run time prints under the listing's own.
            PrintContext titled = context();
            titled.title = "COPIE DU BUREAU";
            const Document withTitle =
                paginate(withTitleLine(report.layout), group(report.command.name, rows, {}), titled);
            const Item* line = find(withTitle, "COPIE DU BUREAU", &page);
            QVERIFY2(line && page == 0, c.report);
            // withTitleLine adds the run-time title line, whose top must not rise above the
            // listing title's bottom.
            QVERIFY2(line->rect.top() >= find(withTitle, c.title)->rect.bottom(), c.report);
        }
    }
};

// QTEST_MAIN provides main(); the .moc include serves the Q_OBJECT class declared in this file.
QTEST_MAIN(TestListings)
#include "tst_listings.moc"
