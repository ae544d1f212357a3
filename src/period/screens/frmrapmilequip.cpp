/*
 * Builds the mileage per unit request on a RequetePeriodes form with its own labels. The widget
 * itself has no parent; the main window given owns only the reports it opens. Confirmer runs
 * period::milEquipReport with the values period::milEquipValues derives from the selection. This
 * request is handed to FermerForme once montrerRapportPeriodes says the report ran.
 */
#include "period/screens/frmrapmilequip.h"

#include "app/centrerforme.h"
#include "period/iftareports.h"

frmRapMilEquip::frmRapMilEquip(AppContext& context, QWidget* mainWindow)
    : m_context(context), m_main(mainWindow),
      m_requete(context, this,
                {QStringLiteral("frmRapMilEquip"),
                 {QStringLiteral("Rapport du Millage par Équipements"), QStringLiteral("Millage/Units report")},
                 QStringLiteral("Company cpde"),
                 QStringLiteral("Report date"),
                 {QStringLiteral("Pour les périodes entre:"), QStringLiteral("For the periods between:")},
                 QStringLiteral("-----"),
                 QStringLiteral("Start printing with the equipment code"),
                 QStringLiteral("to the equipment code")},
                [this] {
                    if (montrerRapportPeriodes(m_context, m_requete, m_main, period::milEquipReport(),
                                               period::milEquipValues))
                        FermerForme(this);
                })
{}
