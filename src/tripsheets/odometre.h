#pragma once

#include <functional>

namespace tripsheets {

// The start odometer offered to distance lines. Each further distance line is
// offered the end typed on the previous one when that is higher; the first is
// offered what the store knows of the unit (asked only then).
class OdometreDepart {
public:
    double OdoDepart = 0;
    double OdoFinSaisi = 0;
    // The line of the list (not the grid row) where that end was typed.
    int RangeeOdoFin = 0;

    // Ajout and Modifier start a new chain.
    void reinitialiser() { *this = OdometreDepart{}; }

    // An end odometer was typed (or worked out) on the distance line of `rangee`.
    void finSaisie(double fin, int rangee);

    // The start odometer for the distance line of `rangee`, 0 when there is none
    // to offer. `stocke` gives the store's reading of the unit.
    double offrir(int rangee, const std::function<double()>& stocke);
};

} // namespace tripsheets
