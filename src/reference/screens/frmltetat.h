#pragma once

#include "screens/ecranfiche.h"

#include <QWidget>

class QLineEdit;
class QTabWidget;
struct AppContext;

// States and provinces (table ltetat): code, name, country and the IFTA fuel
// tax and surtax rates of each jurisdiction.
class frmltetat : public QWidget {
    Q_OBJECT
public:
    explicit frmltetat(AppContext& context, QWidget* parent = nullptr);

private:
    void LangueLabels();
    // During an add, a code already stored is refused; an accepted one is
    // locked for the rest of the add.
    bool codeLibre();

    EcranFiche m_fiche;
    QTabWidget* m_onglets;
    QLineEdit* m_code;
};
