#pragma once

#include "reference/screens/requeteliste.h"

#include <QWidget>

// The register request: company, report date, period and a range of
// equipment codes. Confirming builds the register and shows its first report;
// the rest of the way belongs to EnchainementRegistre.
class frmImprRegistre : public QWidget {
    Q_OBJECT
public:
    frmImprRegistre(AppContext& context, QWidget* parent);

private:
    void confirmer();

    AppContext& m_context;
    FormeRequete m_forme;
    QLineEdit* m_peri;
    QLineEdit* m_debutEqui;
    QLineEdit* m_finEqui;
};
