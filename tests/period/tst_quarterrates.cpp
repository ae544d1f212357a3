/*
 * Tests how quarterly tax-rate matrices are parsed, imported and chosen for a fuel-tax return.
 * `parseQuarter` and `quarterOf` map between quarter text and its first and last periods.
 * `importQuarter` turns "code,tax,surtax" rows into CSV records for `importRates`. `fleet` posts
 * four totals over Q3 and Q4 of 2026 and gives `ltetat` rates no matrix uses, so each expected
 * line shows which source a return took. The tests check `computeIfta`'s lines, the refusals it
 * shares with `quarterFigures`, re-import, and the before-filing checks for jurisdictions without
 * a rate.
 */
#include "period/filingchecks.h"
#include "period/ifta.h"
#include "period/periodinput.h"
#include "period/quarterfigures.h"
#include "period/quarterrates.h"
#include "postedrows.h"
#include "reference/rateimport.h"
#include "testdatabase.h"

#include <QTest>
#include <functional>

using namespace period;
using reference::rateimport::importRates;
using reference::rateimport::parseQuarter;
using reference::rateimport::quarterOf;
using reference::rateimport::quarterText;
using store::Connection;

namespace {

// A quarter's matrix as the office imports it: "code,tax,surtax" records.
void importQuarter(Connection& c, const QString& quarter, const QStringList& rows)
{
    store::Bilingual error;
    // The header row maps each record's three fields onto `etcode`, `ettxfc` and `ettxfa`.
    const auto records = store::csv::read(QStringLiteral("etcode,ettxfc,ettxfa\n") + rows.join('\n'), &error);
    const reference::rateimport::Outcome outcome = importRates(c, records, parseQuarter(quarter));
    // Any refusal fails the test and prints the joined French texts.
    QVERIFY2(outcome.refusals.isEmpty(), qPrintable(store::joined(outcome.refusals, "\n").french));
}

// Each line as "name|taxable litres|rate|amount".
QStringList lines(const IftaResult& result)
{
    QStringList out;
    for (const IftaLine& l : result.lines)
        out << QStringList{l.etat, QString::number(l.fueltx.toDouble(), 'g', 12),
                           QString::number(l.tauxtx.toDouble(), 'g', 12), QString::number(l.montpa.toDouble(), 'g', 12)}
                   .join('|');
    return out;
}

// Q3 and Q4 of 2026 posted; ltetat holds rates no quarter has.
void fleet(Connection& c)
{
    for (const char* spec : {"TR|T1|QC|202607|300|1000", "TR|T1|ON|202609|200|500", "TR|T1|QC|202610|100|400",
                             "TR|T1|ON|202612|100|100"})
        testdb::postTotal(c, QString::fromLatin1(spec));
    // Rates 0.5 and 0.01 are unlike any imported matrix, so an amount at 0.5 or a surtax line at
    // 0.01 shows `ltetat` was used.
    c.exec("UPDATE ltetat SET ettxfc = 0.5, ettxfa = 0.01 WHERE etcode IN ('QC', 'ON')");
}

// The Q3 matrix gives both jurisdictions a tax rate and no surtax.
const QStringList kQ3{"QC,0.2,0", "ON,0.147,0"};
const QStringList kQ4{"QC,0.3,0.02"}; // ON left out: no rate for it that quarter

} // namespace

class TestQuarterRates : public QObject {
    Q_OBJECT
private slots:
    void quarters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // A first period of 0 marks text that must be refused. Lowercase "t" is read like "Q", and
        // surrounding spaces are accepted.
        QTest::newRow("2026Q3") << "2026Q3" << 202607 << 202609;
        QTest::newRow("French T") << "2026t1" << 202601 << 202603;
        QTest::newRow("Q4") << " 2025Q4 " << 202510 << 202512;
        QTest::newRow("Q5") << "2026Q5" << 0 << 0;
        QTest::newRow("no year") << "Q3" << 0 << 0;
        QTest::newRow("first year") << "2000Q1" << 200001 << 200003;
        QTest::newRow("last year") << "2099Q4" << 209910 << 209912;
        QTest::newRow("before") << "1899Q1" << 0 << 0;
        QTest::newRow("after") << "9999Q4" << 0 << 0;
    }
    void quarters()
    {
        QFETCH(QString, text);
        QFETCH(int, first);
        QFETCH(int, last);
        const std::optional<Quarter> q = parseQuarter(text);
        QCOMPARE(q.has_value(), first != 0);
        if (q) {
            QCOMPARE(q->firstPeriod(), first);
            QCOMPARE(q->lastPeriod(), last);
            // Either boundary period of a quarter maps back to the same quarter.
            QCOMPARE(quarterOf(first), *q);
            QCOMPARE(quarterOf(last), *q);
        }
    }

    // Which rates a return takes, by the matrices stored and its periods.
    void choice_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Otherwise `source` holds the quarter text expected in `result.rateQuarter`.
        QTest::addColumn<QString>("source"); // "" for ltetat, "refused"
        QTest::addColumn<QStringList>("expected");
        for (const QString& e : testdb::engines()) {
            const QByteArray n = e.toUtf8();
            // Only the rate differs from the `ltetat` case: QUEBEC's 16.5 at 0.5 becomes 6.6 at
            // 0.2, both 33 times the rate. `q3Lines` has no surtax lines.
            const QStringList q3Lines{"ONTARIO|167|0.147|-4.85", "QUEBEC|333|0.2|6.6"};
            QTest::addRow("%s nothing stored: ltetat", n.constData())
                << e << QStringList{} << "202607" << "202609" << ""
                << QStringList{"ONTARIO|167|0.5|-16.5", "ONTARIO (surtaxe)|166.667|0.01|1.67",
                               "QUEBEC|333|0.5|16.5", "QUEBEC (surtaxe)|333.333|0.01|3.33"};
            QTest::addRow("%s Q3 stored", n.constData())
                << e << QStringList{"2026Q3"} << "202607" << "202609" << "2026Q3" << q3Lines;
            // Importing Q4 later must not change the Q3 return; `choice` compares it with the
            // lines computed right after the Q3 import.
            QTest::addRow("%s Q3 after Q4 is imported: unchanged", n.constData())
                << e << QStringList{"2026Q3", "2026Q4"} << "202607" << "202609" << "2026Q3" << q3Lines;
            // The Q4 matrix lacks ON while ON has Q4 rows, so the return is refused rather than
            // falling back to `ltetat`.
            QTest::addRow("%s Q4 takes its own, ON has none: refused", n.constData())
                << e << QStringList{"2026Q3", "2026Q4"} << "202610" << "202612" << "refused"
                << QStringList{"ON (ONTARIO) has distance or fuel but no tax rate (Rates of quarter 2026Q4)"};
            QTest::addRow("%s Q4 not stored: ltetat", n.constData())
                << e << QStringList{"2026Q3"} << "202610" << "202611" << ""
                << QStringList{"QUEBEC|100|0.5|0", "QUEBEC (surtaxe)|100|0.01|1"};
            QTest::addRow("%s two quarters, none stored: ltetat", n.constData())
                << e << QStringList{} << "202607" << "202612" << ""
                << QStringList{"ONTARIO|210|0.5|-45", "ONTARIO (surtaxe)|209.79|0.01|2.1",
                               "QUEBEC|490|0.5|45", "QUEBEC (surtaxe)|489.51|0.01|4.9"};
            // A span over two quarters is refused as soon as either quarter has a stored matrix.
            QTest::addRow("%s two quarters once one is stored: refused", n.constData())
                << e << QStringList{"2026Q4"} << "202607" << "202612" << "refused"
                << QStringList{"the rates of quarter 2026Q4 are stored"};
            // A matrix of a quarter outside the span does not count, so `ltetat` is used as if
            // nothing were stored.
            QTest::addRow("%s two quarters, another year's matrix: ltetat", n.constData())
                << e << QStringList{"2019Q1"} << "202607" << "202612" << ""
                << QStringList{"ONTARIO|210|0.5|-45", "ONTARIO (surtaxe)|209.79|0.01|2.1",
                               "QUEBEC|490|0.5|45", "QUEBEC (surtaxe)|489.51|0.01|4.9"};
        }
    }
    void choice()
    {
        QFETCH(QString, engine);
        QFETCH(QStringList, stored);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, source);
        QFETCH(QStringList, expected);
        Connection c(testdb::fresh(engine));
        fleet(c);
        const WorkSession session = newWorkSession();
        const IftaRequest request{"TR", first, last};
        // The return of the quarter as it was before the next quarter came.
        std::optional<QStringList> before;
        for (const QString& quarter : stored) {
            // The matrix is chosen by the quarter text's suffix.
            importQuarter(c, quarter, quarter.endsWith("Q3") ? kQ3 : kQ4);
            // Captured before any later quarter is imported, to show that import leaves this
            // return unchanged.
            if (source == "2026Q3" && quarter.endsWith("Q3"))
                before = lines(computeIfta(c, session, request));
        }
        if (source == "refused") {
            try {
                computeIfta(c, session, request);
                QFAIL("not refused");
            } catch (const store::Refusal& refusal) {
                // Only the first expected text is checked, as a substring of the English message.
                QVERIFY2(refusal.english().contains(expected.front()), qPrintable(refusal.english()));
            }
            return;
        }
        const IftaResult result = computeIfta(c, session, request);
        QCOMPARE(lines(result), expected);
        if (before)
            QCOMPARE(*before, expected);
        // An empty string stands for "no quarter's rates", which matches an empty `source`.
        QCOMPARE(result.rateQuarter ? quarterText(*result.rateQuarter, true) : QString(), source);
        // ltetat is never what a quarter's import writes.
        QCOMPARE(c.scalar("SELECT ettxfc FROM ltetat WHERE etcode = 'QC'").toDouble(), 0.5);
    }

    // A request is refused for what is wrong with it, never found to hold no
    // data: periods reversed, a month past 12, two quarters of stored rates
    // (named), for the return and the dashboard alike.
    void requestRefused_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("english");
        QTest::newRow("reversed") << "202609"
                                  << "202607"
                                  << "The first period 202609 is after the last period 202607.";
        QTest::newRow("month 13") << "202607"
                                  << "202613"
                                  << "The period \"202613\" has no valid month: the month is 01 to 12.";
        QTest::newRow("two quarters") << "202609"
                                      << "202610"
                                      << "The periods 202609 to 202610 span more than one quarter, and the rates "
                                         "of quarter 2026Q4 are stored: the other periods would be taxed at its "
                                         "rates. Ask for one quarter's return at a time.";
    }
    void requestRefused()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, english);
        Connection c(testdb::fresh("sqlite"));
        // With Q4 stored, the span 202609 to 202610 is refused.
        importQuarter(c, "2026Q4", kQ4);
        const WorkSession session = newWorkSession();
        // Yields an empty string when nothing is thrown, so a request that goes through fails the
        // comparison.
        const auto refusal = [](const std::function<void()>& request) {
            try {
                request();
            } catch (const store::Refusal& r) {
                return r.texts().english;
            }
            return QString();
        };
        QCOMPARE(refusal([&] { computeIfta(c, session, {"TR", first, last}); }), english);
        // `quarterFigures` takes integer periods, so it is asked only when `periodNumber` accepts
        // both texts.
        if (periodNumber(first) && periodNumber(last))
            QCOMPARE(refusal([&] { quarterFigures(c, session, "TR", first.toInt(), last.toInt()); }), english);
    }

    // A file imported again updates its own jurisdictions; the rates read
    // back as the digits typed.
    void reimport_data() { testdb::addEngineRows(); }
    void reimport()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        importQuarter(c, "2026Q3", kQ3);
        // The second file holds only QC, and its rate is written "0.2020".
        importQuarter(c, "2026Q3", {"QC,0.2020,0"});
        const RateChoice rates = ratesOfQuarter(c, *parseQuarter("2026Q3"));
        // Still two codes: ON, left out of the second file, keeps its earlier row.
        QCOMPARE(rates.byCode.size(), 2);
        QCOMPARE(rates.of("QC").tax, QString("0.202"));
        QCOMPARE(rates.of("ON").tax, QString("0.147")); // left out of the second file: kept
    }

    // The checks name the jurisdictions that have distance and no rate for
    // their quarter.
    void checks_data() { testdb::addEngineRows(); }
    void checks()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        fleet(c);
        importQuarter(c, "2026Q4", kQ4);
        // Collects the French text of `NoTaxRate` findings only, ignoring other kinds.
        const auto texts = [&c](int first, int last) {
            QStringList out;
            for (const Finding& f : checkBeforeFiling(c, "TR", first, last))
                if (f.kind == Finding::Kind::NoTaxRate)
                    out << f.text.french;
            return out;
        };
        // In Q4 only ON lacks a rate, since the Q4 matrix holds QC alone.
        QCOMPARE(texts(202610, 202612),
                 QStringList{"Juridiction ON (ONTARIO) : 100 km parcourus, aucun taux de taxe pour le trimestre 2026T4"});
        QCOMPARE(texts(202607, 202609), QStringList{}); // ltetat's rates
    }
};

// Builds a `main` that runs every private slot without creating a GUI application.
QTEST_GUILESS_MAIN(TestQuarterRates)
#include "tst_quarterrates.moc"
