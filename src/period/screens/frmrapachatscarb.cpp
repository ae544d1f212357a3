/*
 * Builds the fuel purchases request on a RequetePeriodes form with this report's labels. Confirmer
 * runs period::achatsCarbReport with the values period::achatsCarbValues derives from the
 * selection, in a window under the given parent. This request is handed to FermerForme only when
 * montrerRapportPeriodes says the report ran.
 */
#include "period/screens/frmrapachatscarb.h"

#include "app/centrerforme.h"
#include "period/iftareports.h"

frmRapAchatsCarb::frmRapAchatsCarb(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context), m_parent(parent),
      m_requete(context, this,
                {QStringLiteral("frmRapAchatsCarb"),
                 {QStringLiteral("Rapport des Achats Carburant"), QStringLiteral("Fuel purchase report")},
                 QStringLiteral("Company code"),
                 QStringLiteral("report date"),
                 {QStringLiteral("Entre les périodes"), QStringLiteral("Between the periods")},
                 QStringLiteral("---"),
                 QStringLiteral("start printing with the truck code"),
                 QStringLiteral("To the truck code")},
                [this] {
                    if (montrerRapportPeriodes(m_context, m_requete, m_parent, period::achatsCarbReport(),
                                               period::achatsCarbValues))
                        FermerForme(this);
                })
{}
