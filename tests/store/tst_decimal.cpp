#include "store/decimal.h"
#include "store/error.h"

#include <QTest>
#include <algorithm>
#include <stdexcept>

using store::Decimal;
using store::Rounding;

namespace {

Decimal d(const char* text) { return *Decimal::fromText(QString::fromLatin1(text)); }

} // namespace

class TestDecimal : public QObject {
    Q_OBJECT
private slots:
    // A stored double reads back as the decimal it was written from.
    void fromDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("half cent below in binary") << 4.545 << "4.545";
        QTest::newRow("negative") << -42.185 << "-42.185";
        QTest::newRow("miles sum") << 2402879.325 << "2402879.325";
        QTest::newRow("whole") << 1000.0 << "1000";
        QTest::newRow("tiny") << 1e-5 << "0.00001";
        QTest::newRow("large") << 1e21 << "1000000000000000000000";
        QTest::newRow("binary noise stays noise") << 0.1 + 0.2 << "0.30000000000000004";
    }
    void fromDouble()
    {
        QFETCH(double, value);
        QFETCH(QString, decimal);
        const Decimal read = Decimal::fromDouble(value);
        QCOMPARE(read.toString(), decimal);
        QCOMPARE(read.toDouble(), value);
        QCOMPARE(read.rounded(read.scale() + 3, Rounding::HalfAwayFromZero).toShortestString(), decimal);
    }

    void fromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decimal"); // empty: refused
        QTest::newRow("comma") << " 0,202 " << "0.202";
        QTest::newRow("point") << "-295" << "-295";
        QTest::newRow("plus and leading zeros") << "+007.50" << "7.50";
        QTest::newRow("exponent") << "1.5e2" << "150";
        QTest::newRow("no digits") << "." << "";
        QTest::newRow("two marks") << "1.2.3" << "";
        QTest::newRow("letters") << "12a" << "";
        QTest::newRow("empty") << "" << "";
    }
    void fromText()
    {
        QFETCH(QString, text);
        QFETCH(QString, decimal);
        const std::optional<Decimal> read = Decimal::fromText(text);
        QCOMPARE(read ? read->toString() : QString(), decimal);
    }

    // The named rules on the figures that land exactly on a half.
    void rules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("result");
        QTest::newRow("cents 4.545") << "cents" << "4.545" << "1" << "4.55";
        QTest::newRow("cents -42.185") << "cents" << "-42.185" << "1" << "-42.19";
        QTest::newRow("cents 10.35 / 10") << "cents" << "10.35" << "10" << "1.04";
        QTest::newRow("cents 20.5 / 20") << "cents" << "20.5" << "20" << "1.03";
        QTest::newRow("cents below the half") << "cents" << "1.0349999" << "1" << "1.03";
        QTest::newRow("cents over a negative divisor") << "cents" << "10.35" << "-10" << "-1.04";
        QTest::newRow("C 2675 / 1000") << "consumption" << "2675" << "1000" << "2.68";
        QTest::newRow("C 10000 / 3000") << "consumption" << "10000" << "3000" << "3.33";
        QTest::newRow("T 13.5") << "litres" << "13.5" << "1" << "14";
        QTest::newRow("T 1000.5") << "litres" << "1000.5" << "1" << "1001";
        QTest::newRow("T 5000 / 3.33") << "litres" << "5000" << "3.33" << "1502";
        QTest::newRow("T 4000 / 3.33") << "litres" << "4000" << "3.33" << "1201";
        QTest::newRow("T -2.5 goes up") << "litres" << "-2.5" << "1" << "-2";
        QTest::newRow("T -2.6") << "litres" << "-2.6" << "1" << "-3";
        QTest::newRow("km 0.5 mile") << "thousandths" << "0.8045" << "1" << "0.805";
    }
    void rules()
    {
        QFETCH(QString, rule);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, result);
        const Decimal n = *Decimal::fromText(numerator);
        const Decimal q = *Decimal::fromText(denominator);
        std::optional<Decimal> r;
        if (rule == "cents")
            r = store::roundCents(n, q);
        else if (rule == "consumption")
            r = store::roundConsumption(n, q);
        else if (rule == "litres")
            r = store::roundTaxableLitres(n, q);
        else
            r = store::roundThousandths(n, q);
        QCOMPARE(r->toString(), result);
        if (denominator == "1" && rule != "consumption") {
            const Decimal direct = rule == "cents"    ? store::roundCents(n)
                                   : rule == "litres" ? store::roundTaxableLitres(n)
                                                      : store::roundThousandths(n);
            QCOMPARE(direct.toString(), result);
        }
    }

    void arithmetic()
    {
        QCOMPARE((d("0.202") * d("22.5")).toString(), "4.5450");
        QCOMPARE((d("0.1") + d("0.2")).toString(), "0.3");
        QCOMPARE((d("1") - d("1.001")).toString(), "-0.001");
        QVERIFY(d("1.50") == d("1.5"));
        QVERIFY(d("-1") < d("0.001"));
        QVERIFY(d("2.50") <= d("2.5") && d("2.5") >= d("2.50") && d("2.51") != d("2.5"));
        QVERIFY((d("-0.01") <=> d("0")) == std::strong_ordering::less);
        QVERIFY((d("0.010") <=> d("0.01")) == std::strong_ordering::equal);
        QCOMPARE(std::max(d("2.675"), d("2.68")).toString(), "2.68");
        QCOMPARE(d("-120000.9").rounded(0, Rounding::TowardZero).toString(), "-120000");
        QVERIFY(!Decimal::divide(d("1"), d("0"), 2, Rounding::HalfAwayFromZero));
        // A product of two large stored figures is exact in 128 bits.
        QCOMPARE((d("123456789012.345") * d("987654.321")).toString(), "121932631124827861.592745");
    }

    // Beyond 128 bits a result is refused, never wrapped round to a figure of
    // the other sign; figures near the edge still compare and print.
    void overflow()
    {
        const Decimal big = d("999999999999999999999999999999999999"); // 36 digits
        const Decimal top(~(Decimal::Units(1) << 127), 0);
        const Decimal bottom(Decimal::Units(1) << 127, 0);
        QVERIFY_THROWS_EXCEPTION(store::Refusal, big * big);
        QVERIFY_THROWS_EXCEPTION(store::Refusal, Decimal::fromDouble(1e308));
        QVERIFY_THROWS_EXCEPTION(store::Refusal, top + d("1"));
        QVERIFY_THROWS_EXCEPTION(store::Refusal, bottom - d("1"));
        QVERIFY_THROWS_EXCEPTION(store::Refusal, -bottom);
        QVERIFY_THROWS_EXCEPTION(store::Refusal, big + d("0.001")); // aligning to the thousandths
        QVERIFY_THROWS_EXCEPTION(store::Refusal, big.rounded(3, Rounding::HalfAwayFromZero));
        QVERIFY_THROWS_EXCEPTION(store::Refusal, store::roundCents(big, d("0.0001")));
        QVERIFY_THROWS_EXCEPTION(store::Refusal, store::roundCents(Decimal(bottom.units(), 2), d("-1")));
        QVERIFY(d("0.001") < big && -big < d("0.001") && big > d("-0.001"));
        QVERIFY(d("-1e30") < d("0.000000000000000000000001"));
        QVERIFY(top > d("0.5"));
        QCOMPARE(bottom.toString(), "-170141183460469231731687303715884105728");
        // A remainder near the top of the range still rounds the right way.
        // a ÷ b just over half a cent, with both counts above 2^126.
        const Decimal half(Decimal::Units(1) << 126, 4);
        QCOMPARE(store::roundCents(half, Decimal(top.units(), 2))->toString(), "0.01");
    }
};

QTEST_GUILESS_MAIN(TestDecimal)
#include "tst_decimal.moc"
