#pragma once

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class UsersGrid;
struct AppContext;
namespace store {
class ConflictError;
}

// The users window: in single-profile mode the company and language of the
// profile "user1", otherwise a grid over every profile. Command1 saves and
// closes; the close box saves nothing.
class frmltcous : public QWidget {
    Q_OBJECT
public:
    explicit frmltcous(AppContext& context, QWidget* parent = nullptr);

    // 0 English, 1 French.
    int langueChoisie() const { return m_langue; }

private:
    void construire();
    void lireProfil();
    void lireUsagers();
    void Command1_Click();
    // Both throw store::DbError; false when the rows are refused before writing.
    void enregistrerProfil();
    bool enregistrerUsagers();
    // A save refused because another workstation changed the users meanwhile.
    void conflitUsagers(const store::ConflictError& conflict);

    AppContext& m_context;
    const bool m_unique;
    bool m_profilLu = false;
    int m_langue = 0;

    QGroupBox* m_fraDownload;
    QLineEdit* m_txtuscomp;
    QRadioButton* m_optuslang[2];
    QGroupBox* m_fraMain;
    UsersGrid* m_grid;
    QPushButton* m_command1;
};
