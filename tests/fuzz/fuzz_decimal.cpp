// store::Decimal reading two figures, one per line, and every operation on
// them checked against exact integers of any size: a result is the exact one,
// rounded by its rule, or, when a count it goes through cannot be held in 128
// bits, store::Refusal; never a wrapped figure.
#include "fuzzsupport.h"

#include "store/decimal.h"
#include "store/error.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <functional>
#include <stdexcept>

namespace {

using store::Decimal;
using store::Rounding;
using Big = boost::multiprecision::cpp_int;

// The bounds of a signed 128-bit count, the range a Decimal's units must stay in.
const Big kMost = (Big(1) << 127) - 1;
const Big kLeast = -(Big(1) << 127);
// The most places a figure may carry, and the places a product with more is rounded to.
constexpr int kMostPlaces = 24;

bool fits(const Big& n) { return n >= kLeast && n <= kMost; }

Big big(Decimal::Units units)
{
    const bool negative = units < 0;
    // Negating in unsigned arithmetic also holds the magnitude of -2^127, which a signed 128-bit
    // value cannot.
    unsigned __int128 magnitude = negative ? 0 - static_cast<unsigned __int128>(units) : units;
    const Big b = (Big(static_cast<uint64_t>(magnitude >> 64)) << 64) | Big(static_cast<uint64_t>(magnitude));
    return negative ? Big(-b) : b;
}

Big ten(int exponent)
{
    Big p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}

// n ÷ d, d > 0, to a whole number by the rule.
Big divideRounded(const Big& n, const Big& d, Rounding rule)
{
    // For n = -7 and d = 2, q = -3 and r = -1.
    Big q = n / d; // towards zero
    Big r = n - q * d;
    // Half away from zero: 2 × |-1| >= 2, so -3.5 becomes -4.
    if (rule == Rounding::HalfAwayFromZero) {
        if (2 * abs(r) >= d)
            q += n < 0 ? -1 : 1;
        return q;
    }
    // Half up: the remainder is moved into [0, d), so -7 ÷ 2 gives q = -4 and r = 1; then 2 × 1 >=
    // 2 makes -3, so -3.5 becomes -3.
    if (r < 0) {
        q -= 1;
        r += d;
    }
    return 2 * r >= d ? q + 1 : q;
}

// The exact result, or nothing where a count would not fit.
struct Expected {
    bool overflows = false;
    Big units;
    int scale = 0;
};

// A result where overflow was expected fails, and so does a Refusal where a result was expected.
// Otherwise units and scale must both match, so 1.50 does not pass for 1.5.
void agree(const char* operation, const std::function<Decimal()>& actual, const Expected& expected)
{
    try {
        const Decimal result = actual();
        fuzz::check(!expected.overflows, operation,
                    QStringLiteral("gave %1 where it cannot be held").arg(result.toString()));
        fuzz::check(big(result.units()) == expected.units && result.scale() == expected.scale, operation,
                    QStringLiteral("gave %1, not %2e-%3")
                        .arg(result.toString(), QString::fromStdString(expected.units.str()))
                        .arg(expected.scale));
    } catch (const store::Refusal&) {
        fuzz::check(expected.overflows, operation, QStringLiteral("refused a result that can be held"));
    }
}

Expected sum(const Big& x, int xs, const Big& y, int ys)
{
    // For 1.5 (15, 1) plus 0.25 (25, 2): scale 2, a = 150, b = 25, giving 175 at 2 places, which
    // is 1.75. Either operand brought up, or the sum, not fitting counts as an overflow.
    const int scale = std::max(xs, ys);
    const Big a = x * ten(scale - xs);
    const Big b = y * ten(scale - ys);
    return {!fits(a) || !fits(b) || !fits(a + b), a + b, scale};
}

Expected product(const Big& x, int xs, const Big& y, int ys)
{
    const Big p = x * y;
    // A product of counts that does not fit overflows, even when rounding to fewer places would
    // bring it back into range.
    if (!fits(p))
        return {true, 0, 0};
    // With 20 and 10 places, 30 > 24: the product is divided by 10^6, rounded half away from zero,
    // and kept at 24 places.
    if (xs + ys > kMostPlaces)
        return {false, divideRounded(p, ten(xs + ys - kMostPlaces), Rounding::HalfAwayFromZero), kMostPlaces};
    return {false, p, xs + ys};
}

Expected rounded(const Big& x, int xs, int places, Rounding rule)
{
    // Widening multiplies and can overflow: 1.5 to cents is 150 at 2 places. Narrowing only
    // divides, so it always fits.
    if (places >= xs) {
        const Big r = x * ten(places - xs);
        return {!fits(r), r, places};
    }
    return {false, divideRounded(x, ten(xs - places), rule), places};
}

// a ÷ b, counted the way the division documents it: a's count brought up to
// b's places and the quotient's, or b's brought up to a's.
Expected quotient(const Big& x, int xs, const Big& y, int ys, int places, Rounding rule)
{
    // For 10 ÷ 3 to 2 places: exponent 2, n = 1000, d = 3, giving 333 at 2 places, which is 3.33.
    // A negative exponent brings up the divisor instead.
    const int exponent = ys + places - xs;
    Big n = exponent >= 0 ? Big(x * ten(exponent)) : x;
    Big d = exponent >= 0 ? y : Big(y * ten(-exponent));
    if (!fits(n) || !fits(d))
        return {true, 0, 0};
    // divideRounded needs d > 0, so the sign moves to the numerator. The negations must fit too,
    // and -(-2^127) does not.
    if (d < 0) {
        if (!fits(-n) || !fits(-d))
            return {true, 0, 0};
        n = -n;
        d = -d;
    }
    return {false, divideRounded(n, d, rule), places};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::text(data, size);
    // The first figure is what comes before the first newline and the second is what follows. With
    // no newline, the one figure serves as both a and b.
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    const std::optional<Decimal> read = Decimal::fromText(newline < 0 ? text : text.left(newline));
    const std::optional<Decimal> other = newline < 0 ? read : Decimal::fromText(text.mid(newline + 1));
    for (const auto& figure : {read, other}) {
        if (!figure)
            continue;
        fuzz::check(figure->scale() >= 0 && figure->scale() <= kMostPlaces, "a figure read with odd places", text);
        const QString written = figure->toString();
        const std::optional<Decimal> back = Decimal::fromText(written);
        fuzz::check(back && back->units() == figure->units() && back->scale() == figure->scale(),
                    "a figure written does not read back", written);
        // Run on every figure read; its value is not checked.
        figure->toDouble();
    }
    if (!read || !other)
        return 0;
    const Decimal a = *read;
    const Decimal b = *other;
    const Big x = big(a.units()), y = big(b.units());
    const int xs = a.scale(), ys = b.scale();

    agree(
        "a + b", [&] { return a + b; }, sum(x, xs, y, ys));
    agree(
        "a - b", [&] { return a - b; }, sum(x, xs, -y, ys));
    agree(
        "a × b", [&] { return a * b; }, product(x, xs, y, ys));
    agree(
        "roundCents", [&] { return store::roundCents(a); }, rounded(x, xs, 2, Rounding::HalfAwayFromZero));
    agree(
        "roundThousandths", [&] { return store::roundThousandths(a); }, rounded(x, xs, 3, Rounding::HalfAwayFromZero));
    agree(
        "roundTaxableLitres", [&] { return store::roundTaxableLitres(a); }, rounded(x, xs, 0, Rounding::HalfUp));

    // Both counts are brought to the same places before comparing, so 1.50 and 1.5 are equal.
    const int order = x * ten(std::max(xs, ys) - xs) < y * ten(std::max(xs, ys) - ys)   ? -1
                      : x * ten(std::max(xs, ys) - xs) > y * ten(std::max(xs, ys) - ys) ? 1
                                                                                        : 0;
    fuzz::check(((a <=> b) < 0 ? -1 : (a <=> b) > 0 ? 1 : 0) == order, "compare", text);

    // Dividing by zero gives no value rather than a Refusal. The divisions below dereference their
    // results and rely on b being nonzero.
    if (b.isZero()) {
        fuzz::check(!store::roundCents(a, b) && !store::roundTaxableLitres(a, b), "a division by zero answered");
        return 0;
    }
    agree(
        "roundCents ÷", [&] { return *store::roundCents(a, b); },
        quotient(x, xs, y, ys, 2, Rounding::HalfAwayFromZero));
    agree(
        "roundConsumption ÷", [&] { return *store::roundConsumption(a, b); },
        quotient(x, xs, y, ys, 2, Rounding::HalfAwayFromZero));
    agree(
        "roundThousandths ÷", [&] { return *store::roundThousandths(a, b); },
        quotient(x, xs, y, ys, 3, Rounding::HalfAwayFromZero));
    agree(
        "roundTaxableLitres ÷", [&] { return *store::roundTaxableLitres(a, b); },
        quotient(x, xs, y, ys, 0, Rounding::HalfUp));
    return 0;
}
