#pragma once

#include "screens/ecranfiche.h"

#include <QWidget>

class QLineEdit;
class QTabWidget;
struct AppContext;

// Drivers (table ltchau): company drivers and subcontractors, with the payee
// of their cheques, accounting numbers, an emergency contact and the checks
// made on them. Text is stored as typed.
class frmltchau : public QWidget {
    Q_OBJECT
public:
    explicit frmltchau(AppContext& context, QWidget* parent = nullptr);

private:
    void LangueLabels();
    // During an add, a number already stored cannot be left.
    bool numeroLibre();
    // Confirmer of an add without a number (none, or "0") saves nothing.
    bool numeroDonne();
    // Every Confirmer and Annuler: the navigator back, and the first tab.
    void finEdition();

    EcranFiche m_fiche;
    QTabWidget* m_onglets;
    QLineEdit* m_numero;
};
