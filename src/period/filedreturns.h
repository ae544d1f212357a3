#pragma once

#include "period/filingchecks.h"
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
    store::Decimal averageConsumption; // the C of every line
    std::optional<Quarter> rateQuarter;
    std::vector<IftaLine> lines;
    std::vector<IftaResult::UsedRate> rates;
    QDateTime filedAt;
    QString profile;
    // Which filing of its selection it is: 1, then each amended return.
    int filing = 1;
    // Filed over findings of the checks that stop a filing.
    bool forced = false;

    bool amended() const { return filing > 1; }
};

// What the office asked for when it filed: an amended return of a selection
// filed before, and filing over the checks' findings.
struct FilingChoice {
    bool amended = false;
    bool overFindings = false;
};

// Refuses (store::Refusal) a request that is not a whole return: one calendar
// quarter, its ranges taking in every jurisdiction and every unit of the
// company, listed or posted. Throws store::DbError.
void requireWholeReturn(store::Connection& connection, const IftaRequest& request);

// The findings that stop a filing unless the office files over them: trip
// sheets of its periods not posted, jurisdictions with distance and no rate,
// odometers that skip or overlap between trip sheets.
std::vector<Finding> findingsStoppingFiling(store::Connection& connection, const IftaRequest& request);

// The refusals of fileReturn, checked without changing anything, so that a
// caller can refuse before it writes anything else. Returns the findings
// that `choice` files over. Throws store::Refusal, store::DbError.
std::vector<Finding> checkFiling(store::Connection& connection, const IftaRequest& request, FilingChoice choice);

// Keeps the return that `session` just computed (its lines as computed, the
// totals as its totals page reads them, its rates, the request, when and by
// which profile) as filed, in one transaction that the filings of every
// program take one after another. Returns its number. Throws store::Refusal
// when the request is not a whole return, when its selection was filed
// before and `choice` does not ask for an amended return (or asks for one
// with nothing filed), and when findings stop it and `choice` does not file
// over them (it is then recorded as forced); store::DbError.
int fileReturn(store::Connection& connection, WorkSession session, const IftaRequest& request,
               const IftaResult& result, const QString& profile, const QDateTime& at, FilingChoice choice = {});

// The filed returns, without their lines and rates, of one company or of
// every company (an empty code), by number.
std::vector<FiledReturn> filedReturns(store::Connection& connection, const QString& company);

// One filed return whole; nothing when there is none by that number.
std::optional<FiledReturn> readFiledReturn(store::Connection& connection, int id);

// The latest return filed for exactly the request's company, periods and
// ranges, whole; nothing when none was.
std::optional<FiledReturn> latestFiledFor(store::Connection& connection, const IftaRequest& request);

// The number of the latest return of the company covering the period (YYYYMM)
// that includes the posting: one filed after it. Nothing when none does, so
// the posting is part of no filed return.
std::optional<int> returnIncluding(store::Connection& connection, const QString& company, int period,
                                   qint64 journal);

// "États ** à ZZ, unités ****** à ZZZZZZ": the ranges a return was asked
// for, in English by the flag.
QString rangesText(const IftaRequest& request, bool english);

// "Déclaration produite le 2026-10-20 14:05 par user1 (n° 3)", in English by
// the flag; an amended or forced return says so beside its number.
QString filedText(const FiledReturn& filed, bool english);

} // namespace period
