#pragma once

#include "reference/screens/requeteliste.h"

#include <QWidget>

class QComboBox;

// The equipment listing request: summary or detailed.
class frmImprEquipt : public QWidget {
    Q_OBJECT
public:
    frmImprEquipt(AppContext& context, QWidget* parent);

private:
    void confirmer();

    AppContext& m_context;
    FormeRequete m_forme;
    QComboBox* m_liste;
    QLineEdit* m_debut;
    QLineEdit* m_fin;
};

// Opens the one request window, centred (the Liste button of the equipment screen).
void ouvrirImprEquipt(AppContext& context, QWidget* parent);
