#pragma once

#include <QString>
#include <optional>

namespace reference::rateimport {

// A calendar quarter, the span of one IFTA return and of one matrix of rates.
struct Quarter {
    int year = 0;
    int number = 0; // 1 to 4

    bool operator==(const Quarter&) const = default;
    int firstPeriod() const { return year * 100 + (number - 1) * 3 + 1; } // YYYYMM
    int lastPeriod() const { return year * 100 + number * 3; }
    Quarter next() const { return number == 4 ? Quarter{year + 1, 1} : Quarter{year, number + 1}; }
};

// The years a quarter may be named for: those a trip sheet's date typed with
// two digits reads as (20yy). A matrix of rates outside them would only be a
// typing slip, and would stand in the way of the spans around it.
inline constexpr int kFirstQuarterYear = 2000;
inline constexpr int kLastQuarterYear = 2099;

// "2026Q3" (or "2026T3", as a French clerk writes it) within those years;
// nothing for any other text.
std::optional<Quarter> parseQuarter(const QString& text);

// The quarter of a period YYYYMM.
Quarter quarterOf(int period);

// "2026Q3" in English, "2026T3" in French.
QString quarterText(const Quarter& quarter, bool english);

} // namespace reference::rateimport
