#include "period/ifta.h"
#include "period/iftacsv.h"
#include "period/iftareports.h"
#include "period/periodinput.h"
#include "period/worksession.h"
#include "postedrows.h"
#include "report/reportpainter.h"
#include "testapp.h"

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
    return {"TR", first, last, "**", "ZZ", "******", "ZZZZZZ"};
}

// A value of a result row, by column name.
QVariant value(const Rows& rows, size_t row, const QString& column) { return rows.rows[row][rows.columnIndex(column)]; }

// Each group as "code name: child, child | sums".
QStringList groups(const Result& result, const QStringList& childColumns, const QStringList& sums)
{
    QStringList out;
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
    QTemporaryDir dir;
    const QString file = dir.filePath("report.pdf");
    if (!writePdf(document, file))
        return {};
    return pdfText(file).simplified();
}

PrintContext french(const QString& title = {})
{
    return {title, QDate(2026, 12, 15), QLocale(QLocale::French, QLocale::Canada), TestApp::programFolder()};
}

} // namespace

class TestIftaReports : public QObject {
    Q_OBJECT
private slots:
    // The totals add tax and surtax lines alike; the surtax line prints only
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
        computeIfta(c, other, {"TR", "202402", "202402", "ON", "ON", "******", "ZZZZZZ"});
        const IftaResult result = computeIfta(c, session, selection());
        QCOMPARE(result.averageConsumption, 2.5);

        const Result totals = run(c, fuelTaxesEntReport().command, {session});
        QCOMPARE(totals.detail.rows.size(), size_t(1));
        QCOMPARE(value(totals.detail, 0, "Tot_Dist").toDouble(), 2503.0);
        QCOMPARE(value(totals.detail, 0, "Tot_Fuel").toDouble(), 1000.0);
        QCOMPARE(value(totals.detail, 0, "Consom").toDouble(), 2.503);

        const Result lines = run(c, fuelTaxesReport().command, {session});
        QCOMPARE(lines.children.size(), size_t(1));
        QCOMPARE(lines.children[0].size(), size_t(3)); // the other session's line is not there
        QCOMPARE(value(lines.detail, 0, "etat").toString(), QString("ONTARIO"));
        QCOMPARE(value(lines.detail, 2, "etat").toString(), QString("QUEBEC (surtaxe)"));
        // ON: T 601, F 700; QC: T 400, F 300, then the surtax line's 400.
        QCOMPARE(value(lines.parents, 0, "Aggregate1").toDouble(), 2503.0);
        QCOMPARE(value(lines.parents, 0, "Aggregate7").toDouble(), 1401.0);
        QCOMPARE(value(lines.parents, 0, "Aggregate8").toDouble(), 1000.0);
        QCOMPARE(value(lines.parents, 0, "Aggregate9").toDouble(), 1.0);
        QCOMPARE(qRound(value(lines.parents, 0, "Aggregate6").toDouble() * 100), -990 + 1500 + 2000);

        const QString text = printed(iftaDocument(db, session, selection(), french()));
        QVERIFY2(
            text.contains("Distance totale parcourue: 2503 C Total fuel acheté: 1000 D Consomation moyenne: 2,50 E"),
            qPrintable(text));
        QVERIFY2(text.contains("Rapport Fuel Taxes (I.F.T.A.) 15-12-2026 entre les périodes: 202401 et 202403"),
                 qPrintable(text));
        QVERIFY2(text.contains("F H I J K L M N O"), qPrintable(text));
        QVERIFY2(text.contains("ONTARIO 1503 1503 2,50 601 700 -99 0,1 -9,90 $"), qPrintable(text));
        QVERIFY2(text.contains("QUEBEC 1000 1000 2,50 400 300 100 0,15 15,00 $"), qPrintable(text));
        QVERIFY2(text.contains("QUEBEC (surtaxe) 400 0,05 20,00 $"), qPrintable(text));
        QVERIFY2(text.contains("Total: 2503 2503 1401 1000 1 25,10 $"), qPrintable(text));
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
        postPurchase(c, "TR|T2|QC|202401|ESSO|12|F-1|2024-01-05|RIMOUSKI|100");
        postPurchase(c, "TR|T2|QC|202401|ESSO|12|F-1|2024-01-05|RIMOUSKI|50");
        postPurchase(c, "TR|T1|QC|202403|SHELL|14|F-9|2024-03-01|LEVIS|20.5");
        postPurchase(c, "TR|T1|QC|202402|SHELL|13|F-7|2024-02-01|LEVIS|10");
        postPurchase(c, "TR|T1|NY|202402|MOBIL|13|77|2024-02-02|ALBANY|40");
        postPurchase(c, "TR|T1|QC|202404|ESSO|15|F-2|2024-04-01|RIMOUSKI|999"); // a later period
        postPurchase(c, "XY|T1|QC|202402|ESSO|3|F-3|2024-02-01|RIMOUSKI|999");  // another company
        postPurchase(c, "TR|T1|XX|202402|ESSO|13|F-4|2024-02-01|NOWHERE|999");  // no such jurisdiction
        const Result result = run(c, achatsCarbReport().command, achatsCarbValues(selection()));
        QCOMPARE(groups(result, {"elcoeq", "elnume", "elnufa", "TotalQuant"}, {"GrandToalQuant"}),
                 (QStringList{"NY NEW YORK: T1 13 77 40 | 40",
                              "QC QUEBEC: T1 13 F-7 10, T1 14 F-9 20.5, T2 12 F-1 150 | 180.5"}));

        const QString text =
            printed(paginate(achatsCarbReport().layout, result, french(titrePeriodes(selection("3", "5")))));
        QVERIFY2(text.contains("Rapport Achats Carburant 15-12-2026 pour les périodes entre 3 et 5"), qPrintable(text));
        QVERIFY2(
            text.contains("QC QUEBEC Equip. Fournisseur No. Enveloppe Date Facture No. Facture Lieu d'achat Quantité"),
            qPrintable(text));
        QVERIFY2(text.contains("T1 SHELL 14 01-03-2024 F-9 LEVIS 20,5"), qPrintable(text));
        QVERIFY2(text.contains("Total: 180,5"), qPrintable(text));

        const Result none = run(c, achatsCarbReport().command, achatsCarbValues(selection("202301", "202312")));
        QVERIFY(none.parents.rows.empty());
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
        const Result result = run(c, milEquipReport().command, milEquipValues(selection("202403", "202404")));
        QCOMPARE(groups(result, {"kmcoeq", "TotalDistance", "TotalFuel"}, {"TotalDist", "TotalEssence"}),
                 (QStringList{"ON ONTARIO: T1 300 30 | 300 30", "QC QUEBEC: T1 1500 150, T2 100 10 | 1600 160"}));

        const QString text =
            printed(paginate(milEquipReport().layout, result, french(titrePeriodes(selection("202403", "202404")))));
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
        for (auto values : {achatsCarbValues, milEquipValues}) {
            try {
                values(selection(first, last));
                QFAIL("accepted");
            } catch (const Refusal& refusal) {
                QCOMPARE(refusal.french(), french);
            }
        }
    }

    void csv()
    {
        const std::vector<IftaLine> lines = {
            {"QUEBEC", 1000.0, 1000.0, 2.5, 400, 300.0, 100.0, 0.15, 15.000000000000002, 0, 15.000000000000002},
            {"QUEBEC (surtaxe)", {}, {}, {}, 1501.5015015015015, {}, {}, 0.05, 75.07507507507508, 0, 75.07507507507508},
            {"DE \"LA\", ICI", 1234567.0, 1234567.0, 3.33, 370741, 0.5, 370740.5, 0.1, 37074.05, 0, 37074.05}};
        QCOMPARE(QString::fromUtf8(iftaCsv(lines, Quarter{2026, 3})),
                 QString("etat,kmparc,kmtaxa,taux,fueltx,fuelpa,sumpar,tauxtx,montpa,montnul,montto,rate_source\n"
                         "QUEBEC,1000,1000,2.5,400,300,100,0.15,15.000000000000002,0,15.000000000000002,2026Q3\n"
                         "QUEBEC (surtaxe),,,,1501.5015015015015,,,0.05,75.07507507507508,0,75.07507507507508,"
                         "2026Q3\n"
                         "\"DE \"\"LA\"\", ICI\",1234567,1234567,3.33,370741,0.5,370740.5,0.1,37074.05,0,37074.05,"
                         "2026Q3\n"));
        QVERIFY(QString::fromUtf8(iftaCsv(lines, std::nullopt)).endsWith(",37074.05,0,37074.05,current\n"));
    }
};

QTEST_MAIN(TestIftaReports)
#include "tst_iftareports.moc"
