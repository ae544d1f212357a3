/*
 * Checks the printed and exported forms of the fuel-tax return and its purchase and mileage
 * reports on each engine. Rows are posted through testdb helpers, and computeIfta fills a work
 * session. Report commands then go through run() into a grouped Result whose children map each
 * parent row to indexes in its detail rows. iftaDocument and paginate build a page Document, which
 * printed() writes to PDF and reads back as text. Figures are compared as query values and as
 * French or English page text, and iftaCsv is checked for rounding and quoting.
 */
#include "period/ifta.h"
#include "period/iftacsv.h"
#include "period/iftareports.h"
#include "period/periodinput.h"
#include "period/worksession.h"
#include "postedrows.h"
#include "report/reportpainter.h"
#include "testdatabase.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace period;
using namespace store::report;
using store::Connection;

namespace {

using testdb::postPurchase;
using testdb::postTotal;

IftaRequest selection(const QString& first = "202401", const QString& last = "202403")
{
    // Company TR with open state and unit ranges; only the periods vary between tests.
    return {"TR", first, last, "**", "ZZ", "******", "ZZZZZZ"};
}

// A value of a result row, by column name.
QVariant value(const Rows& rows, size_t row, const QString& column) { return rows.rows[row][rows.columnIndex(column)]; }

// Each group as "code name: child, child | sums".
QStringList groups(const Result& result, const QStringList& childColumns, const QStringList& sums)
{
    QStringList out;
    // result.children[p] holds indexes into result.detail for parent p; the first parent column
    // gives the code and etnome the name, as in "NY NEW YORK: T1 13 77 40 | 40".
    for (size_t p = 0; p < result.parents.rows.size(); ++p) {
        QStringList children;
        for (int child : result.children[p]) {
            QStringList fields;
            for (const QString& column : childColumns)
                fields << value(result.detail, size_t(child), column).toString();
            children << fields.join(' ');
        }
        QStringList totals;
        for (const QString& sum : sums)
            totals << value(result.parents, p, sum).toString();
        out << QString("%1 %2: %3 | %4")
                   .arg(value(result.parents, p, result.parents.columns[0]).toString(),
                        value(result.parents, p, "etnome").toString(), children.join(", "), totals.join(' '));
    }
    return out;
}

// Every text placed on the pages, line by line as pdftotext reads the PDF.
QString printed(const Document& document)
{
    // The temporary directory and its PDF are removed when dir goes out of scope, after the text
    // has been read.
    QTemporaryDir dir;
    const QString file = dir.filePath("report.pdf");
    // A failed write returns an empty string, so every contains() check then fails and prints the
    // empty text.
    if (!writePdf(document, file))
        return {};
    // simplified() collapses line breaks and runs of spaces into single spaces, which is why
    // expected texts are written as one spaced line.
    return pdfText(file).simplified();
}

PrintContext french(const QString& title = {})
{
    // A fixed print date and the French Canadian locale make the heading and the decimal commas,
    // as in "2,50", predictable.
    return {title, QDate(2026, 12, 15), QLocale(QLocale::French, QLocale::Canada), programFolder()};
}

} // namespace

class TestIftaReports : public QObject {
    Q_OBJECT
private slots:
    // The amounts add tax and surtax lines alike, the taxable litres the tax
    // lines only; the surtax line prints only
    // its name, taxable fuel, rate and amount; the first part gives the
    // average before its rounding.
    void returnTotals_data() { testdb::addEngineRows(); }
    void returnTotals()
    {
        QFETCH(QString, engine);
        const store::DbConfig db = testdb::fresh(engine);
        Connection c(db);
        postTotal(c, "TR|T1|QC|202402|300|1000");
        postTotal(c, "TR|T1|ON|202402|700|1503");
        c.exec("UPDATE ltetat SET ettxfc = ?, ettxfa = ? WHERE etcode = 'QC'", {0.15, 0.05});
        c.exec("UPDATE ltetat SET ettxfc = ?, ettxfa = 0 WHERE etcode = 'ON'", {0.1});
        const WorkSession session = newWorkSession();
        const WorkSession other = newWorkSession();
        // The other session computes ON alone for 202402 on the same postings; its line must not
        // appear in the session's report.
        computeIfta(c, other, {"TR", "202402", "202402", "ON", "ON", "******", "ZZZZZZ"});
        const IftaResult result = computeIfta(c, session, selection());
        QCOMPARE(result.averageConsumption.toDouble(), 2.5);

        // The first part reports total distance 2503, fuel 1000 and the unrounded average 2.503,
        // while the lines use C = 2.5.
        const Result totals = run(c, fuelTaxesEntReport().command, {session});
        QCOMPARE(totals.detail.rows.size(), size_t(1));
        QCOMPARE(value(totals.detail, 0, "Tot_Dist").toDouble(), 2503.0);
        QCOMPARE(value(totals.detail, 0, "Tot_Fuel").toDouble(), 1000.0);
        QCOMPARE(value(totals.detail, 0, "Consom").toDouble(), 2.503);

        const Result lines = run(c, fuelTaxesReport().command, {session});
        // One parent group holds three detail rows: ON, QC and QC's surtax line.
        QCOMPARE(lines.children.size(), size_t(1));
        QCOMPARE(lines.children[0].size(), size_t(3)); // the other session's line is not there
        QCOMPARE(value(lines.detail, 0, "etat").toString(), QString("ONTARIO"));
        // Detail rows follow code order with each surtax line after its tax line, so the surtax
        // line comes last.
        QCOMPARE(value(lines.detail, 2, "etat").toString(), QString("QUEBEC (surtaxe)"));
        // ON: T 601, F 700; QC: T 400, F 300; the surtax line taxes QC's 400 again.
        QCOMPARE(value(lines.parents, 0, "Aggregate1").toDouble(), 2503.0);
        // 1001 = 601 + 400 taxable, 1000 = 700 + 300 purchased, and 1 = 1001 - 1000.
        QCOMPARE(value(lines.parents, 0, "Aggregate7").toDouble(), 1001.0);
        QCOMPARE(value(lines.parents, 0, "Aggregate8").toDouble(), 1000.0);
        QCOMPARE(value(lines.parents, 0, "Aggregate9").toDouble(), 1.0);
        // Comparing whole cents avoids a floating-point mismatch: -9.90 + 15.00 + 20.00 = 25.10.
        QCOMPARE(qRound(value(lines.parents, 0, "Aggregate6").toDouble() * 100), -990 + 1500 + 2000);

        const QString text = printed(iftaDocument(db, session, selection(), french()));
        QVERIFY2(
            text.contains("Distance totale parcourue: 2503 C Total fuel acheté: 1000 D Consomation moyenne: 2,50 E"),
            qPrintable(text));
        QVERIFY2(text.contains("Rapport Fuel Taxes (I.F.T.A.) 15-12-2026 entre les périodes: 202401 et 202403"),
                 qPrintable(text));
        QVERIFY2(text.contains("F H I J K L M N O"), qPrintable(text));
        // ON: 1503 / 2.5 = 601.2 prints as 601, below its 700 litres.
        QVERIFY2(text.contains("ONTARIO 1503 1503 2,50 601 700 -99 0,1 -9,90 $"), qPrintable(text));
        QVERIFY2(text.contains("QUEBEC 1000 1000 2,50 400 300 100 0,15 15,00 $"), qPrintable(text));
        QVERIFY2(text.contains("QUEBEC (surtaxe) 400 0,05 20,00 $"), qPrintable(text));
        // The lines print rounded litres that need not add up to the exact totals: the return says so.
        QVERIFY2(text.contains("Total: 2503 2503 1001 1000 1 25,10 $ Les litres sont arrondis à l'unité; les "
                               "montants sont calculés sur les litres exacts."),
                 qPrintable(text));
        // Only the locale changes, so the same document must carry the footnote in English and not
        // in French.
        PrintContext english = french();
        english.locale = QLocale(QLocale::English, QLocale::Canada);
        const QString inEnglish = printed(iftaDocument(db, session, selection(), english));
        QVERIFY2(inEnglish.contains("Litres are rounded to the whole litre; amounts are computed on exact litres."),
                 qPrintable(inEnglish));
        QVERIFY(!inEnglish.contains("Les litres"));
    }

    // Figures that land exactly on a half, through the computation and the
    // printed return, with C = 2.5 exactly: each amount to the cent halves away
    // from zero, taxable litres halves up, and the return foots in print and
    // in its CSV. The table is written out as the program prints it.
    void halfCases_data() { testdb::addEngineRows(); }
    void halfCases()
    {
        QFETCH(QString, engine);
        const store::DbConfig db = testdb::fresh(engine);
        Connection c(db);
        // QC: T 400 − F 377.5 = 22.5 at 0.202; ON: 400 − 695 = −295 at 0.143;
        // IN: surtax only on S = 250 at 0.0451; NB: R = 13.5 with a surtax;
        // MB: R = 1000.5; AB, untaxed, brings the fleet to 5181.25 km over
        // 2072.5 litres.
        for (const char* spec : {"TR|T1|QC|202402|377.5|1000", "TR|T1|ON|202402|695|1000", "TR|T1|IN|202402|0|625",
                                 "TR|T1|NB|202402|0|33.75", "TR|T1|MB|202402|0|2501.25", "TR|T1|AB|202402|1000|21.25"})
            postTotal(c, spec);
        const char* rates[][3] = {{"QC", "0.202", "0"}, {"ON", "0.143", "0"}, {"IN", "0", "0.0451"},
                                  {"NB", "0.1", "0.01"}, {"MB", "0.1", "0"},  {"AB", "0", "0"}};
        for (const auto& r : rates)
            c.exec("UPDATE ltetat SET ettxfc = ?, ettxfa = ? WHERE etcode = ?",
                   {QString(r[1]).toDouble(), QString(r[2]).toDouble(), r[0]});
        const WorkSession session = newWorkSession();
        const IftaResult result = computeIfta(c, session, selection());
        // 5181.25 / 2072.5 is 2.5 exactly, so every T below is an exact half or whole before
        // rounding.
        QCOMPARE(result.averageConsumption.toDouble(), 2.5);

        const QString csv = QString::fromUtf8(iftaCsv(result.lines, result.rateQuarter));
        // IN 250 × 0.0451 = 11.275 gives 11.28; MB 2501.25 / 2.5 = 1000.5 gives 1001; NB 13.5
        // gives 14; ON -295 × 0.143 = -42.185 gives -42.19, away from zero; QC 22.5 × 0.202 =
        // 4.545 gives 4.55, with F 377.5 printed as 378 and the difference as 23. AB has no line.
        QCOMPARE(csv, QString("etat,kmparc,kmtaxa,taux,fueltx,fuelpa,sumpar,tauxtx,montpa,montnul,montto,rate_source\n"
                              "INDIANA (surtaxe),,,,250,,,0.0451,11.28,0,11.28,current\n"
                              "MANITOBA,2501,2501,2.50,1001,0,1001,0.1,100.10,0,100.10,current\n"
                              "NOUVEAU-BRUNSWICK,34,34,2.50,14,0,14,0.1,1.40,0,1.40,current\n"
                              "NOUVEAU-BRUNSWICK (surtaxe),,,,14,,,0.01,0.14,0,0.14,current\n"
                              "ONTARIO,1000,1000,2.50,400,695,-295,0.143,-42.19,0,-42.19,current\n"
                              "QUEBEC,1000,1000,2.50,400,378,23,0.202,4.55,0,4.55,current\n"));
        // section(',', -2, -2) picks montto, the field before rate_source; in cents the lines add
        // 1128 + 10010 + 140 + 14 - 4219 + 455 = 7528.
        qint64 lineCents = 0;
        for (const QString& row : csv.split('\n', Qt::SkipEmptyParts).mid(1))
            lineCents += qRound64(row.section(',', -2, -2).toDouble() * 100);

        const Result lines = run(c, fuelTaxesReport().command, {session});
        // The report's amount total must equal the CSV lines' sum to the cent, so the return
        // foots.
        QCOMPARE(qRound64(value(lines.parents, 0, "Aggregate6").toDouble() * 100), lineCents);
        QCOMPARE(value(lines.parents, 0, "Aggregate7").toDouble(), 1815.0); // 1001 + 14 + 400 + 400

        const QString text = printed(iftaDocument(db, session, selection(), french()));
        QVERIFY2(text.contains("Consomation moyenne: 2,50 E"), qPrintable(text));
        // The total line: 4535 km (2501 + 34 + 1000 + 1000, tax lines only), F 1073 (695 + 377.5 =
        // 1072.5 rounded), difference 743 (1001 + 14 - 295 + 23) and 75.28.
        for (const char* line : {"INDIANA (surtaxe) 250 0,0451 11,28 $", "MANITOBA 2501 2501 2,50 1001 0 1001 0,1 100,10 $",
                                 "NOUVEAU-BRUNSWICK (surtaxe) 14 0,01 0,14 $",
                                 "ONTARIO 1000 1000 2,50 400 695 -295 0,143 -42,19 $",
                                 "QUEBEC 1000 1000 2,50 400 378 23 0,202 4,55 $",
                                 "Total: 4535 4535 1815 1073 743 75,28 $"})
            QVERIFY2(text.contains(line), qPrintable(text));

        // 2675 km over 1000 litres: C 2.68 on the first page and on the lines.
        const store::DbConfig other = testdb::fresh(engine);
        // 2.675 has no exact binary double and the nearest one lies just below it, so plain double
        // rounding would give 2.67; 2.68 is expected. The session value is reused on a separate
        // database.
        Connection o(other);
        postTotal(o, "TR|T1|QC|202402|1000|2675");
        o.exec("UPDATE ltetat SET ettxfc = 0.1 WHERE etcode = 'QC'");
        const IftaResult half = computeIfta(o, session, selection());
        QCOMPARE(half.averageConsumption.toDouble(), 2.68);
        const QString page = printed(iftaDocument(other, session, selection(), french()));
        QVERIFY2(page.contains("Consomation moyenne: 2,68 E"), qPrintable(page));
        // T = 2675 / 2.68 = 998.1 gives 998, two litres under 1000, so -0.20 at 0.1.
        QVERIFY2(page.contains("QUEBEC 2675 2675 2,68 998 1000 -2 0,1 -0,20 $"), qPrintable(page));
    }

    // Purchases group per jurisdiction, purchases alike in every printed
    // column make one line, and only the company's posted purchases of the
    // periods count.
    void purchasesGroupedPerJurisdiction_data() { testdb::addEngineRows(); }
    void purchasesGroupedPerJurisdiction()
    {
        QFETCH(QString, engine);
        const store::DbConfig db = testdb::fresh(engine);
        Connection c(db);
        // Specs read
        // company|unit|jurisdiction|period|supplier|envelope|invoice|date|place|quantity; these
        // two rows differ only in quantity and merge into one line of 150.
        postPurchase(c, "TR|T2|QC|202401|ESSO|12|F-1|2024-01-05|RIMOUSKI|100");
        postPurchase(c, "TR|T2|QC|202401|ESSO|12|F-1|2024-01-05|RIMOUSKI|50");
        postPurchase(c, "TR|T1|QC|202403|SHELL|14|F-9|2024-03-01|LEVIS|20.5");
        postPurchase(c, "TR|T1|QC|202402|SHELL|13|F-7|2024-02-01|LEVIS|10");
        postPurchase(c, "TR|T1|NY|202402|MOBIL|13|77|2024-02-02|ALBANY|40");
        postPurchase(c, "TR|T1|QC|202404|ESSO|15|F-2|2024-04-01|RIMOUSKI|999"); // a later period
        postPurchase(c, "XY|T1|QC|202402|ESSO|3|F-3|2024-02-01|RIMOUSKI|999");  // another company
        postPurchase(c, "TR|T1|XX|202402|ESSO|13|F-4|2024-02-01|NOWHERE|999");  // no such jurisdiction
        // In this data the children come by unit and then number, and GrandToalQuant is 10 + 20.5
        // + 150 = 180.5; the 202404, XY and XX rows are left out.
        const Result result = run(c, achatsCarbReport().command, achatsCarbValues(selection()));
        QCOMPARE(groups(result, {"elcoeq", "elnume", "elnufa", "TotalQuant"}, {"GrandToalQuant"}),
                 (QStringList{"NY NEW YORK: T1 13 77 40 | 40",
                              "QC QUEBEC: T1 13 F-7 10, T1 14 F-9 20.5, T2 12 F-1 150 | 180.5"}));

        // The title takes the periods "3" and "5" verbatim from titrePeriodes, while the grouped
        // result is the one for 202401 to 202403.
        const QString text =
            printed(paginate(achatsCarbReport().layout, result, french(titrePeriodes(selection("3", "5"), false))));
        QVERIFY2(text.contains("Rapport Achats Carburant 15-12-2026 pour les périodes entre 3 et 5"), qPrintable(text));
        QVERIFY2(
            text.contains("QC QUEBEC Equip. Fournisseur No. Enveloppe Date Facture No. Facture Lieu d'achat Quantité"),
            qPrintable(text));
        QVERIFY2(text.contains("T1 SHELL 14 01-03-2024 F-9 LEVIS 20,5"), qPrintable(text));
        QVERIFY2(text.contains("Total: 180,5"), qPrintable(text));

        // Nothing is posted in those periods, so no group is returned.
        const Result none = run(c, achatsCarbReport().command, achatsCarbValues(selection("202301", "202312")));
        QVERIFY(none.parents.rows.empty());

        // A jurisdiction's purchases that go on on another page are headed
        // there again by its name and the columns' headings.
        for (int i = 0; i < 80; ++i)
            postPurchase(c, QString("TR|T3|QC|202402|ESSO|%1|F-%1|2024-02-03|RIMOUSKI|10").arg(100 + i));
        // Eighty more QC rows push the report past two pages.
        const Document long_ = paginate(achatsCarbReport().layout,
                                        run(c, achatsCarbReport().command, achatsCarbValues(selection())), french());
        QVERIFY(long_.pages.size() > 2);
        for (const Page& page : long_.pages) {
            QStringList texts;
            for (const Item& item : page.items)
                texts << item.text;
            // indexOf gives -1 when absent: a page without a RIMOUSKI row passes, and one with it
            // must place the QUEBEC heading and then the Quantité heading before that row.
            const qsizetype row = texts.indexOf("RIMOUSKI");
            const qsizetype name = texts.indexOf("QUEBEC");
            const qsizetype columns = texts.indexOf("Quantité", name);
            QVERIFY2(row < 0 || (name >= 0 && name < columns && columns < row), qPrintable(texts.join('|')));
        }
    }

    // A unit's distances and fuel add up over the periods, within the
    // company; a unit in two provinces shows in both groups.
    void mileageGroupedPerJurisdiction_data() { testdb::addEngineRows(); }
    void mileageGroupedPerJurisdiction()
    {
        QFETCH(QString, engine);
        const store::DbConfig db = testdb::fresh(engine);
        Connection c(db);
        postTotal(c, "TR|T1|QC|202403|80|800");
        postTotal(c, "TR|T1|QC|202404|70|700");
        postTotal(c, "TR|T2|QC|202404|10|100");
        postTotal(c, "TR|T1|ON|202404|30|300");
        postTotal(c, "XY|T1|QC|202404|999|999"); // another company
        postTotal(c, "TR|T1|QC|202405|999|999"); // a later period
        // T1 in QC adds 800 + 700 km and 80 + 70 litres over two periods; the query lists distance
        // then fuel, while the page prints fuel under Carburant before Distance.
        const Result result = run(c, milEquipReport().command, milEquipValues(selection("202403", "202404")));
        QCOMPARE(groups(result, {"kmcoeq", "TotalDistance", "TotalFuel"}, {"TotalDist", "TotalEssence"}),
                 (QStringList{"ON ONTARIO: T1 300 30 | 300 30", "QC QUEBEC: T1 1500 150, T2 100 10 | 1600 160"}));

        const QString text =
            printed(paginate(milEquipReport().layout, result, french(titrePeriodes(selection("202403", "202404"), false))));
        QVERIFY2(text.contains("Rapport Millage / Équipement 15-12-2026 pour les périodes entre 202403 et 202404"),
                 qPrintable(text));
        QVERIFY2(text.contains("QC QUEBEC Equipement Carburant Distance T1 150 1500 T2 10 100 160 1600"),
                 qPrintable(text));
    }

    void periodsRefused_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("french");
        QTest::newRow("empty") << ""
                               << "202403"
                               << "Il est nécessaire d'entrer une période de début et de fin";
        QTest::newRow("blank") << "202401"
                               << "  "
                               << "Il est nécessaire d'entrer une période de début et de fin";
        QTest::newRow("letters") << "2024AB"
                                 << "202403"
                                 << "La période « 2024AB » doit avoir six chiffres, l'année puis le mois (AAAAMM).";
    }
    void periodsRefused()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, french);
        // Both value builders must refuse the periods themselves with the same French text; a
        // blank last period is treated as empty.
        for (auto values : {achatsCarbValues, milEquipValues}) {
            try {
                values(selection(first, last));
                QFAIL("accepted");
            } catch (const store::Refusal& refusal) {
                QCOMPARE(refusal.french(), french);
            }
        }
    }

    // The figures as the return prints them: whole litres and kilometres, two
    // decimals for the average and the amounts, rates as stored.
    void csv()
    {
        // fromText returns an optional that is dereferenced, so each figure here must parse.
        const auto d = [](const char* figure) { return *store::Decimal::fromText(QString::fromLatin1(figure)); };
        // Empty braces leave a figure empty: the surtax line's distance, C, F and difference print
        // as nothing, while an empty montnul prints 0.
        const std::vector<IftaLine> lines = {
            {"QUEBEC", d("1000"), d("1000"), d("2.5"), d("400"), d("300"), d("100"), d("0.15"), d("15"), {}, d("15")},
            {"QUEBEC (surtaxe)", {}, {}, {}, d("1501.502"), {}, {}, d("0.05"), d("75.08"), {}, d("75.08")},
            {"DE \"LA\", ICI", d("1234567.5"), d("1234567.5"), d("3.33"), d("370741"), d("0.25"), d("370740.75"),
             d("0.202"), d("74889.63"), {}, d("74889.63")}};
        // 1501.502 rounds to 1502 and 1234567.5 up to 1234568; F 0.25 prints 0, the difference
        // 370740.75 prints 370741, and C 2.5 prints 2.50. A name holding quotes and a comma is
        // wrapped in quotes with each inner quote doubled, and the given quarter fills
        // rate_source.
        QCOMPARE(QString::fromUtf8(iftaCsv(lines, Quarter{2026, 3})),
                 QString("etat,kmparc,kmtaxa,taux,fueltx,fuelpa,sumpar,tauxtx,montpa,montnul,montto,rate_source\n"
                         "QUEBEC,1000,1000,2.50,400,300,100,0.15,15.00,0,15.00,2026Q3\n"
                         "QUEBEC (surtaxe),,,,1502,,,0.05,75.08,0,75.08,2026Q3\n"
                         "\"DE \"\"LA\"\", ICI\",1234568,1234568,3.33,370741,0,370741,0.202,74889.63,0,74889.63,2026Q3\n"));
        // Without a quarter, rate_source reads current.
        QVERIFY(QString::fromUtf8(iftaCsv(lines, std::nullopt)).endsWith(",74889.63,0,74889.63,current\n"));
    }
};

// QTEST_MAIN rather than the GUI-less form gives the PDF painting a GUI application object.
QTEST_MAIN(TestIftaReports)
#include "tst_iftareports.moc"
