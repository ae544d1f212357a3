#pragma once

#include "screens/ecranfiche.h"

#include <QWidget>

class QLineEdit;
struct AppContext;

// Code types (table ltfuty): codes with a description, two rates and two
// ledger accounts; the fuel codes' rate 1 is the price the trip sheets propose.
class frmltfuty : public QWidget {
    Q_OBJECT
public:
    explicit frmltfuty(AppContext& context, QWidget* parent = nullptr);

private:
    void LangueLabels();
    // Rates and accounts do not apply to the distance code "MI": hidden for it.
    void montrerTauxComptes();
    // Nothing when the code may be stored for that company.
    std::optional<store::Refusal> codeRefuse(const QString& compagnie, const QString& code);

    EcranFiche m_fiche;
    QLineEdit* m_code;
    QList<QLineEdit*> m_tauxComptes;
};
