#pragma once

#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

namespace store {

// The places of each kind of figure: money in cents, kilometres and litres in
// thousandths, rates in millionths.
inline constexpr int kCents = 2;
inline constexpr int kThousandths = 3;
inline constexpr int kMillionths = 6;

// How a figure that falls between two of its units is settled.
enum class Rounding {
    HalfAwayFromZero, // 2.345 → 2.35, -2.345 → -2.35
    HalfUp,           // towards +infinity: 2.5 → 3, -2.5 → -2
    TowardZero,       // the whole part: 2.9 → 2, -2.9 → -2
};

// An exact decimal figure: a whole count of 10^-scale, 128 bits wide, so that
// the product of two stored figures never overflows and never rounds. Sums,
// differences and products are exact; a quotient and a change to fewer places
// round by the rule they are given. A result whose count would not fit in
// 128 bits throws a store::Refusal instead of wrapping round.
class Decimal {
public:
    using Units = __int128;

    constexpr Decimal() = default;
    constexpr Decimal(Units units, int scale) : m_units(units), m_scale(scale) {}
    static constexpr Decimal whole(long long value) { return {value, 0}; }

    // A number as written: an optional sign, digits with a point or a comma as
    // decimal mark, an optional exponent ("1e-05"). Anything else: nullopt.
    static std::optional<Decimal> fromText(QStringView text);
    // A stored double as the decimal it was written from: its shortest form,
    // the one that reads back as the same double. NaN and infinities give 0;
    // a figure beyond 36 digits throws store::Refusal, never a wrong one.
    static Decimal fromDouble(double value);

    constexpr Units units() const { return m_units; }
    constexpr int scale() const { return m_scale; }
    // The double nearest the figure: what a store column holds.
    double toDouble() const;
    // Digits with a point and exactly `scale()` decimals, no grouping.
    QString toString() const;
    // The same without the zeros that end its decimals: "12.5", "1502".
    QString toShortestString() const;

    // The same figure to `places` decimals; more places are exact, fewer round.
    Decimal rounded(int places, Rounding rule) const;
    // a ÷ b to `places` decimals, exactly rounded; nullopt when b is 0.
    static std::optional<Decimal> divide(const Decimal& a, const Decimal& b, int places, Rounding rule);

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    // By value, whatever the places: 1.50 == 1.5.
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
    bool isZero() const { return m_units == 0; }

private:
    Units m_units = 0;
    int m_scale = 0;
};

// The named rules every computation rounds by, for a figure or for the
// exact quotient of two (nullopt when the divisor is 0).

// Money to the cent, halves away from zero.
Decimal roundCents(const Decimal& value);
std::optional<Decimal> roundCents(const Decimal& numerator, const Decimal& denominator);
// The fleet's average consumption to two decimals, halves away from zero.
std::optional<Decimal> roundConsumption(const Decimal& numerator, const Decimal& denominator);
// Taxable litres to a whole number, halves up: ⌊R⌋ + 1 when ⌊R⌋ + 0.5 ≤ R.
Decimal roundTaxableLitres(const Decimal& value);
std::optional<Decimal> roundTaxableLitres(const Decimal& numerator, const Decimal& denominator);
// Kilometres and litres to the thousandth, halves away from zero.
Decimal roundThousandths(const Decimal& value);
std::optional<Decimal> roundThousandths(const Decimal& numerator, const Decimal& denominator);

} // namespace store
