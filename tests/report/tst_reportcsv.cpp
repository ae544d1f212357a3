/*
 * Checks report CSV output and the CSV reader against each other. toCsv and writeCsv turn a Result
 * into bytes whose first record is the detail columns, followed by the records csvRecords gives;
 * reading those bytes back must return the same fields. csvRecords orders grouped rows group by
 * group and writes text that starts like a spreadsheet formula with a leading apostrophe. The
 * reader is tested both on whole text and through a Parser fed one character at a time, and both
 * must give the same records and line numbers.
 */
#include "report/reportcsv.h"
#include "store/csv.h"
#include "testdatabase.h"

#include <QTemporaryDir>
#include <QTest>

using namespace store;
using namespace store::report;

namespace {

// Gives the fields alone, so QCOMPARE can compare and print them as a QStringList.
QStringList fieldsOf(const csv::Record& record) { return record.fields; }

// The CSV read back: the header, then each record, as the reader gives them.
void compareReadBack(const Result& result)
{
    store::Bilingual error;
    // toCsv returns bytes, decoded here as UTF-8 before reading.
    const std::vector<csv::Record> back = csv::read(QString::fromUtf8(toCsv(result)), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error.french));
    const std::vector<QStringList> records = csvRecords(result);
    // One more record than csvRecords gives: the header.
    QCOMPARE(back.size(), records.size() + 1);
    // The header is the detail columns only; the grouping's sum columns are not written.
    QCOMPARE(fieldsOf(back[0]), result.detail.columns);
    for (size_t i = 0; i < records.size(); ++i)
        QCOMPARE(fieldsOf(back[i + 1]), records[i]);
}

} // namespace

class TestReportCsv : public QObject {
    Q_OBJECT
private slots:
    // Awkward texts, numbers, dates and empty values come back as the rows
    // held them, group after group in the printed order.
    void groupedRowsRoundTrip()
    {
        // With a French default locale, the expected "0.30000000000000004" shows numbers are
        // written with a point and every digit, whatever the locale.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
        // A null QVariant of string type stands for an empty date.
        const QVariant none(QMetaType::fromType<QString>());
        Rows rows{{"encoeq", "enlieu", "endtfa", "enquan", "ennume"},
                  {{"T2", "SAINT-JEAN, QC", QDate(2026, 7, 1), 0.1 + 0.2, 7},
                   {"T1", "Dit \"le Relais\"", QDate(2026, 7, 2), 120350.0, 3},
                   {"T2", "Lévis\nchemin du Fleuve", none, -0.0, 7},
                   {"T1", "Ste-Hénédine\r\nsortie 12", QDate(2026, 12, 31), 1e-7, 3},
                   {"T3", "", QDate(2026, 7, 4), 1234567.891, 9}}};
        // Grouped on encoeq, so records come out T2 (rows 0 and 2), then T1 (rows 1 and 3), then
        // T3 (row 4).
        const Result result = group("R", rows, Grouping{{"encoeq"}, {{"total", "enquan"}}});
        compareReadBack(result);

        const std::vector<QStringList> records = csvRecords(result);
        // 0.1 + 0.2 is written with all its digits so that it reads back exactly.
        QCOMPARE(records[0], (QStringList{"T2", "SAINT-JEAN, QC", "2026-07-01", "0.30000000000000004", "7"}));
        QCOMPARE(records[1][1], QString("Lévis\nchemin du Fleuve"));
        // The null date is written as an empty field.
        QCOMPARE(records[1][2], QString());
        // Negative zero is written "0".
        QCOMPARE(records[1][3], QString("0"));
        QCOMPARE(records[2][0], QString("T1"));
        // These values are compared as numbers read back, not as their text.
        QCOMPARE(csv::number(records[3][3]), std::optional<double>(1e-7));
        QCOMPARE(csv::number(records[4][3]), std::optional<double>(1234567.891));
        const QString text = QString::fromUtf8(toCsv(result));
        // A field holding a comma is quoted, and inner quotes are doubled.
        QVERIFY(text.contains("\"SAINT-JEAN, QC\""));
        QVERIFY(text.contains("\"Dit \"\"le Relais\"\"\""));
        QVERIFY(!text.contains("total"));
    }

    // Text from suppliers and clerks reaches a spreadsheet as text, never as a
    // formula; numbers, negative ones too, stay numbers.
    void textIsNeverAFormula()
    {
        // Texts starting with "=", "@", "+", "-" or a tab get a leading apostrophe; -12.5 and 3.0
        // are numbers and are written as "-12.5" and "3".
        const Rows rows{{"enfour", "ennufa", "enlieu", "enmont"},
                        {{"=1+2", "@SUM(A1)", "=HYPERLINK(\"http://x\",\"y\")", -12.5}, {"+X", "-", "\tA", 3.0}}};
        // A Result built by hand with only detail rows and no grouping.
        Result result;
        result.detail = rows;
        const std::vector<QStringList> records = csvRecords(result);
        QCOMPARE(records[0], (QStringList{"'=1+2", "'@SUM(A1)", "'=HYPERLINK(\"http://x\",\"y\")", "-12.5"}));
        QCOMPARE(records[1], (QStringList{"'+X", "'-", "'\tA", "3"}));
    }

    // A command's rows on each engine, written to a file and read back.
    void commandRowsToFile_data() { testdb::addEngineRows(); }
    void commandRowsToFile()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        testdb::exec(config, "UPDATE ltetat SET ettxfc = ?, etnome = ? WHERE etcode = ?",
                     {0.192, "QUÉBEC, CANADA", "QC"});
        const Command command{"ComEtats",
                              "SELECT etcode, etnome, ettxfc FROM ltetat WHERE etcode BETWEEN ? AND ? "
                              "ORDER BY etcode",
                              {{"DebutCode", ColumnType::Text}, {"FinCode", ColumnType::Text}},
                              std::nullopt};
        // The bounds "PE" and "QC" select two jurisdictions, so the file holds a header and two
        // records.
        const Result result = run(config, command, {"PE", "QC"});
        QTemporaryDir dir;
        const QString file = dir.filePath("etats.csv");
        QVERIFY(writeCsv(result, file));
        store::Bilingual error;
        const std::vector<csv::Record> back = csv::readFile(file, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error.french));
        QCOMPARE(back.size(), size_t(3)); // header, PE, QC
        QCOMPARE(back[0].fields.join(','), QString("etcode,etnome,ettxfc"));
        QCOMPARE(back[2].fields, (QStringList{"QC", "QUÉBEC, CANADA", "0.192"}));
        // A record's line is its line in the file: header 1, PE 2, QC 3.
        QCOMPARE(back[2].line, 3);
        // Writing fails, returning false, when the target directory does not exist.
        QVERIFY(!writeCsv(result, dir.filePath("absent/etats.csv")));
    }

    void reader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("records");
        QTest::addColumn<QList<int>>("lines");
        // The byte-order mark is dropped and CRLF ends a record.
        QTest::newRow("crlf and bom") << QString("\uFEFFa,b\r\nc,d\r\n") << QList<QStringList>{{"a", "b"}, {"c", "d"}}
                                      << QList<int>{1, 2};
        QTest::newRow("blank lines") << QString("a\n\n  \nb") << QList<QStringList>{{"a"}, {"b"}} << QList<int>{1, 4};
        QTest::newRow("quoted line break")
            << QString("\"x\ny\",1\nz,2\n") << QList<QStringList>{{"x\ny", "1"}, {"z", "2"}} << QList<int>{1, 3};
        QTest::newRow("empty fields") << QString(",,\n\"\",x") << QList<QStringList>{{"", "", ""}, {"", "x"}}
                                      << QList<int>{1, 2};
        // A lone "\r" also ends a record, and four quotes give one field holding a single quote.
        QTest::newRow("doubled quotes") << QString("\"a \"\"b\"\"\",c\r\"\"\"\"\r\n")
                                        << QList<QStringList>{{"a \"b\"", "c"}, {"\""}} << QList<int>{1, 2};
    }
    void reader()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, records);
        QFETCH(QList<int>, lines);
        store::Bilingual error;
        const std::vector<csv::Record> read = csv::read(text, &error);
        QVERIFY(error.isEmpty());
        // A file is read in pieces that may end anywhere: between "\r" and
        // "\n", between two quotes, after the byte-order mark.
        csv::Parser parser;
        std::vector<csv::Record> pieces;
        // Feeding one character at a time splits the text at every possible point.
        for (const QChar& c : text)
            parser.feed(QStringView(&c, 1), pieces);
        // finish must be called to get a last record that has no line ending after it.
        QVERIFY(parser.finish(pieces, &error));
        for (const std::vector<csv::Record>& found : {read, pieces}) {
            QCOMPARE(int(found.size()), records.size());
            for (int i = 0; i < records.size(); ++i) {
                QCOMPARE(found[size_t(i)].fields, records[i]);
                QCOMPARE(found[size_t(i)].line, lines[i]);
            }
        }
        csv::read("a,b\n\"open,c\nd", &error);
        QVERIFY(error.french.contains("ligne 2") && error.english.contains("line 2"));
    }
};

QTEST_GUILESS_MAIN(TestReportCsv)
#include "tst_reportcsv.moc"
