#pragma once

#include "reference/screens/requeteliste.h"

#include <QWidget>

// The trip-sheet list request: a range of equipment codes and a range of
// driver numbers.
class frmImprEnveloppe : public QWidget {
    Q_OBJECT
public:
    frmImprEnveloppe(AppContext& context, QWidget* parent);

private:
    void confirmer();

    AppContext& m_context;
    FormeRequete m_forme;
    QLineEdit* m_debutEquip;
    QLineEdit* m_finEquip;
    QLineEdit* m_debutChau;
    QLineEdit* m_finChau;
};

// Opens the one request window, centred (the Liste button of the trip-sheet
// screen).
void ouvrirImprEnveloppe(AppContext& context, QWidget* parent);
