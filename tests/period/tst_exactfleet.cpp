// A large fleet's quarter through the three registers, their postings and the
// IFTA return, against the same quarter worked out here in whole numbers:
// thousandths of a kilometre and of a litre, millionths of a rate.
#include "period/ifta.h"
#include "period/posting.h"
#include "period/registre.h"
#include "period/worksession.h"
#include "testdatabase.h"

#include <QTest>
#include <map>

using namespace period;
using store::Connection;
using Wide = __int128;

namespace {

struct Rate {
    const char* code;
    bool american;
    qint64 tax;    // millionths
    qint64 surtax; // millionths
};

const Rate kRates[] = {{"AB", false, 130000, 0},      {"MB", false, 140000, 0},     {"NB", false, 155000, 0},
                       {"ON", false, 143000, 0},      {"QC", false, 202000, 0},     {"IN", true, 330000, 45100},
                       {"ME", true, 312000, 0},       {"NY", true, 86300, 45100},   {"OH", true, 280000, 0},
                       {"PA", true, 576000, 0},       {"VT", true, 320000, 20000},  {"MI", true, 190000, 0}};
constexpr int kJurisdictions = int(std::size(kRates));
constexpr int kUnits = 1000;
const char* const kPeriods[] = {"202401", "202402", "202403"};

// Halves away from zero, n ÷ d with d > 0.
Wide nearest(Wide n, Wide d) { return n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d)); }

// One line as "period|unit|type|jurisdiction|quantity in thousandths|distance|unit of distance".
struct Line {
    int period;
    int unit;
    bool distance;
    int jurisdiction;
    qint64 thousandths; // fuel bought, in litres or gallons
    qint64 whole;       // distance driven, in kilometres or miles
    bool miles;
};

struct Expected {
    std::map<int, qint64> km;    // thousandths, per jurisdiction
    std::map<int, qint64> fuel;  // millionths of a litre
    qint64 c = 0;                // hundredths
};

Expected workOut(const std::vector<Line>& lines)
{
    Expected e;
    for (const Line& l : lines) {
        if (l.distance)
            e.km[l.jurisdiction] += l.whole * (l.miles ? 1609 : 1000);
        else
            e.fuel[l.jurisdiction] += l.thousandths * (kRates[l.jurisdiction].american ? 3785 : 1000);
    }
    Wide km = 0, fuel = 0;
    for (const auto& [j, d] : e.km)
        km += d;
    for (const auto& [j, f] : e.fuel)
        fuel += f;
    e.c = qint64(nearest(km * 100000, fuel)); // (km/1000) / (fuel/10^6) in hundredths
    return e;
}

// The quarter of a thousand units, sixteen lines a unit a month: whole
// kilometres on even units, whole miles on odd ones, fuel to the thousandth.
std::vector<Line> fleet()
{
    std::vector<Line> lines;
    for (int p = 0; p < 3; ++p)
        for (int u = 0; u < kUnits; ++u) {
            for (int i = 0; i < 12; ++i)
                lines.push_back({p, u, true, (u + i * 5 + p) % kJurisdictions, 0, 50 + (u * 7 + i * 13 + p) % 400,
                                 u % 2 == 1});
            for (int i = 0; i < 4; ++i) {
                const int j = (u + i * 3 + p) % kJurisdictions;
                const qint64 litres = 150000 + (u * 37 + i * 11 + p) % 250000;
                lines.push_back({p, u, false, j, kRates[j].american ? litres * 1000 / 3785 : litres, 0, false});
            }
        }
    return lines;
}

// One more distance of whole kilometres and whole miles in each of the
// first jurisdictions, so that its distance over C lands on a half litre.
// Adding them moves C; they are worked out again until it stays.
std::vector<Line> landOnHalves(const std::vector<Line>& base, int count)
{
    std::vector<Line> lines = base;
    const Expected start = workOut(base);
    for (int round = 0; round < 50; ++round) {
        const qint64 c = workOut(lines).c;
        lines = base;
        for (int j = 0; j < count; ++j) {
            // R = d / (10 c) is n + 1/2 when d is an odd multiple of 5c.
            const qint64 step = 5 * c;
            qint64 target = (start.km.at(j) / step + 2000) * step;
            if ((target / step) % 2 == 0)
                target += step;
            const qint64 delta = target - start.km.at(j);
            qint64 m = 0;
            while ((delta - 1609 * m) % 1000 != 0)
                ++m;
            lines.push_back({2, 0, true, j, 0, (delta - 1609 * m) / 1000, false});
            lines.push_back({2, 1, true, j, 0, m, true});
        }
        if (workOut(lines).c == c)
            return lines;
    }
    return {};
}

void storeLines(Connection& c, const std::vector<Line>& lines)
{
    store::TransactionGuard transaction(c);
    const int perStatement = 50;
    for (size_t first = 0; first < lines.size(); first += perStatement) {
        QStringList rows;
        QVariantList values;
        for (size_t k = first; k < std::min(lines.size(), first + perStatement); ++k) {
            const Line& l = lines[k];
            rows << "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
            values << "FL" << l.unit * 3 + l.period + 1 << QString("U%1").arg(l.unit)
                   << QString(kPeriods[l.period]).toInt()
                   << (l.distance ? "MI" : "CA") << kRates[l.jurisdiction].code
                   << (l.distance ? QVariant(100000.0) : QVariant(double(l.thousandths) / 1000))
                   << (l.distance ? QVariant(100000.0 + double(l.whole)) : QVariant(1.5))
                   << (l.distance ? QVariant(double(l.whole)) : QVariant())
                   << (l.distance ? (l.miles ? "M" : "K") : (kRates[l.jurisdiction].american ? "U" : "C"));
        }
        c.exec("INSERT INTO ltfuen (encomp, ennume, encoeq, enperi, entype, enprov, enquan, entaux, enmont, endevi) "
               "VALUES " +
                   rows.join(", "),
               values);
    }
    transaction.commit();
}

qint64 cents(double amount) { return qRound64(amount * 100); }

} // namespace

class TestExactFleet : public QObject {
    Q_OBJECT
private slots:
    void quarter_data() { testdb::addEngineRows(); }
    void quarter()
    {
        QFETCH(QString, engine);
        const std::vector<Line> lines = landOnHalves(fleet(), 6);
        QVERIFY(!lines.empty());
        const Expected e = workOut(lines);

        Connection c(testdb::fresh(engine));
        for (const Rate& r : kRates)
            c.exec("UPDATE ltetat SET ettxfc = ?, ettxfa = ?, etpays = ? WHERE etcode = ?",
                   {double(r.tax) / 1e6, double(r.surtax) / 1e6, r.american ? "u" : "C", r.code});
        storeLines(c, lines);
        const WorkSession session = newWorkSession();
        for (const char* peri : kPeriods)
            postRegister(c, requestRegister(c, session, {"FL", peri}), {QStringLiteral("user1"), QDateTime::currentDateTime()});
        const IftaResult result = computeIfta(c, session, {"FL", "202401", "202403"});
        QCOMPARE(qRound64(result.averageConsumption.toDouble() * 100), e.c);

        std::map<QString, QStringList> byCode;
        int halves = 0;
        for (int j = 0; j < kJurisdictions; ++j) {
            const qint64 d = e.km.at(j);
            const qint64 f = e.fuel.at(j);
            // T = ⌊R⌋ + 1 when ⌊R⌋ + 0.5 ≤ R, with R = d / (10 c).
            const qint64 t = qint64((2 * Wide(d) + 10 * e.c) / (20 * Wide(e.c)));
            if (Wide(d) * 2 % (10 * e.c) == 0 && (Wide(d) * 2 / (10 * e.c)) % 2 == 1)
                ++halves;
            // rate × (T − F): millionths times millionths, in cents.
            const qint64 tax = qint64(nearest(Wide(kRates[j].tax) * (Wide(t) * 1000000 - f), Wide(10000000000LL)));
            QStringList& out = byCode[kRates[j].code];
            out << QString("%1 T %2 tax %3").arg(kRates[j].code).arg(t).arg(tax);
            // rate × D ÷ C in cents: (s/10^6)(d/10^3)/(c/10^2) × 100.
            if (kRates[j].surtax > 0)
                out << QString("%1 surtax %2")
                           .arg(kRates[j].code)
                           .arg(qint64(nearest(Wide(kRates[j].surtax) * d, Wide(100000) * e.c)));
        }
        QVERIFY(halves >= 6);
        QStringList expected, got;
        for (const auto& [code, out] : byCode)
            expected << out;
        QString code;
        auto next = byCode.begin();
        for (const IftaLine& line : result.lines) {
            if (line.kmparc) {
                code = next++->first;
                got << QString("%1 T %2 tax %3")
                           .arg(code)
                           .arg(qRound64(line.fueltx.toDouble()))
                           .arg(cents(line.montpa.toDouble()));
            } else {
                got << QString("%1 surtax %2").arg(code).arg(cents(line.montpa.toDouble()));
            }
        }
        QCOMPARE(got, expected);
    }
};

QTEST_GUILESS_MAIN(TestExactFleet)
#include "tst_exactfleet.moc"
