/*
 * Writes posted ltfukm and ltfuel rows from pipe-separated specs, binding the fields in the order
 * they are given.
 */
#include "postedrows.h"


#include <QStringList>

namespace testdb {

void postTotal(store::Connection& c, const QString& spec)
{
    const QStringList f = spec.split(QLatin1Char('|'));
    // The period goes in as an integer, fuel and km as numbers; text that does not parse becomes
    // 0.
    c.exec("INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) VALUES (?, ?, ?, ?, ?, ?)",
           {f[0], f[1], f[2], f[3].toInt(), f[4].toDouble(), f[5].toDouble()});
}

void postPurchase(store::Connection& c, const QString& spec)
{
    const QStringList f = spec.split(QLatin1Char('|'));
    // The trip sheet number goes in as an integer and the quantity as a number; the other fields
    // stay text.
    c.exec("INSERT INTO ltfuel (elcomp, elcoeq, elprov, elperi, elfour, elnume, elnufa, eldtfa, ellieu, elquan) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {f[0], f[1], f[2], f[3].toInt(), f[4], f[5].toInt(), f[6], f[7], f[8], f[9].toDouble()});
}


} // namespace testdb
