#pragma once

#include "app/appcontext.h"

#include <QWidget>

class QTableWidget;

// The IFTA returns kept as filed, newest last, and the reprint of the one
// chosen, exactly as it was filed.
class frmFiledReturns : public QWidget {
    Q_OBJECT
public:
    frmFiledReturns(AppContext& context, QWidget* parent);

protected:
    // Shown again, it reads the returns again: one filed meanwhile shows.
    void showEvent(QShowEvent* event) override;

private:
    void charger();
    void reimprimer();

    AppContext& m_context;
    QWidget* m_parent;
    QTableWidget* m_grille;
    bool m_montre = false;
};
