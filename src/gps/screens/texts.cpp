/*
 * Builds the two sentences that the GPS distance window fills with counts. Each is filled in
 * French and in English through store::Bilingual's arg.
 */
#include "gps/screens/texts.h"

namespace gpstext {

store::Bilingual calcule(qsizetype units, qint64 pings, qsizetype flags)
{
    return store::Bilingual{QStringLiteral("%1 unité(s), %2 position(s), %3 signalement(s)."),
                            QStringLiteral("%1 unit(s), %2 ping(s), %3 flag(s).")}
        .arg(units)
        .arg(pings)
        .arg(flags);
}

store::Bilingual creerEnveloppes(qsizetype sheets, int lines, int period)
{
    // The French sentence names the period last, as %3, so the arguments are chained in the order
    // sheets, lines, period.
    return store::Bilingual{QStringLiteral("Créer %1 enveloppe(s) de la période %3 avec %2 ligne(s) de distance ?"),
                            QStringLiteral("Create %1 trip sheet(s) of period %3 with %2 distance line(s)?")}
        .arg(sheets)
        .arg(lines)
        .arg(period);
}

} // namespace gpstext
