/*
 * Checks how a period register is requested and posted, on each test database engine. Trip-sheet
 * lines go into ltfuen. requestRegister copies a selection of them into the work tables of one
 * WorkSession and returns a RegisterSelection, and postRegister moves that selection into the
 * posted tables. The checks compare query rows printed as text, or snapshots of every table a
 * posting touches, so a refusal or an injected failure must leave the store exactly as it was. A
 * selection can be posted only while its lines stay as read and no later request on the session
 * has replaced it.
 */
#include "period/periodinput.h"
#include "period/posting.h"
#include "period/registre.h"
#include "period/worksession.h"
#include "testdatabase.h"

#include <QSqlRecord>
#include <QTest>

using namespace period;
using store::Connection;

namespace {

// One user and time shared by every posting in these tests.
const JournalStamp kStamp{QStringLiteral("user1"), QDateTime(QDate(2024, 4, 2), QTime(9, 30))};

// A trip-sheet line as "company|number|unit|period|type|jurisdiction|enquan|entaux|enmont|endevi"; an
// empty field is left NULL.
void addLine(Connection& c, const QString& spec)
{
    // Fields are split on the bar and kept in order, so an empty field between two bars stays a
    // field of its own.
    const QStringList f = spec.split(QLatin1Char('|'));
    // Exactly ten fields are expected; in debug builds the assert stops a malformed spec before
    // the insert gets the wrong number of values.
    Q_ASSERT(f.size() == 10);
    QVariantList values;
    for (int i = 0; i < f.size(); ++i) {
        // Fields 1, 3, 6, 7 and 8 (number, period, enquan, entaux, enmont) are numeric and become
        // doubles; the rest stay text.
        const bool number = i == 1 || i == 3 || (i >= 6 && i <= 8);
        // An empty field becomes a null QVariant typed as double or string, so it binds as NULL of
        // the column's kind rather than as an empty text.
        if (f[i].isEmpty())
            values << QVariant(number ? QMetaType::fromType<double>() : QMetaType::fromType<QString>());
        else
            values << (number ? QVariant(f[i].toDouble()) : QVariant(f[i]));
    }
    // Every type but MI gets the supplier ESSO; a distance line (MI) has none, so its enfour stays
    // NULL.
    const bool fuel = f[4] != QLatin1String("MI");
    values << (fuel ? QVariant(QStringLiteral("ESSO")) : QVariant(QMetaType::fromType<QString>()));
    // Both dates are fixed, so two lines differ only by the fields of their specs.
    c.exec("INSERT INTO ltfuen (encomp, ennume, encoeq, enperi, entype, enprov, enquan, entaux, enmont, endevi, "
           "enfour, endate, endtfa) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '2024-03-05', '2024-03-04')",
           values);
}

void addLines(Connection& c, const QStringList& specs)
{
    for (const QString& spec : specs)
        addLine(c, spec);
}

// Every row of a query as "a|b|c", the numbers as they would print.
QStringList rows(Connection& c, const QString& sql, const QVariantList& values = {})
{
    // Runs the query with the bound values and reads it row by row to the end.
    QSqlQuery q = c.exec(sql, values);
    QStringList out;
    while (q.next()) {
        QStringList fields;
        for (int i = 0; i < q.record().count(); ++i) {
            const QVariant v = q.value(i);
            bool isNumber = false;
            // Each value prints as a number when it converts to one, so numeric text such as a
            // period stored as a string prints like a number.
            const double d = v.toDouble(&isNumber);
            // A NULL prints as an empty field; twelve significant digits keep float noise out, so
            // 100 miles times 1.609 prints as 160.9.
            fields << (v.isNull() ? QString() : isNumber ? QString::number(d, 'g', 12) : v.toString());
        }
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

// Everything a posting may touch, to compare a store before and after.
QStringList snapshot(Connection& c)
{
    // Each table name comes before its rows, ordered by rowkey, so a difference shows which table
    // changed and the row order is fixed.
    QStringList all;
    for (const char* table :
         {"ltfuen", "ltfute", "ltfudi", "ltfukm", "ltfuel", "equipt", "ltjour", "ltjoeq", "ltjokm", "ltfuhi"})
        all << QString::fromLatin1(table) << rows(c, QStringLiteral("SELECT * FROM %1 ORDER BY rowkey").arg(table));
    return all;
}

// The defaults ask for company TR, period 202403 and the units from ****** to ZZZZZZ, a range that
// takes in every unit code these tests insert.
RegisterSelection request(Connection& c, WorkSession session, const QString& company = "TR",
                          const QString& period = "202403", const QString& first = "******",
                          const QString& last = "ZZZZZZ")
{
    return requestRegister(c, session, {company, period, first, last});
}

// Distribution rows of one work session, ordered by month, jurisdiction and unit, so each expected
// list has one fixed order.
const QString kDistribution = "SELECT dicoeq, diprov, difuel, didist, dimois, diliga FROM ltfudi WHERE wksess = ? "
                              "ORDER BY dimois, diprov, dicoeq";

// Calls rowsFor once for each test engine, so every case row is listed once per engine.
void addEngineAndCaseRows(const std::function<void(const QString&)>& rowsFor)
{
    QTest::addColumn<QString>("engine");
    for (const QString& engine : testdb::engines())
        rowsFor(engine);
}

} // namespace

class TestRegistre : public QObject {
    Q_OBJECT
private slots:
    // periodNumber gives the six-digit period as a number, or 0 when the text, after trimming
    // blanks, is not six digits with a month from 01 to 12.
    void periodText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("plain") << "202403" << 202403;
        QTest::newRow("blanks around") << " 202412 " << 202412;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("year only") << "2024" << 0;
        QTest::newRow("seven digits") << "2024031" << 0;
        QTest::newRow("month 13") << "202413" << 0;
        QTest::newRow("month 00") << "202400" << 0;
        QTest::newRow("letter") << "2024a3" << 0;
        QTest::newRow("sign") << "+20243" << 0;
    }
    void periodText()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(periodNumber(text), number);
    }

    // Each refusal carries an English text, compared word for word, and a French one, only checked
    // to be non-empty.
    void requestRefusals_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("english");
        for (const QString& engine : testdb::engines()) {
            QTest::addRow("%s empty period", qPrintable(engine)) << engine << "TR"
                                                                 << ""
                                                                 << "You must enter a period number";
            QTest::addRow("%s month 13", qPrintable(engine))
                << engine << "TR"
                << "202413"
                << "The period \"202413\" has no valid month: the month is 01 to 12.";
            QTest::addRow("%s no company", qPrintable(engine)) << engine << ""
                                                               << "202403"
                                                               << "You must enter a company code";
        }
    }
    // A refused request leaves the work tables with the register they held.
    void requestRefusals()
    {
        QFETCH(QString, engine);
        QFETCH(QString, company);
        QFETCH(QString, period);
        QFETCH(QString, english);
        Connection c(testdb::fresh(engine));
        addLine(c, "TR|1|T1|202403|MI|QC|0|100|100|K");
        const WorkSession session = newWorkSession();
        // A first, accepted request fills the work tables, so the snapshot shows whether the
        // refused request touched them.
        request(c, session);
        const QStringList before = snapshot(c);
        try {
            request(c, session, company, period);
            QFAIL("refused request went through");
        } catch (const store::Refusal& refusal) {
            QCOMPARE(refusal.english(), english);
            QVERIFY(!refusal.french().isEmpty());
        }
        QCOMPARE(snapshot(c), before);
    }

    void distribution_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        addEngineAndCaseRows([](const QString& e) {
            const QByteArray engineName = e.toUtf8();
            const char* n = engineName.constData();
            // Distance lands in didist in kilometres: 100 miles (M) become 100 × 1.609 = 160.9,
            // while the K and D lines keep 100 and 50; a distance line adds no fuel.
            QTest::addRow("%s miles, kilometres, no odometer", n)
                << e
                << QStringList{"TR|1|T1|202403|MI|QC|0|100|100|M", "TR|1|T2|202403|MI|QC|0|100|100|K",
                               "TR|1|T3|202403|MI|QC|0|50|50|D"}
                << QStringList{"T1|QC|0|160.9|202403|L", "T2|QC|0|100|202403|L", "T3|QC|0|50|202403|L"};
            // Lines of one unit, jurisdiction and period merge into one row: distances 100 + 150
            // give 250, and the CA purchase of 40 plus the CB line of 10 give fuel 50, so CB adds
            // here.
            QTest::addRow("%s summed per unit, jurisdiction, period", n)
                << e
                << QStringList{"TR|1|T1|202403|MI|ON|0|100|100|K", "TR|2|T1|202403|MI|ON|100|250|150|K",
                               "TR|3|T1|202403|CA|ON|40|1.5|60|C", "TR|3|T1|202403|CB|ON|10|1.5|15|C"}
                << QStringList{"T1|ON|50|250|202403|L"};
            // diliga is L for QC and G for NY and for the unknown XX, even though the XX line was
            // in C; with no MI line the distance is 0.
            QTest::addRow("%s litres, gallons, unknown jurisdiction", n)
                << e
                << QStringList{"TR|1|T1|202403|CA|QC|10|1|10|C", "TR|1|T1|202403|CA|NY|5|3|15|U",
                               "TR|1|T1|202403|CA|XX|2|1|2|C"}
                << QStringList{"T1|NY|5|0|202403|G", "T1|QC|10|0|202403|L", "T1|XX|2|0|202403|G"};
            // Only T5 is kept: XY is another company, 202402 another period, U9 falls outside T to
            // T9, and the ZZ line is left out by its type.
            QTest::addRow("%s other company, period, unit range, type left out", n)
                << e
                << QStringList{"XY|1|T1|202403|CA|QC|10|1|10|C", "TR|1|T1|202402|CA|QC|10|1|10|C",
                               "TR|2|U9|202403|CA|QC|10|1|10|C", "TR|3|T1|202403|ZZ|QC|10|1|10|C",
                               "TR|4|T5|202403|CA|QC|7|1|7|C"}
                << QStringList{"T5|QC|7|0|202403|L"};
            // NULL distance and quantity count as 0, and the two lines still make one row.
            QTest::addRow("%s distance and quantity left empty", n)
                << e << QStringList{"TR|1|T1|202403|MI|QC||||M", "TR|1|T1|202403|CA|QC||1|10|C"}
                << QStringList{"T1|QC|0|0|202403|L"};
            QTest::addRow("%s no lines", n) << e << QStringList{} << QStringList{};
        });
    }
    void distribution()
    {
        QFETCH(QString, engine);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        Connection c(testdb::fresh(engine));
        addLines(c, lines);
        const WorkSession session = newWorkSession();
        // The range T to T9 takes T1, T2, T3 and T5 but not U9.
        const RegisterSelection s = request(c, session, "TR", "202403", "T", "T9");
        QCOMPARE(rows(c, kDistribution, {session}), expected);
        // One ltfute row for each selected line, matching the lines the selection reports.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ltfute WHERE wksess = ?", {session}).toInt(), int(s.lines.size()));
        QCOMPARE(s.period, 202403);
    }

    void posting_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("before"); // statements run before the lines are entered
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QStringList>("expected");
        addEngineAndCaseRows([](const QString& e) {
            const QByteArray engineName = e.toUtf8();
            const char* n = engineName.constData();
            const QString odometer = "SELECT eqcode, eqkmto FROM equipt ORDER BY eqcode";
            // T1 starts at 900 and its lines end at 500 and 800; posting sets eqkmto to 800 even
            // though it is lower, while T2's only line has an empty reading, so 700 stays.
            QTest::addRow("%s odometer set lower, empty reading keeps it", n)
                << e
                << QStringList{"INSERT INTO equipt (eqcode, eqkmto) VALUES ('T1', 900)",
                               "INSERT INTO equipt (eqcode, eqkmto) VALUES ('T2', 700)"}
                << QStringList{"TR|1|T1|202403|MI|QC|0|500|500|K", "TR|2|T1|202403|MI|QC|500|800|300|K",
                               "TR|3|T2|202403|MI|QC|0||0|K"}
                << odometer << QStringList{"T1|800", "T2|700"};
            // Posting adds to the existing ltfukm row: QC fuel 100 + 50 = 150 and distance 1000 +
            // 100 miles × 1.609 = 1160.9; ON gets a new row with fuel 20 and distance 0, and the
            // XY row is untouched.
            QTest::addRow("%s later register adds to the posted totals", n)
                << e
                << QStringList{"INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) "
                               "VALUES ('TR', 'T1', 'QC', 202403, 100, 1000)",
                               "INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) "
                               "VALUES ('XY', 'T1', 'ON', 202403, 5, 5)"}
                << QStringList{"TR|1|T1|202403|MI|QC|0|100|100|M", "TR|1|T1|202403|CA|QC|50|1|50|C",
                               "TR|1|T1|202403|CA|ON|20|1|20|C"}
                << "SELECT kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist FROM ltfukm ORDER BY kmcomp, kmetat"
                << QStringList{"TR|T1|ON|202403|20|0", "TR|T1|QC|202403|150|1160.9", "XY|T1|ON|202403|5|5"};
            // eltaux keeps a given price (1.15), or takes the amount over the quantity rounded to
            // the cent: 60 / 50 = 1.2, 10.35 / 10 = 1.035 gives 1.04, 20.5 / 20 = 1.025 gives
            // 1.03. A price of 0 is computed the same way, and a zero or empty quantity leaves the
            // price empty.
            QTest::addRow("%s unit price kept, from the amount to the cent, or left empty", n)
                << e << QStringList{}
                << QStringList{"TR|1|T1|202403|CA|QC|50||60|C", "TR|2|T1|202403|CA|QC|50|1.15|60|C",
                               "TR|3|T1|202403|CB|NY|50|0|60|U", "TR|4|T1|202403|CA|QC|0||60|C",
                               "TR|5|T1|202403|CA|QC|||60|C", "TR|6|T1|202403|CA|QC|10||10.35|C",
                               "TR|7|T1|202403|CA|QC|20||20.5|C"}
                << "SELECT elcomp, elnume, elcoeq, elperi, elfour, elprov, elquan, eltaux, eldevi FROM ltfuel "
                   "ORDER BY elnume"
                << QStringList{"TR|1|T1|202403|ESSO|QC|50|1.2|C",  "TR|2|T1|202403|ESSO|QC|50|1.15|C",
                               "TR|3|T1|202403|ESSO|NY|50|1.2|U",  "TR|4|T1|202403|ESSO|QC|0||C",
                               "TR|5|T1|202403|ESSO|QC|||C",       "TR|6|T1|202403|ESSO|QC|10|1.04|C",
                               "TR|7|T1|202403|ESSO|QC|20|1.03|C"};
            // Only the selected line leaves ltfuen; the other period, the other company and the XX
            // line stay.
            QTest::addRow("%s posted lines gone, the others stay", n)
                << e << QStringList{}
                << QStringList{"TR|1|T1|202403|MI|QC|0|10|10|K", "TR|2|T1|202402|MI|QC|0|10|10|K",
                               "XY|1|T1|202403|MI|QC|0|10|10|K", "TR|3|T1|202403|XX|QC|0|10|10|K"}
                << "SELECT encomp, ennume, entype FROM ltfuen ORDER BY encomp, ennume"
                << QStringList{"TR|2|MI", "TR|3|XX", "XY|1|MI"};
            // With no lines, no posted rows are written and the odometer stays at 900.
            QTest::addRow("%s no lines: nothing changes", n)
                << e << QStringList{"INSERT INTO equipt (eqcode, eqkmto) VALUES ('T1', 900)"} << QStringList{}
                << "SELECT (SELECT COUNT(*) FROM ltfukm) + (SELECT COUNT(*) FROM ltfuel), "
                   "(SELECT eqkmto FROM equipt)"
                << QStringList{"0|900"};
        });
    }
    void posting()
    {
        QFETCH(QString, engine);
        QFETCH(QStringList, before);
        QFETCH(QStringList, lines);
        QFETCH(QString, check);
        QFETCH(QStringList, expected);
        Connection c(testdb::fresh(engine));
        for (const QString& sql : before)
            c.exec(sql);
        addLines(c, lines);
        const WorkSession session = newWorkSession();
        // Requested with the defaults and posted at once.
        postRegister(c, request(c, session), kStamp);
        QCOMPARE(rows(c, check), expected);
        // After any posting, the work tables ltfute and ltfudi hold no rows.
        QCOMPARE(c.scalar("SELECT (SELECT COUNT(*) FROM ltfute) + (SELECT COUNT(*) FROM ltfudi)").toInt(), 0);
    }

    // Posted plus left equals what was entered, whatever the selection.
    void nothingLostOrDoubled_data() { testdb::addEngineRows(); }
    void nothingLostOrDoubled()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        const QStringList units{"A1", "B2", "C3"};
        const QStringList places{"QC", "ON", "NY"};
        int number = 0;
        // Two companies, two periods, three units and three places give 36 numbers, each with a
        // distance line of number × 10 (in miles when the number is odd) and a fuel line of number
        // units at 1.1 with no amount.
        for (const char* company : {"TR", "XY"})
            for (const int period : {202402, 202403})
                for (const QString& unit : units)
                    for (const QString& place : places) {
                        ++number;
                        addLine(c, QStringLiteral("%1|%2|%3|%4|MI|%5|0|%6|%6|%7")
                                       .arg(company)
                                       .arg(number)
                                       .arg(unit)
                                       .arg(period)
                                       .arg(place)
                                       .arg(number * 10)
                                       .arg(number % 2 ? "M" : "K"));
                        addLine(c, QStringLiteral("%1|%2|%3|%4|CA|%5|%6|1.1||C")
                                       .arg(company)
                                       .arg(number)
                                       .arg(unit)
                                       .arg(period)
                                       .arg(place)
                                       .arg(number));
                    }
        // Each sum adds the entered side to the posted side: kilometres (miles × 1.609) left in
        // ltfuen plus ltfukm distance, fuel left plus ltfukm fuel, and fuel lines left plus ltfuel
        // rows. Posting only moves values from one side to the other.
        const auto totals = [&] {
            return rows(c, "SELECT "
                           "(SELECT COALESCE(SUM(CASE WHEN endevi = 'M' THEN enmont * 1.609 ELSE enmont END), 0) "
                           "FROM ltfuen WHERE entype = 'MI') + (SELECT COALESCE(SUM(kmdist), 0) FROM ltfukm), "
                           "(SELECT COALESCE(SUM(enquan), 0) FROM ltfuen WHERE entype = 'CA') + "
                           "(SELECT COALESCE(SUM(kmfuel), 0) FROM ltfukm), "
                           "(SELECT COUNT(*) FROM ltfuen WHERE entype = 'CA') + (SELECT COUNT(*) FROM ltfuel)");
        };
        const QStringList before = totals();
        const WorkSession session = newWorkSession();
        // The selections overlap: the first posts B2 and C3 of TR 202403, the second asks for all
        // of TR 202403 and must find only A1 left, and the third takes A1 of XY 202402.
        postRegister(c, request(c, session, "TR", "202403", "B", "C9"), kStamp);
        postRegister(c, request(c, session, "TR", "202403"), kStamp);
        postRegister(c, request(c, session, "XY", "202402", "A1", "A1"), kStamp);
        QCOMPARE(totals(), before);
        // The first two registers together post every TR line of 202403.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ltfuen WHERE encomp = 'TR' AND enperi = 202403").toInt(), 0);
    }

    void failureAtEachStepChangesNothing_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("step");
        // One row for each PostingStep from Verify through EmptyWorkTables, passed as an int.
        for (const QString& engine : testdb::engines())
            for (int step = int(PostingStep::Verify); step <= int(PostingStep::EmptyWorkTables); ++step)
                QTest::addRow("%s step %d", qPrintable(engine), step) << engine << step;
    }
    void failureAtEachStepChangesNothing()
    {
        QFETCH(QString, engine);
        QFETCH(int, step);
        Connection c(testdb::fresh(engine));
        c.exec("INSERT INTO equipt (eqcode, eqkmto) VALUES ('T1', 10)");
        c.exec("INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) "
               "VALUES ('TR', 'T1', 'QC', 202403, 1, 1)");
        addLines(c,
                 {"TR|1|T1|202403|MI|QC|10|90|80|K", "TR|1|T1|202403|CA|QC|50||60|C", "TR|1|T1|202403|CA|NY|5|2|10|U"});
        const RegisterSelection s = request(c, newWorkSession());
        const QStringList before = snapshot(c);
        // postRegister passes this hook the current step; it throws a DbError at the chosen step.
        const auto failAt = [step](PostingStep current) {
            if (int(current) == step)
                throw store::DbError(QStringLiteral("1"), QStringLiteral("injected"));
        };
        QVERIFY_THROWS_EXCEPTION(store::DbError, postRegister(c, s, kStamp, failAt));
        // Whichever step failed, the store must be back at the snapshot taken after the request.
        QCOMPARE(snapshot(c), before);
        postRegister(c, s, kStamp); // still whole, so it posts on the next try
        // All three selected lines are gone from ltfuen after the second try.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ltfuen").toInt(), 0);
    }

    // A line entered after the request waits for a later register; a line the
    // register read that changed or went away stops the posting.
    void linesTouchedAfterTheRequest_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("refused");
        for (const QString& engine : testdb::engines()) {
            QTest::addRow("%s line added", qPrintable(engine))
                << engine
                << "INSERT INTO ltfuen (encomp, ennume, encoeq, enperi, entype, enprov, enquan, endevi) "
                   "VALUES ('TR', 9, 'T1', 202403, 'CA', 'QC', 5, 'C')"
                << false;
            QTest::addRow("%s line changed", qPrintable(engine))
                << engine << "UPDATE ltfuen SET enquan = 51 WHERE ennume = 2" << true;
            // Changing only the supplier of a selected line is enough to refuse the posting.
            QTest::addRow("%s supplier changed", qPrintable(engine))
                << engine << "UPDATE ltfuen SET enfour = 'SHELL' WHERE ennume = 2" << true;
            QTest::addRow("%s line deleted", qPrintable(engine))
                << engine << "DELETE FROM ltfuen WHERE ennume = 1" << true;
        }
    }
    void linesTouchedAfterTheRequest()
    {
        QFETCH(QString, engine);
        QFETCH(QString, change);
        QFETCH(bool, refused);
        Connection c(testdb::fresh(engine));
        addLines(c, {"TR|1|T1|202403|MI|QC|0|100|100|K", "TR|2|T1|202403|CA|QC|50|1|50|C"});
        const WorkSession session = newWorkSession();
        const RegisterSelection s = request(c, session);
        c.exec(change);
        if (refused) {
            const QStringList before = snapshot(c);
            try {
                postRegister(c, s, kStamp);
                QFAIL("a changed register was posted");
            } catch (const store::Refusal& refusal) {
                QVERIFY2(refusal.english().contains("request the register again"), qPrintable(refusal.english()));
            }
            // The refusal posted nothing, so the store still matches the snapshot taken after the
            // change.
            QCOMPARE(snapshot(c), before);
            // Requested again, it posts what is there now, once.
            postRegister(c, request(c, session), kStamp);
            QCOMPARE(c.scalar("SELECT COUNT(*) FROM ltfuen").toInt(), 0);
            return;
        }
        postRegister(c, s, kStamp);
        QCOMPARE(rows(c, "SELECT ennume, enquan FROM ltfuen"), QStringList{"9|5"});
        QCOMPARE(rows(c, "SELECT kmfuel, kmdist FROM ltfukm"), QStringList{"50|100"});
    }

    // Refused (nothing posted), then requested again: the work rows are
    // rebuilt and the posting counts every line once.
    void refuseThenRequestAgain_data() { testdb::addEngineRows(); }
    void refuseThenRequestAgain()
    {
        QFETCH(QString, engine);
        Connection c(testdb::fresh(engine));
        addLines(c, {"TR|1|T1|202403|MI|QC|0|100|100|K", "TR|2|T1|202403|CA|QC|50|1|50|C"});
        const WorkSession session = newWorkSession();
        // This first selection is replaced by the next request on the same session before it is
        // posted.
        const RegisterSelection refused = request(c, session);
        postRegister(c, request(c, session), kStamp);
        QCOMPARE(rows(c, "SELECT kmfuel, kmdist FROM ltfukm"), QStringList{"50|100"});
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ltfuel").toInt(), 1);
        // The selection of the first request is stale: it posts nothing.
        QVERIFY_THROWS_EXCEPTION(store::Refusal, postRegister(c, refused, kStamp));
        // The stale attempt added nothing: the totals are still 50 and 100.
        QCOMPARE(rows(c, "SELECT kmfuel, kmdist FROM ltfukm"), QStringList{"50|100"});
    }

    // Two programs, each its own connection and session, on one database.
    void twoProgramsAtOnce_data() { testdb::addEngineRows(); }
    void twoProgramsAtOnce()
    {
        QFETCH(QString, engine);
        const store::DbConfig config = testdb::fresh(engine);
        Connection one(config);
        Connection two(config);
        addLines(one, {"TR|1|T1|202403|MI|QC|0|100|100|K", "TR|1|T1|202403|CA|QC|50|1|50|C",
                       "XY|1|X1|202403|MI|ON|0|70|70|K", "XY|1|X1|202403|CA|ON|20|1|20|C"});
        // Separate sessions keep the work rows of each request apart in the shared work tables.
        const WorkSession a = newWorkSession();
        const WorkSession b = newWorkSession();
        const RegisterSelection tr = request(one, a, "TR");
        const RegisterSelection xy = request(two, b, "XY");
        // Each session sees only the distribution of its own company.
        QCOMPARE(rows(one, kDistribution, {a}), QStringList{"T1|QC|50|100|202403|L"});
        QCOMPARE(rows(two, kDistribution, {b}), QStringList{"X1|ON|20|70|202403|L"});
        postRegister(one, tr, kStamp);
        // Posting session a leaves b's distribution and its two ltfute rows in place.
        QCOMPARE(rows(two, kDistribution, {b}), QStringList{"X1|ON|20|70|202403|L"});
        QCOMPARE(two.scalar("SELECT COUNT(*) FROM ltfute WHERE wksess = ?", {b}).toInt(), 2);
        postRegister(two, xy, kStamp);
        QCOMPARE(rows(one, "SELECT kmcomp, kmcoeq, kmetat, kmfuel, kmdist FROM ltfukm ORDER BY kmcomp"),
                 (QStringList{"TR|T1|QC|50|100", "XY|X1|ON|20|70"}));
        // Both companies' lines are gone after the two postings.
        QCOMPARE(one.scalar("SELECT COUNT(*) FROM ltfuen").toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRegistre)
#include "tst_registre.moc"
