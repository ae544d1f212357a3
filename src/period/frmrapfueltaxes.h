#pragma once

#include "period/requeteperiodes.h"

#include <QWidget>

class ReportWindow;

// The IFTA return request: computes the return of the company and periods
// asked, then shows its two reports one after the other.
class frmRapFuelTaxes : public QWidget {
    Q_OBJECT
public:
    frmRapFuelTaxes(AppContext& context, QWidget* parent);

private:
    void confirmer();

    AppContext& m_context;
    QWidget* m_parent;
    RequetePeriodes m_requete;
};

// Shows FuelTaxesEntReport over the program's last computed return and, when
// the clerk closes it, FuelTaxesReport. Returns the first window. Throws
// store::Error.
ReportWindow* montrerRapportIfta(AppContext& context, const period::IftaRequest& request, QWidget* parent);
