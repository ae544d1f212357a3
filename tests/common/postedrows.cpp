#include "postedrows.h"

#include "period/posting.h"
#include "period/registre.h"

#include <QStringList>

namespace testdb {

void postTotal(store::Connection& c, const QString& spec)
{
    const QStringList f = spec.split(QLatin1Char('|'));
    c.exec("INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) VALUES (?, ?, ?, ?, ?, ?)",
           {f[0], f[1], f[2], f[3].toInt(), f[4].toDouble(), f[5].toDouble()});
}

void postPurchase(store::Connection& c, const QString& spec)
{
    const QStringList f = spec.split(QLatin1Char('|'));
    c.exec("INSERT INTO ltfuel (elcomp, elcoeq, elprov, elperi, elfour, elnume, elnufa, eldtfa, ellieu, elquan) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {f[0], f[1], f[2], f[3].toInt(), f[4], f[5].toInt(), f[6], f[7], f[8], f[9].toDouble()});
}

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
