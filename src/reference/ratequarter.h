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
};

// "2026Q3" (or "2026T3", as a French clerk writes it); nothing for any other text.
std::optional<Quarter> parseQuarter(const QString& text);

// The quarter of a period YYYYMM.
Quarter quarterOf(int period);

// "2026Q3" in English, "2026T3" in French.
QString quarterText(const Quarter& quarter, bool english);

} // namespace reference::rateimport
