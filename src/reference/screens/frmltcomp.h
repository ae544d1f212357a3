#pragma once

#include "screens/ecranfiche.h"

#include <QWidget>

class QLineEdit;
struct AppContext;

// Companies (table ltcomp): the carriers whose trip sheets are entered, with
// their identity and address on one tab and contacts on the other.
class frmltcomp : public QWidget {
    Q_OBJECT
public:
    explicit frmltcomp(AppContext& context, QWidget* parent = nullptr);

private:
    void LangueLabels();
    // During an add, a code already stored cannot be left.
    bool codeLibre();
    // The province must be a stored state or province; otherwise it is emptied.
    bool provinceValide();

    EcranFiche m_fiche;
    QLineEdit* m_code;
    QLineEdit* m_province;
};
