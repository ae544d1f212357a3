#pragma once

#include "period/screens/requeteperiodes.h"

#include <QWidget>

// The mileage per unit report request; a child of the main window, of which
// several may be open at once.
class frmRapMilEquip : public QWidget {
    Q_OBJECT
public:
    // The reports it shows belong to mainWindow.
    frmRapMilEquip(AppContext& context, QWidget* mainWindow);

private:
    AppContext& m_context;
    QWidget* m_main;
    RequetePeriodes m_requete;
};
