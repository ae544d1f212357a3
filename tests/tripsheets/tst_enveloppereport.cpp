/*
 * Tests the trip-sheet list report. ranges runs the report's query, on each engine testdb
 * provides, over four seeded trip sheets: it checks filtering by unit and driver ranges, the
 * columns, and that a deleted sheet disappears. layout paginates 120 made-up rows and checks in
 * twips where the title, headings and first detail values land, and what every page repeats.
 */
#include "report/reportpages.h"
#include "testdatabase.h"
#include "tripsheets/enveloppereport.h"
#include "tripsheets/enveloppes.h"

#include <QTest>

using namespace store::report;
using namespace tripsheets;

namespace {

// Every line has the same province, date, figures (100 × 1.25 = 125) and endevi; only the type
// varies.
LigneEnveloppe ligne(const char* type)
{
    LigneEnveloppe l;
    l.entype = QString::fromLatin1(type);
    l.enprov = QStringLiteral("QC");
    l.endtfa = QDate(2004, 3, 2);
    l.enquan = 100;
    l.entaux = 1.25;
    l.enmont = 125;
    l.endevi = QStringLiteral("C");
    return l;
}

// Trip sheets of two companies: TR 1 (three lines) and XX 1 share a number.
void seed(const store::DbConfig& config)
{
    // TR 4 sits at the unit bound ZZZZZZ with driver 40, and XX 1 uses unit "0" with driver 100,
    // so each range case has rows at or just past its ends.
    store::Connection c(config);
    const QDate date(2004, 3, 5);
    ecrireEnveloppe(c, {"TR", 1, "T100", 12, date, 200403}, {ligne("CA"), ligne("CB"), ligne("MI")});
    ecrireEnveloppe(c, {"TR", 2, "A1", 5, date, 200403}, {ligne("CA")});
    ecrireEnveloppe(c, {"XX", 1, "0", 100, date, 200404}, {ligne("CA"), ligne("MI")});
    ecrireEnveloppe(c, {"TR", 4, "ZZZZZZ", 40, date, 200403}, {ligne("MI")});
}

// The named column's values as text, in query order.
QStringList column(const Result& result, const char* name)
{
    const int index = result.detail.columnIndex(QString::fromLatin1(name));
    QStringList values;
    for (const QVector<QVariant>& row : result.detail.rows)
        values << row[index].toString();
    return values;
}

// The fixed print date fills the header's date item that layout checks.
PrintContext printContext() { return {{}, QDate(2026, 12, 15), QLocale(QLocale::French, QLocale::Canada), {}}; }

// Pointers into page.items, so they stay valid only while the page does.
std::vector<const Item*> itemsOf(const Page& page, const QString& text)
{
    std::vector<const Item*> found;
    for (const Item& item : page.items)
        if (item.text == text)
            found.push_back(&item);
    return found;
}

} // namespace

class TestEnveloppeReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    // One row per stored line, by trip-sheet number, every company; equipment
    // codes compare as text, drivers as numbers, both bounds inclusive.
    void ranges_data() { testdb::addEngineRows(); }
    void ranges()
    {
        QFETCH(QString, engine);
        const store::DbConfig config = testdb::fresh(engine);
        seed(config);
        // values holds the lowest and highest unit, then the lowest and highest driver; numbers
        // are compared in order, units after sorting.
        struct Case {
            const char* name;
            QVariantList values;
            QStringList numbers;
            QStringList units;
        };
        // The defaults give seven rows: three for TR 1, one for TR 2, two for XX 1 and one for TR
        // 4.
        const std::vector<Case> cases = {
            {"defaults", {"******", "ZZZZZZ", 0, 9999}, {"1", "1", "1", "1", "1", "2", "4"}, {}},
            {"one unit", {"T100", "T100", 0, 9999}, {"1", "1", "1"}, {"T100", "T100", "T100"}},
            {"unit range", {"A", "T100"}, {"1", "1", "1", "2"}, {"T100", "T100", "T100", "A1"}},
            {"reversed units", {"ZZZZZZ", "A", 0, 9999}, {}, {}},
            // As text, 100 would fall between 40 and 5.
            {"drivers 5 to 40", {"******", "ZZZZZZ", 5, 40}, {"1", "1", "1", "2", "4"}, {}},
            {"one driver", {"******", "ZZZZZZ", 100, 100}, {"1", "1"}, {"0", "0"}},
            {"reversed drivers", {"******", "ZZZZZZ", 40, 5}, {}, {}},
        };
        for (const Case& c : cases) {
            QVariantList values = c.values;
            // Two-value cases take every driver from 0 to 9999.
            if (values.size() == 2)
                values << 0 << 9999;
            // "unit range" takes T100 and A1 but not "0", which sorts before "A", nor ZZZZZZ.
            const Result result = run(config, enveloppeReport().command, values);
            QCOMPARE(column(result, "ennume"), c.numbers);
            if (!c.units.isEmpty()) {
                QStringList units = column(result, "encoeq");
                QStringList expected = c.units;
                units.sort();
                expected.sort();
                QCOMPARE(units, expected);
            }
        }

        // A trip sheet of three lines gives three identical rows.
        const Result one = run(config, enveloppeReport().command, {"T100", "T100", 12, 12});
        // TR 1's three lines give three rows, which are identical because every column comes from
        // the trip sheet itself.
        QCOMPARE(one.detail.rows.size(), size_t(3));
        QCOMPARE(one.detail.rows[1], one.detail.rows[0]);
        QCOMPARE(one.detail.rows[2], one.detail.rows[0]);
        QCOMPARE(one.detail.columns, QStringList({"ennume", "encoeq", "enchau", "endate", "enperi"}));

        // A deleted (or posted) trip sheet is no longer listed.
        store::Connection c(config);
        effacerEnveloppe(c, {"TR", 1});
        // Once TR 1 is deleted, the T100 range returns nothing.
        QVERIFY(run(config, enveloppeReport().command, {"T100", "T100", 0, 9999}).detail.rows.empty());
    }

    // Places in twips from the page's corner: margins of 1440, a report header
    // 1110 high, a page header 426 high, rows 240 apart; values as stored.
    void layout()
    {
        const Definition& report = enveloppeReport();
        QCOMPARE(report.layout.name, QString("EnveloppeReport"));
        QCOMPARE(report.layout.width, 9063);
        Rows rows{{"ennume", "encoeq", "enchau", "endate", "enperi"}, {}};
        // 120 rows are enough to need more than one page.
        for (int i = 1; i <= 120; ++i)
            rows.rows.push_back({i, QString("T%1").arg(i), 12, QDate(2004, 3, 5), 200403});
        const Document document = paginate(report.layout, group("ComEnveloppe", rows, {}), printContext());
        QCOMPARE(document.caption, QString("Liste des Enveloppes"));
        QVERIFY(document.pages.size() > 1);

        const Page& first = document.pages.front();
        struct Case {
            QString text;
            int left;
            int top;
        };
        // Headings start below the top margin of 1440 and the 1110-high report header.
        const int header = 1440 + 1110;
        const int detail = header + 426;
        // Each left is relative to the left margin; the loop adds 1440. The detail period sits at
        // 5616, left of its heading at 5760.
        const std::vector<Case> cases = {
            {"LISTE DES ENVELOPPES", 1584, 1440 + 288},
            {"15-12-2026", 5616, 1440 + 288},
            {"Numéro Env.", 0, header},
            {"Équipement", 1440, header},
            {"Chauffeur", 2880, header},
            {"Date Env.", 4320, header},
            {"Période", 5760, header},
            {"1", 0, detail},
            {"T1", 1440, detail},
            {"12", 2880, detail},
            {"05-03-2004", 4320, detail},
            {"200403", 5616, detail},
            {"T2", 1440, detail + 240},
        };
        for (const Case& c : cases) {
            const std::vector<const Item*> items = itemsOf(first, c.text);
            QVERIFY2(!items.empty(), qPrintable(c.text));
            QCOMPARE(items.front()->rect.left(), 1440 + c.left);
            QCOMPARE(items.front()->rect.top(), c.top);
        }
        // The title is 435 twips high and bold.
        QCOMPARE(itemsOf(first, "LISTE DES ENVELOPPES").front()->rect.height(), 435);
        QVERIFY(itemsOf(first, "LISTE DES ENVELOPPES").front()->bold);

        // Every page: the column headings, the rule under them and the common footer.
        for (const Page& page : document.pages) {
            QCOMPARE(itemsOf(page, "Numéro Env.").size(), size_t(1));
            QCOMPARE(itemsOf(page, kLogoFile).size(), size_t(1));
            // The rule under the headings is 7056 wide.
            QVERIFY(std::any_of(page.items.begin(), page.items.end(), [](const Item& item) {
                return item.kind == Item::Kind::Rule && item.rect.width() == 7056;
            }));
        }
        // The title belongs to the report header, so it is absent from the last page.
        QVERIFY(itemsOf(document.pages.back(), "LISTE DES ENVELOPPES").empty());
    }
};

QTEST_GUILESS_MAIN(TestEnveloppeReport)
#include "tst_enveloppereport.moc"
