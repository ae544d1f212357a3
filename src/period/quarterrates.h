#pragma once

#include "reference/ratequarter.h"
#include "store/database.h"

#include <QHash>
#include <QString>
#include <optional>

namespace period {

using reference::rateimport::Quarter;

// A jurisdiction's fuel-tax and surtax rates as decimal texts, digit for
// digit as stored; an empty text is no rate.
struct JurisdictionRates {
    QString tax;
    QString surtax;
};

// The rates a return of some periods is computed with.
struct RateChoice {
    // The quarter whose stored matrix gives the rates; empty when they are
    // the current rates of ltetat.
    std::optional<Quarter> quarter;
    QHash<QString, JurisdictionRates> byCode; // a code absent has no rate

    JurisdictionRates of(const QString& code) const { return byCode.value(code); }
};

// Whether the quarter's matrix of rates is stored.
bool quarterStored(store::Connection& connection, const Quarter& quarter);

// The rates of the quarter when its matrix is stored, otherwise ltetat's.
RateChoice ratesOfQuarter(store::Connection& connection, const Quarter& quarter);

// The rates for periods first to last (YYYYMM): those of their quarter. A
// span over two quarters takes ltetat's rates while no quarter's matrix is
// stored at all, and is refused (Refusal) once any is, since one of its
// quarters would be taxed at another's rates. Throws store::DbError.
RateChoice chooseRates(store::Connection& connection, int first, int last);

// How a report names where its rates came from: "Taux du trimestre 2026T3"
// or "Taux courants (table des états)", in English by the flag.
QString rateSourceText(const std::optional<Quarter>& quarter, bool english);

} // namespace period
