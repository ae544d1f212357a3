#pragma once

#include <QDialog>

class QLineEdit;
struct AppContext;
#include "app/profile.h"

// Asks for a user name when the program is not in single-profile mode.
class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(AppContext& context);

signals:
    void profileChosen(const Profile& profile);

private:
    void confirmer();

    AppContext& m_context;
    QLineEdit* m_name;
};
