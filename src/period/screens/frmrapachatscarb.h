/*
 * Holds the request form, and the parent that owns the fuel purchases report window.
 */
#pragma once

#include "period/screens/requeteperiodes.h"

#include <QWidget>

// The fuel purchases report request.
class frmRapAchatsCarb : public QWidget {
    Q_OBJECT
public:
    frmRapAchatsCarb(AppContext& context, QWidget* parent);

private:
    AppContext& m_context;
    QWidget* m_parent;
    RequetePeriodes m_requete;
};
