/*
 * Reads the periods typed on the request screens as YYYYMM numbers and turns bad input into
 * bilingual refusals: periodNumber tests the trimmed text, requirePeriod adds the caller's empty
 * message and picks the month or format message, and requirePeriodRange reads both periods before
 * checking their order.
 */
#include "period/periodinput.h"

#include "period/texts.h"
#include "tripsheets/calculs.h"

#include <QRegularExpression>

namespace period {

int periodNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    return tripsheets::periodeValide(trimmed) ? trimmed.toInt() : 0;
}

int requirePeriod(const QString& text, const store::Bilingual& empty)
{
    if (text.trimmed().isEmpty())
        throw store::Refusal(empty.french, empty.english);
    const int number = periodNumber(text);
    if (number != 0)
        return number;
    const QString trimmed = text.trimmed();
    static const QRegularExpression sixDigits(QStringLiteral("^\\d{6}$"));
    // Six digits that still gave 0 get the month message (202413, say); any other shape gets the
    // format message.
    if (sixDigits.match(trimmed).hasMatch())
        throw period::text::periodMonthInvalid(trimmed);
    throw period::text::periodMalformed(trimmed);
}

PeriodRange requirePeriodRange(const QString& first, const QString& last, const store::Bilingual& empty)
{
    // Both periods are read before the order check, so an empty or malformed period is reported
    // before any question of order.
    const PeriodRange range{requirePeriod(first, empty), requirePeriod(last, empty)};
    requirePeriodOrder(range.first, range.last);
    return range;
}

void requirePeriodOrder(int first, int last)
{
    if (first > last)
        throw period::text::periodsReversed(first, last);
}

} // namespace period
