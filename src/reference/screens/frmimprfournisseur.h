#pragma once

#include "reference/screens/requeteliste.h"

#include <QWidget>

class QComboBox;

// The suppliers listing request: summary, detailed or addresses, over a range
// of codes and of categories.
class frmImprFournisseur : public QWidget {
    Q_OBJECT
public:
    frmImprFournisseur(AppContext& context, QWidget* parent);

private:
    void confirmer();

    AppContext& m_context;
    FormeRequete m_forme;
    QComboBox* m_liste;
    QLineEdit* m_debutCode;
    QLineEdit* m_finCode;
    QLineEdit* m_debutCat;
    QLineEdit* m_finCat;
};

// Opens the one request window, centred (the Liste button of the suppliers screen).
void ouvrirImprFournisseur(AppContext& context, QWidget* parent);
