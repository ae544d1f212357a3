/*
 * Carries the start odometer from one distance line to the next. An end typed on another line
 * raises the start when it is higher, and the store is asked only while the start is still 0.
 */
#include "tripsheets/odometre.h"

#include "tripsheets/calculs.h"

namespace tripsheets {

void OdometreDepart::finSaisie(double fin, int rangee)
{
    OdoFinSaisi = partieEntiere(fin);
    RangeeOdoFin = rangee;
}

double OdometreDepart::offrir(int rangee, const std::function<double()>& stocke)
{
    if (OdoFinSaisi != 0 && RangeeOdoFin != rangee) {
        if (OdoFinSaisi > OdoDepart)
            OdoDepart = OdoFinSaisi;
        OdoFinSaisi = 0;
    }
    if (OdoDepart == 0)
        OdoDepart = stocke();
    return OdoDepart;
}

} // namespace tripsheets
