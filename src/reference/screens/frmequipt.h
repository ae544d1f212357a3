#pragma once

#include "screens/ecranfiche.h"

#include <QWidget>

class QLineEdit;
class QTabWidget;
struct AppContext;

// Equipment (table equipt): the units of a company's fleet, or of a
// subcontractor, with their odometer and description.
class frmequipt : public QWidget {
    Q_OBJECT
public:
    explicit frmequipt(AppContext& context, QWidget* parent = nullptr);

private:
    void LangueLabels();
    // During an add a stored code cannot be left; in the other modes a code
    // that is not stored is emptied and the focus held.
    bool codeValide();
    // The company must be stored: its name then shows beside it.
    bool compagnieValide();
    // The name of the company shown, after each move of the record set.
    void afficherNomCompagnie();

    EcranFiche m_fiche;
    QTabWidget* m_onglets;
    QLineEdit* m_code;
    QLineEdit* m_compagnie;
    QLineEdit* m_nomCompagnie;
};
