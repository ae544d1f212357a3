#include "store/decimal.h"

#include "store/error.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace store {

namespace {

using Units = Decimal::Units;
using Magnitude = unsigned __int128;

// A count that would not fit is refused, never wrapped round to a figure
// nobody wrote: the caller learns that its figures are beyond reason.
// A Refusal, so that every command and screen tells it like any bad input.
[[noreturn]] void overflow()
{
    throw Refusal(QStringLiteral("Un montant dépasse ce que le programme peut tenir exactement."),
                  QStringLiteral("A figure is beyond what the program can hold exactly."));
}

Units checkedMultiply(Units a, Units b)
{
    Units product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        overflow();
    return product;
}

// Past this many places a figure is rounded: ten digits more than any stored
// figure carries, and a product of two such still fits in 128 bits.
constexpr int kMostPlaces = 24;

Units power(int exponent)
{
    Units p = 1;
    for (int i = 0; i < exponent; ++i)
        p = checkedMultiply(p, 10);
    return p;
}

// 10^38 is the largest power of ten a count holds.
constexpr int kMostDigits = 38;

// u · 10^places, or nothing when it cannot be held.
std::optional<Units> scaledUp(Units u, int places)
{
    if (u == 0)
        return Units(0);
    Units scaled = 0;
    if (places > kMostDigits || __builtin_mul_overflow(u, power(places), &scaled))
        return std::nullopt;
    return scaled;
}

Units checkedScaledUp(Units u, int places)
{
    const auto scaled = scaledUp(u, places);
    if (!scaled)
        overflow();
    return *scaled;
}

// n ÷ d (d > 0) to a whole number by the rule. A remainder is compared with
// what is left of d rather than doubled: d may be near the top of the range.
Units divideRounded(Units n, Units d, Rounding rule)
{
    Units q = n / d;
    Units r = n % d;
    if (rule == Rounding::TowardZero)
        return q;
    if (rule == Rounding::HalfAwayFromZero) {
        const Units magnitude = r < 0 ? -r : r;
        if (magnitude >= d - magnitude)
            q += n < 0 ? -1 : 1;
        return q;
    }
    if (r < 0) {
        q -= 1;
        r += d;
    }
    return r >= d - r ? q + 1 : q;
}

// Both figures to the places of the finer one.
std::pair<Units, Units> aligned(const Decimal& a, const Decimal& b, int* scale)
{
    *scale = std::max(a.scale(), b.scale());
    return {checkedScaledUp(a.units(), *scale - a.scale()), checkedScaledUp(b.units(), *scale - b.scale())};
}

} // namespace

std::optional<Decimal> Decimal::fromText(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    Units mantissa = 0;
    int digits = 0;
    int fraction = 0;
    bool point = false;
    bool any = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            any = true;
            if (mantissa == 0 && c == u'0') {
                if (point)
                    ++fraction;
                continue;
            }
            if (++digits > 36)
                return std::nullopt;
            mantissa = mantissa * 10 + (c.unicode() - '0');
            if (point)
                ++fraction;
        } else if ((c == u'.' || c == u',') && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any)
        return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        bool ok = false;
        exponent = text.mid(i + 1).toInt(&ok);
        if (!ok || exponent > 400 || exponent < -400)
            return std::nullopt;
        i = text.size();
    }
    if (i != text.size())
        return std::nullopt;
    int scale = fraction - exponent;
    if (scale < 0) {
        if (digits - scale > 36)
            return std::nullopt;
        mantissa *= power(-scale);
        scale = 0;
    }
    if (scale > kMostPlaces) {
        const int excess = scale - kMostPlaces;
        mantissa = excess > 37 ? 0 : divideRounded(mantissa, power(excess), Rounding::HalfAwayFromZero);
        scale = kMostPlaces;
    }
    return Decimal(negative ? -mantissa : mantissa, scale);
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return {};
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    const std::optional<Decimal> decimal = fromText(QString::fromLatin1(text, end - text));
    if (!decimal)
        overflow();
    return *decimal;
}

double Decimal::toDouble() const
{
    constexpr Units exact = Units(1) << 53;
    if (m_units > -exact && m_units < exact && m_scale <= 22)
        return double(m_units) / double(power(m_scale)); // both exact: one correctly rounded division
    return std::strtod(toString().toLatin1().constData(), nullptr);
}

QString Decimal::toString() const
{
    // Unsigned, so that the most negative count has a magnitude too.
    Magnitude magnitude = m_units < 0 ? Magnitude(0) - Magnitude(m_units) : Magnitude(m_units);
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (digits.size() <= m_scale)
        digits.prepend(QString(m_scale - digits.size() + 1, u'0'));
    if (m_scale > 0)
        digits.insert(digits.size() - m_scale, u'.');
    return m_units < 0 ? QLatin1Char('-') + digits : digits;
}

QString Decimal::toShortestString() const
{
    QString digits = toString();
    if (m_scale > 0) {
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    return digits;
}

Decimal Decimal::rounded(int places, Rounding rule) const
{
    if (places >= m_scale)
        return {checkedScaledUp(m_units, places - m_scale), places};
    // Past 10^38 the divisor is more than twice any count: the figure rounds to 0.
    if (m_scale - places > kMostDigits)
        return {0, places};
    return {divideRounded(m_units, power(m_scale - places), rule), places};
}

std::optional<Decimal> Decimal::divide(const Decimal& a, const Decimal& b, int places, Rounding rule)
{
    if (b.m_units == 0)
        return std::nullopt;
    // a/b = (a.units · 10^b.scale) / (b.units · 10^a.scale), counted in 10^-places.
    const int exponent = b.m_scale + places - a.m_scale;
    Units n = exponent >= 0 ? checkedScaledUp(a.m_units, exponent) : a.m_units;
    Units d = exponent >= 0 ? b.m_units : checkedScaledUp(b.m_units, -exponent);
    if (d < 0) {
        n = checkedMultiply(n, -1);
        d = checkedMultiply(d, -1);
    }
    return Decimal(divideRounded(n, d, rule), places);
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    int scale = 0;
    const auto [x, y] = aligned(a, b, &scale);
    Units sum = 0;
    if (__builtin_add_overflow(x, y, &sum))
        overflow();
    return {sum, scale};
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }

Decimal Decimal::operator-() const { return {checkedMultiply(m_units, -1), m_scale}; }

Decimal operator*(const Decimal& a, const Decimal& b)
{
    const Decimal product(checkedMultiply(a.m_units, b.m_units), a.m_scale + b.m_scale);
    return product.m_scale > kMostPlaces ? product.rounded(kMostPlaces, Rounding::HalfAwayFromZero) : product;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    // Only the coarser figure is brought to the finer one's places; when that
    // cannot be held, it is beyond anything the finer one can be.
    const Decimal& coarse = a.m_scale < b.m_scale ? a : b;
    const Decimal& fine = a.m_scale < b.m_scale ? b : a;
    const auto x = scaledUp(coarse.m_units, fine.m_scale - coarse.m_scale);
    const Units y = fine.m_units;
    const std::strong_ordering order =
        x ? *x <=> y : (coarse.m_units < 0 ? std::strong_ordering::less : std::strong_ordering::greater);
    return &coarse == &a ? order : 0 <=> order;
}

Decimal roundCents(const Decimal& value) { return value.rounded(kCents, Rounding::HalfAwayFromZero); }

std::optional<Decimal> roundCents(const Decimal& numerator, const Decimal& denominator)
{
    return Decimal::divide(numerator, denominator, kCents, Rounding::HalfAwayFromZero);
}

std::optional<Decimal> roundConsumption(const Decimal& numerator, const Decimal& denominator)
{
    return Decimal::divide(numerator, denominator, 2, Rounding::HalfAwayFromZero);
}

Decimal roundTaxableLitres(const Decimal& value) { return value.rounded(0, Rounding::HalfUp); }

std::optional<Decimal> roundTaxableLitres(const Decimal& numerator, const Decimal& denominator)
{
    return Decimal::divide(numerator, denominator, 0, Rounding::HalfUp);
}

Decimal roundThousandths(const Decimal& value) { return value.rounded(kThousandths, Rounding::HalfAwayFromZero); }

std::optional<Decimal> roundThousandths(const Decimal& numerator, const Decimal& denominator)
{
    return Decimal::divide(numerator, denominator, kThousandths, Rounding::HalfAwayFromZero);
}

} // namespace store
