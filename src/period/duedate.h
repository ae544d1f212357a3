#pragma once

#include "period/quarterrates.h"
#include "store/bilingual.h"
#include "store/database.h"

#include <QDate>

namespace period {

// Within this many days of its due date, a return not yet filed is shown as urgent.
constexpr int kDueWarningDays = 15;

// The day a quarter's return is due: the last day of the month after the quarter.
QDate dueDate(const Quarter& quarter);

// The quarter whose return falls due next, counting the due date itself.
Quarter quarterDueNext(const QDate& today);

// The company's next return to file, as a reminder.
struct NextDue {
    Quarter quarter;
    QDate due;
    bool filed = false;
    bool urgent = false; // not filed and due within kDueWarningDays
};

NextDue nextDue(store::Connection& connection, const QString& company, const QDate& today);

// "Déclaration 2026T4 due le 31 janvier 2027 — non produite", in English by the flag.
store::Bilingual nextDueText(const NextDue& next);

} // namespace period
