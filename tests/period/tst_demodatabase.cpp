/*
 * Checks, once for each database engine row, that the demo quarter and imported trip sheets go
 * through posting correctly. postPeriod requests a period's register and posts it. posted dumps
 * the posted tables as comparable text. addReferenceRows seeds the company, fuel type, driver and
 * unit that both trip-sheet stores need before anything is written.
 */
#include "period/demodatabase.h"
#include "period/filingchecks.h"
#include "period/ifta.h"
#include "period/iftareports.h"
#include "period/posting.h"
#include "period/registre.h"
#include "store/csv.h"
#include "store/schemaupgrade.h"
#include "testdatabase.h"
#include "tripsheets/enveloppes.h"
#include "tripsheets/tripimport.h"

#include <QSqlRecord>
#include <QTest>

using store::Connection;
using store::DbConfig;

namespace {

// Requests the register for one company and period, then posts that selection under user1 at a
// fixed timestamp, so two stores posted this way carry identical stamps.
void postPeriod(Connection& c, period::WorkSession session, const QString& company, const QString& peri)
{
    const period::RegisterSelection selection = period::requestRegister(c, session, {company, peri});
    period::postRegister(c, selection, {QStringLiteral("user1"), QDateTime(QDate(2026, 10, 1), QTime(8, 0))});
}

// The posted tables as text, row by row, for comparing two stores.
QStringList posted(const DbConfig& config)
{
    QStringList rows;
    Connection c(config);
    // Each query orders its rows, so equal contents give equal lists whatever order the engine
    // returns rows in.
    for (const char* sql : {"SELECT kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist FROM ltfukm "
                            "ORDER BY kmcoeq, kmetat, kmperi",
                            "SELECT elnume, elcoeq, elprov, elnufa, elquan, eltaux, eldevi FROM ltfuel "
                            "ORDER BY elnufa",
                            "SELECT eqcode, eqkmto FROM equipt ORDER BY eqcode"}) {
        QSqlQuery q = c.exec(QString::fromLatin1(sql));
        while (q.next()) {
            QStringList fields;
            for (int i = 0; i < q.record().count(); ++i)
                fields << (q.value(i).metaType().id() == QMetaType::QString
                               ? q.value(i).toString()
                               : store::csv::writeNumber(q.value(i).toDouble()));
            rows << fields.join(',');
        }
    }
    return rows;
}

// The fuel type CA at 1.5 supplies the default price, and the unit's eqkmto of 5000 supplies the
// starting odometer used by the typed trip sheet below.
void addReferenceRows(const DbConfig& config)
{
    testdb::exec(config, "INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"TR", "TRANSPORT ROY"});
    testdb::exec(config, "INSERT INTO ltfuty (tycomp, tycode, tytaux) VALUES (?, ?, ?)", {"TR", "CA", 1.5});
    testdb::exec(config, "INSERT INTO ltchau (chnume, chnomc) VALUES (?, ?)", {12, "BOUCHARD"});
    testdb::exec(config, "INSERT INTO equipt (eqcode, eqodom, eqkmto) VALUES (?, ?, ?)", {"T100", "M", 5000.0});
}

} // namespace

// Each test slot with a _data companion runs once per engine row supplied by
// testdb::addEngineRows.
class TestDemoDatabase : public QObject {
    Q_OBJECT
private slots:
    // Sets French (Canada) as the default QLocale before any test runs, so every engine row runs
    // under that locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    // The demo's quarter goes through the register and the IFTA return without
    // a refusal, and once posted the checks find nothing to say.
    void runsTheQuarter_data() { testdb::addEngineRows(); }
    void runsTheQuarter()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        Connection c(config);
        const period::DemoSummary demo = period::fillDemo(c);
        QCOMPARE(demo.company, QString("DM"));
        QVERIFY(demo.tripSheets > 50);
        QCOMPARE(testdb::scalar(config, "SELECT COUNT(*) FROM ltetat WHERE ettxfc > 0").toInt(), 57); // OR: 0
        // The demo gives user1 the company DM, the same user postPeriod posts under.
        QCOMPARE(testdb::scalar(config, "SELECT uscomp FROM ltcous WHERE usnom1 = 'user1'").toString(), QString("DM"));
        QCOMPARE(testdb::scalar(config, "SELECT COUNT(DISTINCT endevi) FROM ltfuen WHERE entype = 'MI'").toInt(), 3);

        const std::vector<period::Finding> before = period::checkBeforeFiling(c, "DM", 202607, 202609);
        // Before posting, the check returns exactly one finding per trip sheet.
        QCOMPARE(int(before.size()), demo.tripSheets); // only "not posted"

        const period::WorkSession session = period::newWorkSession();
        for (const char* peri : {"202607", "202608", "202609"})
            postPeriod(c, session, "DM", peri);
        // Once all three months are posted, no envelope lines remain in ltfuen.
        QCOMPARE(testdb::scalar(config, "SELECT COUNT(*) FROM ltfuen").toInt(), 0);
        const period::IftaResult ifta = period::computeIfta(c, session, {"DM", "202607", "202609"});
        QVERIFY(ifta.averageConsumption > store::Decimal::whole(2) && ifta.averageConsumption < store::Decimal(35, 1));
        QVERIFY(ifta.lines.size() >= 10);
        // The return foots: its total is the sum of the amounts of its lines.
        qint64 lineCents = 0;
        for (const period::IftaLine& line : ifta.lines)
            lineCents += qRound64(line.montto.toDouble() * 100);
        const store::report::Result printed = store::report::run(c, period::fuelTaxesReport().command, {session});
        const int total = printed.parents.columnIndex("Aggregate6");
        // The report's grand total is read from the Aggregate6 column of its first parent row.
        QCOMPARE(qRound64(printed.parents.rows[0][total].toDouble() * 100), lineCents);
        const std::vector<period::Finding> after = period::checkBeforeFiling(c, "DM", 202607, 202609);
        // The failure message reads the first finding only when there is one, so front() is never
        // called on an empty vector.
        QVERIFY2(after.empty(), after.empty() ? "" : qPrintable(after.front().text.french));
    }

    // Imported trip sheets post the same totals, purchases and odometers as
    // the same trip sheets saved as the screen fills them in.
    void importPostsAsTyped_data() { testdb::addEngineRows(); }
    void importPostsAsTyped()
    {
        QFETCH(QString, engine);
        const DbConfig imported = testdb::fresh(engine);
        // Two fresh stores on the same engine: one is filled by import, the other as the screen
        // would save it.
        const DbConfig typed = testdb::fresh(engine);
        addReferenceRows(imported);
        addReferenceRows(typed);
        {
            Connection c(imported);
            store::Bilingual error;
            const auto records =
                store::csv::read("TR,T100,12,05/08/2026,202608,MI,,,QC,,02/08/2026,,5200,,\n"
                                 "TR,T100,12,05/08/2026,202608,CA,PETRO,LAVAL,QC,F-1,02/08/2026,300,,,\n"
                                 "TR,T100,12,05/08/2026,202608,MI,,,NY,,03/08/2026,,,150,\n"
                                 "TR,T100,12,05/08/2026,202608,CA,PILOT,ALBANY,NY,F-2,03/08/2026,80.5,,330.05,\n",
                                 &error);
            // An empty refusal list means every CSV row was accepted.
            QVERIFY(tripsheets::importTripSheets(c, records, {}, QDate(2026, 8, 5)).refusals.isEmpty());
            postPeriod(c, period::newWorkSession(), "TR", "202608");
        }
        {
            // As typed: start offered from the unit, end typed, distance worked
            // out; the default price and its amount; a distance typed, the end
            // worked out; an amount typed, the price worked out.
            Connection c(typed);
            std::vector<tripsheets::LigneEnveloppe> lignes(4);
            const auto ligne = [&](int i, const char* type, const char* prov, QDate date, double q, double t, double m,
                                   const char* devi) {
                tripsheets::LigneEnveloppe& l = lignes[size_t(i)];
                l.entype = type;
                l.enprov = prov;
                l.endtfa = date;
                l.enquan = q;
                l.entaux = t;
                l.enmont = m;
                l.endevi = devi;
            };
            // Start 5000 is offered from the unit's eqkmto, end 5200 is typed, and distance 200 is
            // worked out.
            ligne(0, "MI", "QC", QDate(2026, 8, 2), 5000, 5200, 200, "M");
            // The price 1.5 comes from the CA fuel type, so the amount is 300 × 1.5 = 450.
            ligne(1, "CA", "QC", QDate(2026, 8, 2), 300, 1.5, 450, "C");
            // Distance 150 is typed, so the end is worked out as 5200 + 150 = 5350.
            ligne(2, "MI", "NY", QDate(2026, 8, 3), 5200, 5350, 150, "M");
            // Amount 330.05 is typed, so the price is worked out as 330.05 / 80.5 = 4.1.
            ligne(3, "CA", "NY", QDate(2026, 8, 3), 80.5, 4.1, 330.05, "U");
            lignes[1].enfour = "PETRO";
            lignes[1].enlieu = "LAVAL";
            lignes[1].ennufa = "F-1";
            lignes[3].enfour = "PILOT";
            lignes[3].enlieu = "ALBANY";
            lignes[3].ennufa = "F-2";
            // Writes the envelope header and its four lines for unit T100, driver 12, period
            // 202608.
            tripsheets::ecrireEnveloppe(c, {"TR", 1, "T100", 12, QDate(2026, 8, 5), 202608}, lignes);
            postPeriod(c, period::newWorkSession(), "TR", "202608");
        }
        const QStringList rows = posted(typed);
        // Both stores must hold identical posted rows, text for text.
        QCOMPARE(posted(imported), rows);
        // The count is two ltfukm rows (QC and NY), two ltfuel purchases (F-1 and F-2), and the
        // single equipt row.
        QCOMPARE(rows.size(), 2 + 2 + 1);
        // The unit's odometer ends at the last worked-out end reading, 5350.
        QVERIFY(rows.contains("T100,5350"));
    }
};

QTEST_GUILESS_MAIN(TestDemoDatabase)
#include "tst_demodatabase.moc"
