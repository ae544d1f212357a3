#pragma once

#include "store/database.h"
#include "store/linetype.h"

#include <QSet>
#include <optional>

namespace tripsheets {

// Look-ups of the trip-sheet screen on its own connection; every value is a
// bound parameter. All throw store::DbError when the store fails.

// Highest stored number of the company + 1, or 1 when it has none; other
// companies' numbers do not count. Once the company holds 32767, its lowest
// free number. Throws store::Refusal when every number is taken.
qint16 prochainNumero(store::Connection& connection, const QString& compagnie);

// The next number after `plusHaut` among the company's numbers `pris`, or,
// once 32767 is taken, the lowest free one; `repris` tells which. Throws
// store::Refusal when none is free.
qint16 numeroSuivant(const QSet<int>& pris, int plusHaut, const QString& compagnie, bool* repris = nullptr);

// `tytaux` of the company's code of a purchase's type, when one is stored.
std::optional<double> prixParDefaut(store::Connection& connection, const QString& compagnie, store::LineType type);

// The company's name is read by reference::nomCompagnie.

// A driver is looked up by number alone; a text that is not a whole number of
// the driver column's range is refused like an unknown driver.
std::optional<QString> nomChauffeur(store::Connection& connection, const QString& chauffeur);

struct Equipement {
    QString unite;       // `eqodom` in upper case; empty when none is stored
    double odometre = 0; // `eqkmto`; 0 when empty
};
std::optional<Equipement> equipement(store::Connection& connection, const QString& code);

// `etpays` of a jurisdiction in upper case ("C" or "U"); nullopt when the code
// is not stored.
std::optional<QString> paysJuridiction(store::Connection& connection, const QString& code);

// Where a distance line's start comes from when the trip sheet offers none:
// the highest end odometer of the unit's stored distance lines, all companies
// and trip sheets, else its `eqkmto`, else 0.
double odometreStocke(store::Connection& connection, const QString& equipement);

} // namespace tripsheets
