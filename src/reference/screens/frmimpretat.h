#pragma once

#include "reference/screens/requeteliste.h"

#include <QWidget>

// The states and provinces listing request.
class frmImprEtat : public QWidget {
    Q_OBJECT
public:
    frmImprEtat(AppContext& context, QWidget* parent);

private:
    void confirmer();

    AppContext& m_context;
    FormeRequete m_forme;
    QLineEdit* m_debut;
    QLineEdit* m_fin;
};

// Opens the one request window, centred (the Liste button of the states screen).
void ouvrirImprEtat(AppContext& context, QWidget* parent);
