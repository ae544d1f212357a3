/*
 * Tests the report engine's four stages: group builds parent rows with sums over detail rows, run
 * binds typed parameters to a Command's SQL, formatValue prints a value in a NumberFormat for a
 * locale, and paginate places a Layout's sections for a Result onto Pages of Items. The page tests
 * use a small numbered listing built by listing() and flat results from numbers(), then find
 * placed texts by their text and their rectangles in twips. Positions show a margin of 1440 twips
 * on the left, top and bottom of the page. Errors are checked by exception type: DbError from
 * grouping, InputError from parameters, LayoutError from layouts that do not match their result.
 */
#include "report/reportcommand.h"
#include "report/reportformat.h"
#include "report/reportpages.h"
#include "testdatabase.h"
#include "testfiles.h"

#include <QTest>
#include <set>

using namespace store;
using namespace store::report;

namespace {

Rows rowsOf(const QStringList& columns, const std::vector<QVector<QVariant>>& rows) { return Rows{columns, rows}; }

PrintContext printContext(const QString& title = {})
{
    // The date is the one printed for the "%d" code in codesOfTheLabels, as "30-04-2026".
    return {title, QDate(2026, 4, 30), QLocale(QLocale::French, QLocale::Canada), {}};
}

// Texts placed on a page, in placing order.
QStringList texts(const Page& page)
{
    QStringList list;
    for (const Item& item : page.items)
        if (item.kind == Item::Kind::Text)
            list << item.text;
    return list;
}

const Item* find(const Page& page, const QString& text)
{
    for (const Item& item : page.items)
        if (item.kind == Item::Kind::Text && item.text == text)
            return &item;
    return nullptr;
}

// The page footer is placed last on its page.
const Item* findLast(const Page& page, const QString& text)
{
    // Searched from the end, so the footer's text is found even if the same text was placed
    // earlier on the page.
    for (auto item = page.items.rbegin(); item != page.items.rend(); ++item)
        if (item->kind == Item::Kind::Text && item->text == text)
            return &*item;
    return nullptr;
}

// A listing of numbered rows; a detail band of `lines` lines of 288.
Layout listing(int lines)
{
    // Sections in this order: report header, page header, detail, page footer; tests insert group
    // bands between them by index.
    Layout layout;
    layout.name = QStringLiteral("TestReport");
    layout.command = QStringLiteral("ComTest");
    layout.sections.push_back({Band::ReportHeader, {title(QStringLiteral("TITRE"), 1000, 4000, 18)}});
    layout.sections.push_back({Band::PageHeader, {heading(QStringLiteral("Num"), 0), rule(0, 8000, 288)}});
    Section detail{Band::Detail, {}};
    // Each line of the band sits 288 twips below the last: tops at 0, 288, 576 and so on.
    for (int i = 0; i < lines; ++i)
        detail.controls.push_back(field(QStringLiteral("n"), 0).at(i * 288));
    layout.sections.push_back(detail);
    layout.sections.push_back(commonPageFooter(layout.width));
    return layout;
}

// A row of a listing, not the page number under it.
bool isRow(const Item& item)
{
    // Rows are body-size, non-bold integer texts at the 1440 left margin with a top above 14400;
    // the bold group header and the page number are left out by these checks.
    return item.kind == Item::Kind::Text && item.rect.left() == 1440 && item.text.toInt() > 0 &&
           item.points == kTextPoints && !item.bold && item.rect.top() < 14400;
}

Result numbers(int count)
{
    // Numbers 1 to count in a single column, with no grouping.
    Rows rows{{QStringLiteral("n")}, {}};
    for (int i = 1; i <= count; ++i)
        rows.rows.push_back({QVariant(qlonglong(i))});
    return group(QStringLiteral("ComTest"), rows, std::nullopt);
}

} // namespace

class TestReportEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    void groupsByColumnsWithSums()
    {
        // ON has rows 0, 1 and 3: fuel 100 + 10 = 110, skipping the blank, and distance 800 + 50.5
        // + 9.5 = 860.
        const Rows rows = rowsOf({"kmetat", "etnome", "kmcoeq", "TotalFuel", "TotalDistance"},
                                 {{"ON", "Ontario", "T1", 100.0, 800.0},
                                  {"ON", "Ontario", "T2", QVariant(), 50.5},
                                  {"QC", "Québec", "T1", 40.0, QString()},
                                  {"ON", "Ontario", "T3", 10.0, 9.5}});
        const Result r =
            group("ComRapMilEquip_Grouping", rows,
                  Grouping{{"kmetat", "etnome"}, {{"TotalEssence", "TotalFuel"}, {"TotalDist", "TotalDistance"}}});
        QVERIFY(r.grouped);
        // The result's name gets an "rs" prefix.
        QCOMPARE(r.name, QString("rsComRapMilEquip_Grouping"));
        // Parent columns are the grouping columns followed by the sum names.
        QCOMPARE(r.parents.columns, QStringList({"kmetat", "etnome", "TotalEssence", "TotalDist"}));
        QCOMPARE(int(r.parents.rows.size()), 2);
        // Parents in the order of their first row; children keep their order.
        QCOMPARE(r.parents.rows[0], QVector<QVariant>({"ON", "Ontario", 110.0, 860.0}));
        QCOMPARE(r.children[0], std::vector<int>({0, 1, 3}));
        QCOMPARE(r.parents.rows[1][0], QVariant("QC"));
        QCOMPARE(r.parents.rows[1][2], QVariant(40.0));
        // Nothing but blanks to add: the sum is blank, not zero.
        QVERIFY(r.parents.rows[1][3].isNull());
        QCOMPARE(r.children[1], std::vector<int>({2}));
    }

    void withoutByOneParentOverAllRows()
    {
        // One parent: kmparc 1000 + 500 = 1500, skipping the blank; fueltx 300 + 120 = 420,
        // skipping "abc"; montpa 44.1 + 12 - 20.5 = 35.6.
        const Rows rows =
            rowsOf({"etat", "kmparc", "fueltx", "montpa"}, {{"Ontario", 1000.0, 300.0, 44.1},
                                                            {"Ontario (surtaxe)", QVariant(), 120.0, 12.0},
                                                            {"Québec", 500.0, "abc", -20.5}});
        const Result r =
            group("GrandTotal1", rows,
                  Grouping{{}, {{"Aggregate1", "kmparc"}, {"Aggregate7", "fueltx"}, {"Aggregate6", "montpa"}}});
        QCOMPARE(int(r.parents.rows.size()), 1);
        QCOMPARE(r.children[0], std::vector<int>({0, 1, 2}));
        QCOMPARE(r.parents.rows[0][0].toDouble(), 1500.0);
        QCOMPARE(r.parents.rows[0][1].toDouble(), 420.0);
        QCOMPARE(r.parents.rows[0][2].toDouble(), 35.6);
        // Column names are found whatever their case.
        QCOMPARE(r.parents.columnIndex("AGGREGATE6"), 2);

        // No rows at all still give the one parent, with blank sums.
        const Result empty = group("GrandTotal1", rowsOf({"kmparc"}, {}), Grouping{{}, {{"Aggregate1", "kmparc"}}});
        QCOMPARE(int(empty.parents.rows.size()), 1);
        QVERIFY(empty.children[0].empty());
        QVERIFY(empty.parents.rows[0][0].isNull());
    }

    void groupingOnAMissingColumnFails()
    {
        // A grouping column or a summed column missing from the rows throws DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, group("C", rowsOf({"a"}, {{1}}), Grouping{{"b"}, {}}));
        QVERIFY_THROWS_EXCEPTION(DbError, group("C", rowsOf({"a"}, {{1}}), Grouping{{"a"}, {{"S", "x"}}}));
    }

    void runsWithBoundValuesOnEachEngine_data() { testdb::addEngineRows(); }
    void runsWithBoundValuesOnEachEngine()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        {
            Connection c(config);
            const QString insert = "INSERT INTO ltfuen (encomp, ennume, encoeq, enchau, endate, enperi, enquan) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)";
            c.exec(insert, {"TR", 1, "T1", 12, "2026-03-31", 202603, 100.5});
            c.exec(insert, {"TR", 1, "T1", 12, "2026-03-31", 202603, 20.0});
            c.exec(insert, {"TR", 2, "T9", 40, "2026-04-02", 202604, 7.0});
            // A code holding an apostrophe, matched later with an exact range.
            c.exec(insert, {"TR", 3, "T'2", 7, "2026-04-03", 202604, 1.0});
        }
        Command command{"ComTest",
                        "SELECT ennume, encoeq, endate, enquan, enquan * 2 AS Double_Quan FROM ltfuen "
                        "WHERE (encoeq BETWEEN ? AND ?) AND (enchau BETWEEN ? AND ?) ORDER BY ennume",
                        {{"DebutCamion", ColumnType::Text},
                         {"FinCamion", ColumnType::Text},
                         {"DebutChaufeur", ColumnType::Integer},
                         {"FinChaufeur", ColumnType::Integer}},
                        Grouping{{"ennume", "encoeq"}, {{"Total", "enquan"}}}};
        // Driver numbers compare as numbers: "9" to "39" holds 12 but not 40 or 7.
        const Result r = run(config, command, {"******", "ZZZZZZ", "9", 39});
        // Only the two T1 rows with driver 12 fall inside both ranges.
        QCOMPARE(int(r.detail.rows.size()), 2);
        QCOMPARE(r.detail.rows[0][r.detail.columnIndex("endate")], QVariant(QDate(2026, 3, 31)));
        // The second row's quantity is 20, doubled by the query to 40.
        QCOMPARE(r.detail.rows[1][r.detail.columnIndex("Double_Quan")].toDouble(), 40.0);
        // Both rows share ennume 1 and encoeq T1, so one parent holds 100.5 + 20 = 120.5.
        QCOMPARE(int(r.parents.rows.size()), 1);
        QCOMPARE(r.parents.rows[0][2].toDouble(), 120.5);

        // An apostrophe is a value like any other.
        QCOMPARE(int(run(config, command, {"T'2", "T'2", 0, 9999}).detail.rows.size()), 1);
        // A bound that is not a whole number, or a missing value, is refused.
        QVERIFY_THROWS_EXCEPTION(InputError, run(config, command, {"A", "Z", "1.5", 9}));
        // Three values for four parameters.
        QVERIFY_THROWS_EXCEPTION(InputError, run(config, command, {"A", "Z", 1}));
    }

    // A value that is not of its parameter's type is refused in the words of
    // either language, typed or bound.
    void valueRefusedInEitherLanguage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::newRow("whole number") << int(ColumnType::Integer) << "1.5";
        QTest::newRow("number") << int(ColumnType::Double) << "douze";
        QTest::newRow("date") << int(ColumnType::Date) << "31-02-2026";
    }
    void valueRefusedInEitherLanguage()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        const Parameter parameter{"FinPeriode", ColumnType(type)};
        Bilingual error;
        // A refused value gives an invalid QVariant and fills the error.
        QVERIFY(!parameterValue(parameter, typed, &error).isValid());
        // French puts a space before the colon and uses guillemets; English uses plain quotes.
        QCOMPARE(error.french, "Valeur invalide pour FinPeriode : « " + typed + " »");
        QCOMPARE(error.english, "Invalid value for FinPeriode: \"" + typed + "\"");
        QVERIFY2(frenchIn(error.english).isEmpty(), qPrintable(error.english));
        try {
            run(testdb::fresh("sqlite"), Command{"ComTest", "SELECT ? AS v", {parameter}, std::nullopt}, {typed});
            QFAIL("the value was taken");
        } catch (const InputError& e) {
            // text(true) gives the English message and text(false) the French one, both after the
            // same "0  " prefix.
            QCOMPARE(e.text(true), "0  " + error.english);
            QCOMPARE(e.text(false), "0  " + error.french);
        }
    }

    void formats_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("english");
        // Formats are passed through the data table as ints and cast back in formats().
        const int none = int(NumberFormat::None), whole = int(NumberFormat::Whole),
                  two = int(NumberFormat::TwoDecimals), amount = int(NumberFormat::Amount);
        QTest::newRow("plain double") << QVariant(0.192) << none << "0,192"
                                      << "0.192";
        QTest::newRow("plain whole double") << QVariant(1500.0) << none << "1500"
                                            << "1500";
        // The sum's binary noise is trimmed: 118393.32699999993 prints as 118393.327.
        QTest::newRow("plain sum with binary noise") << QVariant(118393.32699999993) << none << "118393,327"
                                                     << "118393.327";
        QTest::newRow("plain integer") << QVariant(qlonglong(123456)) << none << "123456"
                                       << "123456";
        QTest::newRow("plain text") << QVariant("00123") << none << "00123"
                                    << "00123";
        QTest::newRow("date") << QVariant(QDate(2026, 3, 1)) << none << "01-03-2026"
                              << "01-03-2026";
        QTest::newRow("empty") << QVariant() << amount << ""
                               << "";
        // Halves round away from zero: 1234.5 gives 1235 and -2.5 gives -3, while -0.2 gives "0",
        // not "-0".
        QTest::newRow("0 rounds") << QVariant(1234.5) << whole << "1235"
                                  << "1235";
        QTest::newRow("0 negative") << QVariant(-2.5) << whole << "-3"
                                    << "-3";
        QTest::newRow("0 tiny negative") << QVariant(-0.2) << whole << "0"
                                         << "0";
        // Text that reads as a number is formatted as one; other text is printed unchanged.
        QTest::newRow("0 text number") << QVariant("160.9") << whole << "161"
                                       << "161";
        QTest::newRow("0 text") << QVariant("n/a") << whole << "n/a"
                                << "n/a";
        QTest::newRow("0.00") << QVariant(3.14159) << two << "3,14"
                              << "3.14";
        QTest::newRow("0.00 whole") << QVariant(qlonglong(3)) << two << "3,00"
                                    << "3.00";
        // Grouping follows the locale, a no-break space in French and a comma in English, and both
        // put the dollar sign after a no-break space.
        QTest::newRow("amount") << QVariant(1234567.456) << amount << "1\u00a0234\u00a0567,46\u00a0$"
                                << "1,234,567.46\u00a0$";
        QTest::newRow("amount credit") << QVariant(-20.5) << amount << "-20,50\u00a0$"
                                       << "-20.50\u00a0$";
    }
    void formats()
    {
        QFETCH(QVariant, value);
        QFETCH(int, format);
        QFETCH(QString, french);
        QFETCH(QString, english);
        QCOMPARE(formatValue(value, NumberFormat(format), QLocale(QLocale::French, QLocale::Canada)), french);
        QCOMPARE(formatValue(value, NumberFormat(format), QLocale(QLocale::English, QLocale::Canada)), english);
    }

    void pageHeaderAndCountOnEveryPage()
    {
        // 120 one-line rows are enough for at least three pages.
        const Document doc = paginate(listing(1), numbers(120), printContext());
        QVERIFY(doc.pages.size() >= 3);
        const QString count = QString::number(doc.pages.size());
        int printed = 0;
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            const Page& page = doc.pages[p];
            QCOMPARE(texts(page).count("Num"), 1);
            QCOMPARE(texts(page).count("TITRE"), p == 0 ? 1 : 0);
            // Page number, "/", page count side by side at the foot of the page.
            const Item* slash = findLast(page, "/");
            QVERIFY(slash);
            // The footer places the page number, "/" and the page count as consecutive items, so
            // their neighbours are found by pointer steps.
            const Item* number = slash - 1;
            const Item* total = slash + 1;
            QCOMPARE(number->text, QString::number(p + 1));
            QCOMPARE(total->text, count);
            QCOMPARE(number->rect.top(), total->rect.top());
            QVERIFY(number->rect.right() < slash->rect.left() && slash->rect.right() < total->rect.left());
            // The footer ends inside the 1440-twip bottom margin.
            QVERIFY(total->rect.bottom() <= doc.pageHeight - 1440);
            for (const Item& item : page.items)
                QVERIFY2(!item.text.contains('%'), qPrintable(item.text));
            printed += int(std::count_if(page.items.begin(), page.items.end(), isRow));
        }
        QCOMPARE(printed, 120);
        // The rows start under the report header on page 1, under the page header after.
        const Item* first = find(doc.pages[0], "1");
        const Item* header = find(doc.pages[0], "Num");
        QVERIFY(first->rect.top() > header->rect.top());
        // On page 1, the page header starts below the top margin plus the report header's height.
        QCOMPARE(header->rect.top(), 1440 + listing(1).section(Band::ReportHeader)->heightTwips());
    }

    void aBandIsNeverCut()
    {
        const Layout layout = listing(5);
        // Rows must end above this top of the page footer.
        const int footerTop = layout.pageHeight - 1440 - layout.section(Band::PageFooter)->heightTwips();
        const Document doc = paginate(layout, numbers(60), printContext());
        QVERIFY(doc.pages.size() > 2);
        for (const Page& page : doc.pages) {
            // The five lines of each row sit on the same page, above the footer.
            QMap<QString, int> lines;
            for (const Item& item : page.items)
                if (item.rect.left() == 1440 && item.text.toInt() > 0) {
                    ++lines[item.text];
                    QVERIFY(item.rect.bottom() < footerTop);
                }
            for (int n : lines)
                QCOMPARE(n, 5);
        }
    }

    void groupHeaderStaysWithItsFirstRow()
    {
        Layout layout = listing(1);
        // A group header inserted after the page header, before the detail band; a group footer
        // goes after the detail band.
        layout.sections.insert(layout.sections.begin() + 2, Section{Band::GroupHeader, {field("g", 0).bolded()}, 2000});
        layout.sections.insert(layout.sections.begin() + 4, Section{Band::GroupFooter, {label("fin", 0)}});
        Rows rows{{"g", "n"}, {}};
        // 200 rows in groups of 25: rows 1 to 25 are G0, up to G7.
        for (int i = 1; i <= 200; ++i)
            rows.rows.push_back({QString("G%1").arg((i - 1) / 25), qlonglong(i)});
        const Document doc = paginate(layout, group("ComTest", rows, Grouping{{"g"}, {}}), printContext());
        for (const Page& page : doc.pages) {
            for (size_t i = 0; i < page.items.size(); ++i)
                if (page.items[i].text.startsWith('G')) {
                    // The next thing placed under a group header is a row, never the page footer.
                    QVERIFY(i + 1 < page.items.size());
                    QVERIFY(page.items[i + 1].text.toInt() > 0);
                }
        }
        // Every row is under its own group's header on its page: a group that
        // goes on on a new page heads it again.
        for (const Page& page : doc.pages) {
            QString current;
            for (const Item& item : page.items) {
                if (item.text.startsWith('G'))
                    current = item.text;
                else if (isRow(item))
                    QCOMPARE(current, QString("G%1").arg((item.text.toInt() - 1) / 25));
            }
        }
    }

    // Kept together, a group too long for the rest of a page starts the next
    // one whole; a group too long for any page still prints.
    void groupsKeptTogether()
    {
        Layout layout = listing(1);
        layout.keepGroupsTogether = true;
        layout.sections.insert(layout.sections.begin() + 2, Section{Band::GroupHeader, {field("g", 0).bolded()}});
        Rows rows{{"g", "n"}, {}};
        // 120 rows in groups of 7 give groups G0 to G17; rows 113 to 119 are G16 and row 120 alone
        // is G17.
        for (int i = 1; i <= 120; ++i)
            rows.rows.push_back({QString("G%1").arg((i - 1) / 7), qlonglong(i)});
        const Document doc = paginate(layout, group("ComTest", rows, Grouping{{"g"}, {}}), printContext());
        QVERIFY(doc.pages.size() > 2);
        QMap<QString, std::set<size_t>> pagesOfGroup;
        for (size_t p = 0; p < doc.pages.size(); ++p)
            for (const Item& item : doc.pages[p].items)
                if (isRow(item))
                    pagesOfGroup[QString("G%1").arg((item.text.toInt() - 1) / 7)].insert(p);
        QCOMPARE(pagesOfGroup.size(), 18);
        // Each group's rows are placed on one page only.
        for (auto group = pagesOfGroup.begin(); group != pagesOfGroup.end(); ++group)
            QVERIFY2(group->size() == 1, qPrintable(group.key()));
    }

    void codesOfTheLabels()
    {
        Layout layout = listing(1);
        // Labels with codes added to the report header: "%d" for the date, then "%i" and "%p" on a
        // line below.
        layout.sections[0].controls.push_back(label("%d", 7200));
        layout.sections[0].controls.push_back(label("Période: %i (%p)", 0).at(576));
        // The title holds "%p" and "100%" itself; the expected text shows they are printed as they
        // are, while the label's own "%p" becomes page 1.
        const Document doc = paginate(layout, numbers(1), printContext("pour %p et 100%"));
        QCOMPARE(doc.pages.size(), size_t(1));
        QVERIFY(find(doc.pages[0], "30-04-2026"));
        QVERIFY(find(doc.pages[0], "Période: pour %p et 100% (1)"));
    }

    void anEmptyResultStillPrintsItsHeaders()
    {
        const Document doc = paginate(listing(2), numbers(0), printContext());
        QCOMPARE(doc.pages.size(), size_t(1));
        QVERIFY(find(doc.pages[0], "TITRE"));
        QVERIFY(find(doc.pages[0], "Num"));
        // "1" appears twice: the page number and the page count.
        QCOMPARE(texts(doc.pages[0]).count("1"), 2); // page 1 of 1
    }

    void layoutThatDoesNotFitItsResult()
    {
        // A field naming a column the result does not have is refused.
        Layout wrongColumn = listing(1);
        wrongColumn.sections[2].controls.push_back(field("absent", 2000));
        QVERIFY_THROWS_EXCEPTION(LayoutError, paginate(wrongColumn, numbers(3), printContext()));
        Layout groupOfFlat = listing(1);
        // A group field in a detail band over a flat result is refused.
        groupOfFlat.sections[2].controls.push_back(field("n", 2000).ofGroup());
        QVERIFY_THROWS_EXCEPTION(LayoutError, paginate(groupOfFlat, numbers(3), printContext()));
        Layout fieldInHeader = listing(1);
        // A field placed in the page header is refused.
        fieldInHeader.sections[1].controls.push_back(field("n", 2000));
        QVERIFY_THROWS_EXCEPTION(LayoutError, paginate(fieldInHeader, numbers(3), printContext()));
    }
};

QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
