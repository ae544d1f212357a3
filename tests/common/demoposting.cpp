/*
 * Fills the demo carrier, then requests and posts the register of each period from the first to
 * the last in turn, always with the same user and time so the results repeat.
 */
#include "demoposting.h"

#include "period/posting.h"
#include "period/registre.h"
#include "period/worksession.h"

namespace testdb {

period::DemoSummary postDemo(store::Connection& c)
{
    const period::DemoSummary demo = period::fillDemo(c);
    for (int peri = demo.firstPeriod; peri <= demo.lastPeriod; ++peri) {
        const period::RegisterSelection selection =
            period::requestRegister(c, period::newWorkSession(), {demo.company, QString::number(peri)});
        period::postRegister(c, selection, {QStringLiteral("user1"), QDateTime(QDate(2026, 10, 1), QTime(8, 0))});
    }
    return demo;
}

} // namespace testdb
