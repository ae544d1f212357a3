/*
 * Tests the rate import: CSV text goes through store::csv::read, then with a fresh connection into
 * importRates, and the returned Outcome and the ltetat and quarter_rates tables are checked. Most
 * tests run once per engine row that testdb::addEngineRows supplies, each on a new database from
 * testdb::fresh. One test imports a quarter twice to show that a second, smaller file for the same
 * quarter replaces only what it names. Quarter text is checked both as typed and as printed back
 * by quarterText.
 */
#include "reference/rateimport.h"
#include "testdatabase.h"
#include "testfiles.h"

#include <QTest>

using reference::rateimport::importRates;
using reference::rateimport::Outcome;
using store::DbConfig;

namespace {

// Only the Outcome comes back; the reader's error stays local, so these tests judge a file by what
// importRates reports.
Outcome importText(const DbConfig& config, const QString& text,
                   const std::optional<reference::rateimport::Quarter>& quarter = std::nullopt)
{
    store::Bilingual error;
    const auto records = store::csv::read(text, &error);
    // A new connection on each call, built from the same config that the checks below read through
    // testdb.
    store::Connection connection(config);
    return importRates(connection, records, quarter);
}

// The column name is pasted into the SQL text, while the code is bound as a parameter; the value
// is read back as a double.
double rate(const DbConfig& config, const char* column, const QString& code)
{
    return testdb::scalar(config, QString("SELECT %1 FROM ltetat WHERE etcode = ?").arg(column), {code}).toDouble();
}

} // namespace

class TestRateImport : public QObject {
    Q_OBJECT
private slots:
    // Every rate is written; only those that changed are told, old and new.
    void writesTheMatrix_data() { testdb::addEngineRows(); }
    void writesTheMatrix()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        // QC is given beforehand the very rates the file repeats, so its line must be read but not
        // reported as a change.
        testdb::exec(config, "UPDATE ltetat SET ettxfc = ?, ettxfa = ? WHERE etcode = ?", {0.192, 0.0, "QC"});
        // The header line is not counted in read, and lowercase "qc", a mix of CRLF and LF
        // endings, and spaces around " 0.143 " must all be accepted.
        const Outcome outcome =
            importText(config, "etcode,ettxfc,ettxfa\r\nqc,0.192,0\nIN,0.1744,0.0412\nON, 0.143 ,0\n");
        QVERIFY2(outcome.refusals.isEmpty(), qPrintable(store::joined(outcome.refusals, "\n").french));
        QCOMPARE(outcome.read, 3);
        // Only IN and ON changed; QC matched what was stored.
        QCOMPARE(outcome.changes.size(), size_t(2));
        QCOMPARE(outcome.changes[0].code, QString("IN"));
        // A fresh database has no rate for IN, so the old tax is null rather than zero.
        QVERIFY(outcome.changes[0].oldTax.isNull());
        QCOMPARE(outcome.changes[0].surtax, 0.0412);
        QCOMPARE(rate(config, "ettxfa", "IN"), 0.0412);
        QCOMPARE(rate(config, "ettxfc", "ON"), 0.143);
        QCOMPARE(rate(config, "ettxfc", "QC"), 0.192);
    }

    // Any fault refuses the whole file, each line with its reasons.
    void refusesTheWholeFile_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown") << "XX,0.1,0"
                                 << "ligne 3 : juridiction XX inconnue";
        QTest::newRow("negative") << "NY,-0.1,0"
                                  << "ligne 3 : taux -0.1 négatif";
        QTest::newRow("text") << "NY,0.1,n/a"
                              << "ligne 3 : taux de surtaxe « n/a » n'est pas un nombre";
        // The quotes keep "0,1" as one field, and a decimal comma is not taken as a number.
        QTest::newRow("comma") << "NY,\"0,1\",0"
                               << "ligne 3 : taux « 0,1 » n'est pas un nombre";
        QTest::newRow("empty") << "NY,,0"
                               << "ligne 3 : taux «  » n'est pas un nombre";
        QTest::newRow("twice") << "IN,0.2,0"
                               << "ligne 3 : juridiction IN déjà donnée à la ligne 1";
        QTest::newRow("absurd") << "NY,1e300,0"
                                << "ligne 3 : taux 1e300 au-delà de 5";
        // The bound of 5 is inclusive: anything above it, even by a millionth, is refused.
        QTest::newRow("past the bound") << "NY,0.2,5.000001"
                                        << "ligne 3 : taux de surtaxe 5.000001 au-delà de 5";
        QTest::newRow("finer than kept") << "NY,0.1234567,0"
                                         << "ligne 3 : taux 0.1234567 : plus de 6 décimales";
        QTest::newRow("fields") << "NY,0.2"
                                << "ligne 3 : 2 champ(s) au lieu de 3 (code, taux, surtaxe)";
    }
    void refusesTheWholeFile()
    {
        QFETCH(QString, line);
        QFETCH(QString, reason);
        const DbConfig config = testdb::fresh("sqlite");
        const Outcome outcome = importText(config, "IN,0.1744,0.0412\n\n" + line + "\nON,0.143,0\n");
        QCOMPARE(outcome.refusals.size(), 1);
        QCOMPARE(outcome.refusals[0].french, reason);
        const QString english = outcome.refusals[0].english;
        // The English reason carries the English line prefix and no French wording.
        QVERIFY2(english.startsWith("line 3: ") && frenchIn(english).isEmpty(), qPrintable(english));
        QVERIFY(outcome.changes.empty());
        QVERIFY(testdb::scalar(config, "SELECT ettxfc FROM ltetat WHERE etcode = ?", {"IN"}).isNull());
    }

    // A quarter's file of a few jurisdictions updates those and leaves the
    // rest of the matrix as it was, saying which rates each one keeps.
    void quarterKeepsWhatTheFileLeavesOut_data() { testdb::addEngineRows(); }
    void quarterKeepsWhatTheFileLeavesOut()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        const auto q3 = reference::rateimport::parseQuarter("2026Q3");
        // The first import for 2026Q3 stores QC, ON and NY.
        QVERIFY(importText(config, "QC,0.202,0.011\nON,0.147,0\nNY,0.1512,0\n", q3).refusals.isEmpty());
        // The second file for the same quarter names only QC, with a new tax of 0.21.
        const Outcome outcome = importText(config, "QC,0.21,0.011\n", q3);
        QVERIFY2(outcome.refusals.isEmpty(), qPrintable(store::joined(outcome.refusals, "\n").french));
        QCOMPARE(outcome.changes.size(), size_t(1));
        // The old tax is the one the first import stored for this quarter.
        QCOMPARE(outcome.changes[0].oldTax.toDouble(), 0.202);
        QStringList kept;
        for (const auto& rate : outcome.kept)
            kept << QString("%1 %2 %3").arg(rate.code).arg(rate.tax).arg(rate.surtax);
        // NY and ON keep their first-import rates and come back in code order, not in the order of
        // the first file (ON before NY).
        QCOMPARE(kept, (QStringList{"NY 0.1512 0", "ON 0.147 0"}));
        // AB never had a rate for this quarter; QC now has one.
        QVERIFY(!outcome.withoutRate.contains("QC") && outcome.withoutRate.contains("AB"));
        // Three rows, not four: QC's row was replaced, not added again.
        QCOMPARE(testdb::scalar(config, "SELECT COUNT(*) FROM quarter_rates").toInt(), 3);
        QCOMPARE(testdb::scalar(config, "SELECT tax_rate FROM quarter_rates WHERE etcode = 'QC'").toString(),
                 QString("0.21"));
        QCOMPARE(testdb::scalar(config, "SELECT tax_rate FROM quarter_rates WHERE etcode = 'NY'").toString(),
                 QString("0.1512"));
    }

    // A quarter as a clerk types it reads back from the form it is shown in;
    // a year of fewer than four digits or of other scripts' digits is refused.
    void quarters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("year"); // 0: refused
        QTest::addColumn<int>("number");
        // Spaces around the text are dropped; a lowercase "t" is read as well as "Q".
        QTest::newRow("English") << " 2026Q3 " << 2026 << 3;
        QTest::newRow("French") << "2026t4" << 2026 << 4;
        QTest::newRow("fifth quarter") << "2026Q5" << 0 << 0;
        // A year must be four digits with no leading zeros, so "0026" is refused.
        QTest::newRow("leading zeros") << "0026Q3" << 0 << 0;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0662\u0660\u0662\u0666Q3") << 0 << 0;
    }
    void quarters()
    {
        QFETCH(QString, text);
        QFETCH(int, year);
        QFETCH(int, number);
        using namespace reference::rateimport;
        const std::optional<Quarter> quarter = parseQuarter(text);
        QCOMPARE(quarter.has_value(), year != 0);
        if (!quarter)
            return;
        QCOMPARE(*quarter, (Quarter{year, number}));
        // The text quarterText prints parses back to the same quarter.
        QCOMPARE(parseQuarter(quarterText(*quarter, false)), quarter);
    }
};

QTEST_GUILESS_MAIN(TestRateImport)
#include "tst_rateimport.moc"
