#pragma once

#include "reference/screens/requeteliste.h"

#include <QWidget>

class QComboBox;

// The drivers listing request: summary or detailed, active or inactive drivers
// of one company.
class frmImprChauffeur : public QWidget {
    Q_OBJECT
public:
    frmImprChauffeur(AppContext& context, QWidget* parent);

private:
    void confirmer();

    AppContext& m_context;
    FormeRequete m_forme;
    QComboBox* m_liste;
    QComboBox* m_actif;
    QLineEdit* m_debut;
    QLineEdit* m_fin;
};

// Opens the one request window, centred (the Liste button of the drivers screen).
void ouvrirImprChauffeur(AppContext& context, QWidget* parent);
