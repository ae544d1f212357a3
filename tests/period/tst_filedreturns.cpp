/*
 * Tests the keeping of IFTA returns. fileReturn stores a computed IftaResult with its request,
 * rates and filing details. readFiledReturn, latestFiledFor and filedReturns read it back, and
 * documents, CSV files and comparisons are built from that stored copy. Each engine starts from a
 * fresh database into which quarter() posts TR's 2026 third quarter and imports its rates;
 * computeIfta then works the return under a WorkSession before filing. The tests cover reprints
 * that stay unchanged after later edits, comparison with a recomputed return, the periods a filing
 * covers, and refusal of partial, duplicate or simultaneous filings. They also cover amendments
 * and findings filed over only when forced.
 */
#include "period/filedreport.h"
#include "period/filedreturns.h"
#include "period/iftacsv.h"
#include "period/iftareports.h"
#include "period/returncomparison.h"
#include "postedrows.h"
#include "reference/rateimport.h"
#include "report/reportpainter.h"
#include "testdatabase.h"

#include <QRegularExpression>
#include <QTest>
#include <atomic>
#include <mutex>
#include <thread>

using namespace period;
using store::Connection;
using store::Decimal;

namespace {

// Fails the calling check when the import refuses any row; rows are read from CSV text as code,
// tax rate, surtax rate.
void importRates(Connection& c, const QString& text, const std::optional<Quarter>& quarter)
{
    store::Bilingual error;
    QVERIFY(reference::rateimport::importRates(c, store::csv::read(text, &error), quarter).refusals.isEmpty());
}

// The third quarter of 2026 posted, its rates stored: QC with a surtax, ON
// with figures that do not fall on binary fractions.
void quarter(Connection& c)
{
    // Each spec reads company, unit, jurisdiction, period, fuel bought, distance, as the
    // late-sheet comparison below confirms. The XY row is another company's and must stay out of
    // TR's return.
    for (const char* spec : {"TR|T1|QC|202607|312.7|1033.3", "TR|T1|ON|202608|402.5|455.1", "TR|T2|NY|202609|96.2|388",
                             "XY|T1|QC|202607|999|999"})
        testdb::postTotal(c, QString::fromLatin1(spec));
    // QC's 0.011 surtax gives the return a surtax line, which is read back from the filed rates
    // further down.
    importRates(c, "QC,0.202,0.011\nON,0.147,0\nNY,0.1512,0\n", reference::rateimport::parseQuarter("2026Q3"));
}

// Every text a document prints, page by page, but the lines that differ by
// design: the printing date and the note.
QStringList printed(const store::report::Document& document, const QString& note)
{
    // Only text items count, and the note is dropped because a filed reprint carries a different
    // note from the first print.
    QStringList texts;
    for (const store::report::Page& page : document.pages)
        for (const store::report::Item& item : page.items)
            if (item.kind == store::report::Item::Kind::Text && item.text != note)
                texts << item.text;
    return texts;
}

store::report::PrintContext context()
{
    // Prints are dated 20 October 2026 in French Canadian; the reprint check later looks for
    // 20-10-2026 among the texts.
    return {{}, QDate(2026, 10, 20), QLocale(QLocale::French, QLocale::Canada), {}};
}

// The whole third quarter for TR, with every jurisdiction and unit left at their defaults, as a
// filing requires.
const IftaRequest kQ3{"TR", "202607", "202609"};

} // namespace

class TestFiledReturns : public QObject {
    Q_OBJECT
private slots:
    // Kept as filed: after the rates, ltetat and the posted data changed, the
    // filed return prints and writes the same lines, totals and rates.
    void reprintsAsFiled_data() { testdb::addEngineRows(); }
    void reprintsAsFiled()
    {
        QFETCH(QString, engine);
        const store::DbConfig db = testdb::fresh(engine);
        Connection c(db);
        quarter(c);
        const WorkSession session = newWorkSession();
        const IftaResult result = computeIfta(c, session, kQ3);
        store::report::PrintContext first = context();
        // The note names the rates' quarter; printed() leaves it out when the two prints are
        // compared.
        first.note = rateSourceText(result.rateQuarter, false);
        const store::report::Document original = iftaDocument(db, session, kQ3, first);
        const QByteArray csv = iftaCsv(result.lines, result.rateQuarter);
        // The first filing of the database gets number 1, as the note text checked below shows.
        const int id = fileReturn(c, session, kQ3, result, "user1", QDateTime({2026, 10, 20}, {14, 5}));

        // New rates, a renamed and retaxed QC, and a new sheet posted after filing; the next check
        // proves a fresh computation now differs, so any match below comes from the stored copy.
        importRates(c, "QC,0.3,0\nON,0.2,0\nNY,0.2,0\n", reference::rateimport::parseQuarter("2026Q3"));
        c.exec("UPDATE ltetat SET ettxfc = 0.9, etnome = 'QUÉBEC' WHERE etcode = 'QC'");
        testdb::postTotal(c, "TR|T3|ON|202609|50|500");
        QVERIFY(computeIfta(c, session, kQ3).lines.front().tauxtx != result.lines.front().tauxtx);

        const std::optional<FiledReturn> filed = readFiledReturn(c, id);
        QVERIFY(filed);
        QCOMPARE(iftaCsv(filed->lines, filed->rateQuarter), csv);
        QCOMPARE(filed->rateQuarter, result.rateQuarter);
        QCOMPARE(filed->averageConsumption, result.averageConsumption);
        // Three rates are kept, one for each jurisdiction of the quarter. Index 2 is QC, after NY
        // and ON.
        QCOMPARE(filed->rates.size(), size_t(3));
        QCOMPARE(filed->rates[2].code, QString("QC"));
        // The name stays QUEBEC as it stood at filing, although ltetat now says QUÉBEC.
        QCOMPARE(filed->rates[2].name, QString("QUEBEC"));
        // Rates are kept as text, the 0.202 imported before filing rather than the later 0.3.
        QCOMPARE(filed->rates[2].rates.tax, QString("0.202"));
        QCOMPARE(filed->rates[2].rates.surtax, QString("0.011"));
        const store::report::Document reprint = filedReturnDocument(*filed, context(), false);
        QCOMPARE(printed(reprint, filedNote(*filed, false)), printed(original, first.note));
        QCOMPARE(filedNote(*filed, false),
                 QString("Déclaration produite le 2026-10-20 14:05 par user1 (n° 1) — Taux du trimestre 2026T3"));
        QCOMPARE(filed->request.company, QString("TR"));
        QCOMPARE(filed->filedAt, QDateTime({2026, 10, 20}, {14, 5}));

        // Reprinted another day: dated as filed, and the same file as before.
        store::report::PrintContext later = context();
        // A later print date must not change a filed return: the dates printed, the PDF bytes and
        // the creation date all follow the filing.
        later.printDate = QDate(2027, 1, 5);
        const store::report::Document again = filedReturnDocument(*filed, later, false);
        const QStringList texts = printed(again, {});
        QVERIFY2(texts.contains("20-10-2026") && !texts.contains("05-01-2027"), qPrintable(texts.join('|')));
        const QByteArray pdf = store::report::pdfBytes(again);
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(store::report::pdfBytes(reprint), pdf);
        QVERIFY(pdf.contains("/CreationDate (D:20261020"));
    }

    // A late trip sheet posted after filing: the amended return differs from
    // the filed one by exactly that sheet's distance and fuel.
    void comparesWithLateSheet_data() { testdb::addEngineRows(); }
    void comparesWithLateSheet()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        quarter(c);
        const WorkSession session = newWorkSession();
        fileReturn(c, session, kQ3, computeIfta(c, session, kQ3), "user1", QDateTime::currentDateTime());
        testdb::postTotal(c, "TR|T9|ON|202609|120.3|455.7"); // the late sheet
        const IftaResult amended = computeIfta(c, session, kQ3);
        const std::optional<FiledReturn> filed = latestFiledFor(c, kQ3);
        QVERIFY(filed);
        // Filed and recomputed lines are paired by etat, with a Total line last.
        const std::vector<ComparedLine> lines = compareReturns(filed->lines, amended.lines);
        QStringList differences;
        for (const ComparedLine& l : lines)
            differences
                << QStringList{l.etat, difference(l.filedKm, l.newKm).value_or(Decimal::whole(-1)).toShortestString(),
                               difference(l.filedBought, l.newBought).value_or(Decimal::whole(-1)).toShortestString()}
                       .join('|');
        // Only Ontario moves, by the late sheet's 455.7 km and 120.3 of fuel.
        QCOMPARE(differences, (QStringList{"NEW YORK|0|0", "ONTARIO|455.7|120.3", "QUEBEC|0|0",
                                           "QUEBEC (surtaxe)|-1|-1", "Total|455.7|120.3"}));
        // The amounts move with the new average, and the total says by how much.
        Decimal change;
        // The loop stops before the last line, the Total, whose difference must equal this sum.
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            change += *difference(lines[i].filedAmount, lines[i].newAmount);
        QCOMPARE(*difference(lines.back().filedAmount, lines.back().newAmount), change);
        QVERIFY(comparisonCsv(lines).startsWith("etat,kmparc_filed,kmparc_new,kmparc_diff,"));
        // Ontario's filed 455.1 km plus the late 455.7 gives 910.8 new, a difference of 455.7.
        QVERIFY(comparisonCsv(lines).contains("\nONTARIO,455.1,910.8,455.7,"));
    }

    // The comparison prints both sides as the return printed them, each Écart
    // as the difference of the figures above it, the taxable litres' total
    // without the surtax lines, and a line's rows on one page under its name.
    void comparisonAsPrinted()
    {
        // Keeps an absent figure absent, the way a surtax line has no distance and no fuel bought.
        const auto exact = [](std::optional<double> figure) {
            return figure ? std::optional(Decimal::fromDouble(*figure)) : std::nullopt;
        };
        // Distance sets both kmparc and kmtaxa; taxable fuel goes to fueltx, fuel bought to
        // fuelpa, the amount to montto.
        const auto line = [&exact](const QString& etat, std::optional<double> km, double taxable,
                                   std::optional<double> bought, double amount) {
            IftaLine l;
            l.etat = etat;
            l.kmparc = l.kmtaxa = exact(km);
            l.fueltx = Decimal::fromDouble(taxable);
            l.fuelpa = exact(bought);
            l.montto = Decimal::fromDouble(amount);
            return l;
        };
        FiledReturn filed;
        filed.request = kQ3;
        filed.filedAt = QDateTime({2026, 10, 20}, {14, 5});
        std::vector<IftaLine> recomputed;
        // Forty jurisdictions, each with 1242.44 km filed and 1243.6 new, taxable 400.6 then
        // 401.2, and an amount of 15.50 then 15.75.
        for (int i = 0; i < 40; ++i) {
            const QString etat = QString("ETAT %1").arg(i, 2, 10, QChar('0'));
            filed.lines.push_back(line(etat, 1242.44, 400.6, 300.4, 15.5));
            recomputed.push_back(line(etat, 1243.6, 401.2, 300.4, 15.75));
        }
        // The surtax line follows ETAT 00, with no distance and no fuel bought.
        filed.lines.insert(filed.lines.begin() + 1, line("ETAT 00 (surtaxe)", std::nullopt, 400.6, std::nullopt, 2));
        recomputed.insert(recomputed.begin() + 1, line("ETAT 00 (surtaxe)", std::nullopt, 401.2, std::nullopt, 2.01));

        const std::vector<ComparedLine> lines = compareReturns(filed.lines, recomputed);
        // The taxable total leaves the surtax line out: 40 × 400.6 = 16024 and 40 × 401.2 = 16048.
        QCOMPARE(lines.back().filedTaxable.value_or(Decimal()), Decimal::whole(16024));
        QCOMPARE(lines.back().newTaxable.value_or(Decimal()), Decimal::whole(16048));

        const store::report::Document document = comparisonDocument(filed, lines, context(), false);
        // Forty-one lines plus the Total cannot fit on two pages, so page breaks are exercised.
        QVERIFY(document.pages.size() > 2);
        QString all;
        for (const store::report::Page& page : document.pages) {
            QStringList texts;
            for (const store::report::Item& item : page.items)
                if (item.kind == store::report::Item::Kind::Text)
                    texts << item.text;
            all += texts.join('|') + '\n';
            // Every page must hold at least one name and exactly three rows under each name, so no
            // line's rows are split across pages.
            const qsizetype names = texts.filter(QRegularExpression("^(ETAT \\d\\d( \\(surtaxe\\))?|Total)$")).size();
            const qsizetype rows = texts.filter(QRegularExpression("^(Déclarée|Nouvelle|Écart)$")).size();
            QVERIFY(names > 0);
            QCOMPARE(rows, 3 * names);
        }
        const QString dollar = QString::fromUtf8("\u00a0$");
        // Figures print rounded: 1242.44 as 1242 and 1243.6 as 1244. The Écart row shows 2, the
        // difference of the printed figures rather than 1.16. Amounts use a comma and a
        // non-breaking space before the dollar sign.
        QVERIFY2(all.contains("ETAT 00|Déclarée|1242|401|300|15,50" + dollar + "|Nouvelle|1244|401|300|15,75" + dollar +
                              "|Écart|2|0|0|0,25" + dollar),
                 qPrintable(all));
        // Distance totals 40 × 1242.44 = 49697.6, printed 49698, and 40 × 1243.6 = 49744, so the
        // Écart is 46. Fuel bought totals 40 × 300.4 = 12016 on both sides.
        QVERIFY2(all.contains("Total|Déclarée|49698|16024|12016|"), qPrintable(all));
        QVERIFY2(all.contains("|Nouvelle|49744|16048|12016|"), qPrintable(all));
        QVERIFY2(all.contains("|Écart|46|24|0|"), qPrintable(all));
    }

    // What a filed return covers, for a posting that would be taken back.
    void covers_data() { testdb::addEngineRows(); }
    void covers()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        quarter(c);
        // Before any filing, no period belongs to a return.
        QVERIFY(!returnIncluding(c, "TR", 202608, 0));
        const WorkSession session = newWorkSession();
        fileReturn(c, session, kQ3, computeIfta(c, session, kQ3), "user1", QDateTime::currentDateTime());
        // Return 1 covers both ends of its quarter, July and September.
        QCOMPARE(returnIncluding(c, "TR", 202607, 0), std::optional<int>(1));
        QCOMPARE(returnIncluding(c, "TR", 202609, 0), std::optional<int>(1));
        QVERIFY(!returnIncluding(c, "TR", 202609, 1)); // posted after the filing
        // October lies outside the quarter, and XY's August belongs to no filed return.
        QVERIFY(!returnIncluding(c, "TR", 202610, 0));
        QVERIFY(!returnIncluding(c, "XY", 202608, 0));
        // Only the same company, periods and ranges compare with it.
        QVERIFY(!latestFiledFor(c, {"TR", "202610", "202612"}));
        QVERIFY(!latestFiledFor(c, {"TR", "202607", "202607"}));
        QVERIFY(!latestFiledFor(c, {"TR", "202608", "202609"}));
        // A narrower jurisdiction range, or a unit range as on the next line, is a different
        // selection and finds no filing.
        QVERIFY(!latestFiledFor(c, {"TR", "202607", "202609", "QC", "QC"}));
        QVERIFY(!latestFiledFor(c, {"TR", "202607", "202609", "**", "ZZ", "T1", "T1"}));
        QCOMPARE(latestFiledFor(c, kQ3)->id, 1);
        QCOMPARE(filedReturns(c, "TR").size(), size_t(1));
        QVERIFY(filedReturns(c, "XY").empty());
    }

    // Only a whole return is filed: one calendar quarter, every jurisdiction
    // and every unit.
    void wholeReturnOnly_data()
    {
        // One row per engine and per kind of partial request. Starting the jurisdiction range at
        // AC leaves out a listed jurisdiction that sorts before it.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("request");
        for (const QString& e : testdb::engines()) {
            const QByteArray n = e.toUtf8();
            QTest::addRow("%s one month", n.constData()) << e << QStringList{"202607", "202607", "**", "ZZ", "******", "ZZZZZZ"};
            QTest::addRow("%s two quarters", n.constData()) << e << QStringList{"202607", "202612", "**", "ZZ", "******", "ZZZZZZ"};
            QTest::addRow("%s some jurisdictions", n.constData()) << e << QStringList{"202607", "202609", "AA", "MZ", "******", "ZZZZZZ"};
            QTest::addRow("%s a listed jurisdiction left out", n.constData()) << e << QStringList{"202607", "202609", "AC", "ZZ", "******", "ZZZZZZ"};
            QTest::addRow("%s some units", n.constData()) << e << QStringList{"202607", "202609", "**", "ZZ", "T1", "T1"};
        }
    }
    void wholeReturnOnly()
    {
        QFETCH(QString, engine);
        QFETCH(QStringList, request);
        Connection c(testdb::fresh(engine));
        quarter(c);
        // The asked selection differs from kQ3, while the result is computed for kQ3, so the
        // refusal can only come from the request.
        const IftaRequest asked{"TR", request[0], request[1], request[2], request[3], request[4], request[5]};
        const WorkSession session = newWorkSession();
        // The request is checked before the figures are kept.
        const IftaResult result = computeIfta(c, session, kQ3);
        try {
            fileReturn(c, session, asked, result, "user1", QDateTime::currentDateTime());
            QFAIL("a part of a return was filed");
        } catch (const store::Refusal& refusal) {
            QVERIFY2(refusal.english().startsWith("Only a whole return can be filed"), qPrintable(refusal.english()));
        }
        // A refusal leaves nothing stored for TR.
        QVERIFY(filedReturns(c, "TR").empty());
    }

    // A selection is filed once; again only as an amended return, numbered
    // after the first and kept as such.
    void filedOnceThenAmended_data() { testdb::addEngineRows(); }
    void filedOnceThenAmended()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        quarter(c);
        const WorkSession session = newWorkSession();
        const QDateTime at({2026, 10, 20}, {14, 5});
        // The options' first member asks for an amendment and the second forces the filing, as
        // findingsStopFiling uses them. With nothing filed, an amendment is refused.
        QVERIFY_THROWS_EXCEPTION(store::Refusal, fileReturn(c, session, kQ3, computeIfta(c, session, kQ3), "user1",
                                                            at, {true, false})); // nothing to amend
        QCOMPARE(fileReturn(c, session, kQ3, computeIfta(c, session, kQ3), "user1", at), 1);
        testdb::postTotal(c, "TR|T9|ON|202609|120.3|455.7");
        const IftaResult late = computeIfta(c, session, kQ3);
        try {
            // Filing the same selection again, even with new figures, is refused and the message
            // cites return 1 and when it was filed.
            fileReturn(c, session, kQ3, late, "user1", at);
            QFAIL("filed twice");
        } catch (const store::Refusal& refusal) {
            QVERIFY2(refusal.english().contains("already filed (no. 1 on 2026-10-20 14:05)"),
                     qPrintable(refusal.english()));
        }
        // As an amendment the same selection is accepted and numbered 2; return 1 stays unamended.
        QCOMPARE(fileReturn(c, session, kQ3, late, "user1", at, {true, false}), 2);
        const std::optional<FiledReturn> amended = latestFiledFor(c, kQ3);
        QCOMPARE(amended->id, 2);
        QVERIFY(amended->amended());
        QVERIFY(!amended->forced);
        QCOMPARE(filedText(*amended, false), QString("Déclaration produite le 2026-10-20 14:05 par user1 (n° 2, modifiée)"));
        QVERIFY(!readFiledReturn(c, 1)->amended());
    }

    // Two programs filing the same quarter at once: one files, the other is
    // refused as already filed.
    void twoAtOnceFileOnce_data() { testdb::addEngineRows(); }
    void twoAtOnceFileOnce()
    {
        QFETCH(QString, engine);
        const store::DbConfig db = testdb::fresh(engine);
        {
            // This connection is closed at the end of the block, before the threads start; each
            // thread opens its own.
            Connection c(db);
            quarter(c);
        }
        // The counters are atomic and the failure list sits behind a mutex because both threads
        // write to them.
        std::atomic<int> filed{0}, refused{0};
        QStringList failures;
        std::mutex guard;
        const auto file = [&] {
            try {
                Connection c(db);
                const WorkSession session = newWorkSession();
                const IftaResult result = computeIfta(c, session, kQ3);
                fileReturn(c, session, kQ3, result, "user1", QDateTime::currentDateTime());
                ++filed;
            } catch (const store::Refusal&) {
                ++refused;
            } catch (const store::Error& e) {
                const std::lock_guard<std::mutex> lock(guard);
                failures << e.text();
            }
        };
        std::thread first(file), second(file);
        first.join();
        second.join();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
        // Exactly one thread files and the other is refused.
        QCOMPARE(filed.load(), 1);
        QCOMPARE(refused.load(), 1);
    }

    // What stops a filing (a trip sheet of the quarter not posted) is filed
    // over only when asked, and the return says so.
    void findingsStopFiling_data() { testdb::addEngineRows(); }
    void findingsStopFiling()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        quarter(c);
        // A trip sheet numbered 8 with a distance line but no posting for August gives a finding
        // that stops the filing.
        c.exec("INSERT INTO ltfuen (encomp, ennume, encoeq, enperi, entype) VALUES ('TR', 8, 'T1', 202608, 'MI')");
        const WorkSession session = newWorkSession();
        const IftaResult result = computeIfta(c, session, kQ3);
        try {
            fileReturn(c, session, kQ3, result, "user1", QDateTime::currentDateTime());
            QFAIL("filed over a trip sheet not posted");
        } catch (const store::Refusal& refusal) {
            // The refusal names the sheet and points to --force.
            QVERIFY2(refusal.english().contains("--force") && refusal.english().contains("8"),
                     qPrintable(refusal.english()));
        }
        QVERIFY(filedReturns(c, "TR").empty());
        // Forcing files the same result and marks the return as forced.
        fileReturn(c, session, kQ3, result, "user1", QDateTime::currentDateTime(), {false, true});
        QVERIFY(readFiledReturn(c, 1)->forced);
    }
};

QTEST_MAIN(TestFiledReturns)
#include "tst_filedreturns.moc"
