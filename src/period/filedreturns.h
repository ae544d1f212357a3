#pragma once

#include "period/ifta.h"
#include "store/database.h"

#include <QDateTime>
#include <optional>
#include <vector>

namespace period {

// An IFTA return as the office filed it. It is written once and never
// changed: a correction is a new return filed after it.
struct FiledReturn {
    int id = 0;
    IftaRequest request;
    // The figures of the totals page as it printed them.
    double totalDistance = 0;
    double totalFuel = 0;
    double consumption = 0;
    double averageConsumption = 0; // the C of every line
    std::optional<Quarter> rateQuarter;
    std::vector<IftaLine> lines;
    std::vector<IftaResult::UsedRate> rates;
    QDateTime filedAt;
    QString profile;
};

// Keeps the return that `session` just computed (its lines as computed, the
// totals as its totals page reads them, its rates, the request, when and by
// which profile) as filed, in one transaction. Returns its number. Throws
// store::DbError.
int fileReturn(store::Connection& connection, WorkSession session, const IftaRequest& request,
               const IftaResult& result, const QString& profile, const QDateTime& at);

// The filed returns, without their lines and rates, of one company or of
// every company (an empty code), by number.
std::vector<FiledReturn> filedReturns(store::Connection& connection, const QString& company);

// One filed return whole; nothing when there is none by that number.
std::optional<FiledReturn> readFiledReturn(store::Connection& connection, int id);

// The latest return filed for the request's company and quarter (the same
// first and last periods when the request spans quarters), whole; nothing
// when none was.
std::optional<FiledReturn> latestFiledFor(store::Connection& connection, const IftaRequest& request);

// Whether a filed return of the company covers the period (YYYYMM): what was
// posted for it was filed, so it must not be taken back.
bool filedReturnCovers(store::Connection& connection, const QString& company, int period);

// "Déclaration produite le 2026-10-20 14:05 par user1 (n° 3)", in English by the flag.
QString filedText(const FiledReturn& filed, bool english);

} // namespace period
