/*
 * Works out which quarter's return a company should file next and its due date, checks the filed
 * returns for one covering exactly that quarter's periods, and renders the reminder in French and
 * English. dueDate and quarterDueNext are pure date arithmetic, and nextDue combines them with the
 * database.
 */
#include "period/duedate.h"

#include "period/filedreturns.h"
#include "period/texts.h"

#include <QLocale>

namespace period {

QDate dueDate(const Quarter& quarter)
{
    // Quarter number × 3 is the quarter's last month. One month later is the first day of the
    // following month, rolling into the next year after quarter 4, and adding that month's length
    // less one gives its last day.
    const QDate monthAfter = QDate(quarter.year, quarter.number * 3, 1).addMonths(1);
    return monthAfter.addDays(monthAfter.daysInMonth() - 1);
}

Quarter quarterDueNext(const QDate& today)
{
    // The quarter before today's is the one due, until its due date.
    const QDate back = today.addMonths(-3);
    // Three months back always lands in the previous quarter. A day in month 1 gives month 10 of
    // the year before, quarter 4, which stays due through the last day of month 1; from month 2
    // on, the current quarter is the one returned.
    const Quarter previous = reference::rateimport::quarterOf(back.year() * 100 + back.month());
    if (today <= dueDate(previous))
        return previous;
    return reference::rateimport::quarterOf(today.year() * 100 + today.month());
}

NextDue nextDue(store::Connection& connection, const QString& company, const QDate& today)
{
    NextDue next;
    next.quarter = quarterDueNext(today);
    next.due = dueDate(next.quarter);
    // Only a whole quarter is ever filed, so a return of the quarter's own
    // periods is its return.
    const QString first = QString::number(next.quarter.firstPeriod());
    const QString last = QString::number(next.quarter.lastPeriod());
    // The period texts are compared trimmed, as strings; any matching return marks the quarter
    // filed.
    for (const FiledReturn& filed : filedReturns(connection, company))
        next.filed = next.filed || (filed.request.firstPeriod.trimmed() == first && filed.request.lastPeriod.trimmed() == last);
    // daysTo is not negative here, because the quarter chosen is never past its due date.
    next.urgent = !next.filed && today.daysTo(next.due) <= kDueWarningDays;
    return next;
}

store::Bilingual nextDueText(const NextDue& next)
{
    return text::returnDue(
        {reference::rateimport::quarterText(next.quarter, false),
         reference::rateimport::quarterText(next.quarter, true)},
        {QLocale(QLocale::French, QLocale::Canada).toString(next.due, QStringLiteral("d MMMM yyyy")),
         QLocale(QLocale::English, QLocale::Canada).toString(next.due, QStringLiteral("MMMM d, yyyy"))},
        next.filed);
}

} // namespace period
