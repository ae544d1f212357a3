/*
 * Parses, derives and prints the calendar quarters that name a rate matrix. quarterText writes the
 * forms parseQuarter reads back.
 */
#include "reference/ratequarter.h"

#include <QRegularExpression>

namespace reference::rateimport {

std::optional<Quarter> parseQuarter(const QString& text)
{
    // ASCII digits only (\d takes every script's), and a year written in full.
    static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]{3})[QqTt]([1-4])$"));
    // The text is trimmed, and lower-case q or t also match, so " 2026t3 " gives 2026 quarter 3.
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int year = match.captured(1).toInt();
    // The pattern allows 1000 to 9999; this narrows it to the allowed years.
    if (year < kFirstQuarterYear || year > kLastQuarterYear)
        return std::nullopt;
    return Quarter{year, match.captured(2).toInt()};
}

// For example, 202608 gives year 2026 and quarter (8-1)/3+1 = 3.
Quarter quarterOf(int period) { return {period / 100, (period % 100 - 1) / 3 + 1}; }

QString quarterText(const Quarter& quarter, bool english)
{
    return QStringLiteral("%1%2%3").arg(quarter.year).arg(english ? QLatin1Char('Q') : QLatin1Char('T')).arg(quarter.number);
}

} // namespace reference::rateimport
