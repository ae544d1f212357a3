#pragma once

#include "screens/ecranfiche.h"

#include <QWidget>

class QLineEdit;
struct AppContext;

// Suppliers (table ltfour): the suppliers of each company, with address,
// contacts, currency and tax treatment, payment terms and purchase totals.
// French only, without banner, and the user may resize it.
class frmltfour : public QWidget {
    Q_OBJECT
public:
    explicit frmltfour(AppContext& context, QWidget* parent = nullptr);

private:
    // A code that is not stored (none included) is told in a box and
    // emptied; the focus moves on all the same.
    void verifierCode(QLineEdit* field, const QString& table, const QString& column, const QString& message);
    // Annuler of an add or of a modify tells first that it was interrupted.
    bool annoncerAnnulation();

    EcranFiche m_fiche;
};
