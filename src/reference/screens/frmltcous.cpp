/*
 * Runs the users window in one of two modes, chosen once from the state flag UsagerUnique. In
 * single-profile mode it reads profile user1 into a company field and a language choice, and
 * writes them back. Otherwise it loads every user into a grid, checks the rows and saves them
 * together with the deleted ones. Both group boxes are built, and the one not used is hidden.
 * Command1 closes the window only after a save that raised no store error and was not refused by
 * the row check.
 */
#include "reference/screens/frmltcous.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "app/profile.h"
#include "app/twips.h"
#include "reference/screens/messages.h"
#include "reference/screens/texts.h"
#include "reference/userlist.h"
#include "reference/screens/usersgrid.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Name of the only profile read and written in single-profile mode; it is also shown as the bold
// label.
const QString kProfilUnique = QStringLiteral("user1");

} // namespace

frmltcous::frmltcous(AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_unique(context.state.UsagerUnique)
{
    setObjectName(QStringLiteral("frmltcous"));
    construire();
    // Both frames exist in either mode; only their visibility and the fixed window size differ.
    m_fraMain->setVisible(!m_unique);
    m_fraDownload->setVisible(m_unique);
    if (m_unique) {
        setFixedSize(twipsSize(4200, 2235));
        lireProfil();
    } else {
        setFixedSize(twipsSize(11400, 6300));
        lireUsagers();
    }
}

void frmltcous::construire()
{
    setWindowTitle(selonLangue(m_context.state, referencescreentext::gestionUsagers));
    auto* layout = new QVBoxLayout(this);

    m_fraDownload = new QGroupBox(selonLangue(m_context.state, referencescreentext::usagers), this);
    m_fraDownload->setObjectName(QStringLiteral("fraDownload"));
    auto* profil = new QGridLayout(m_fraDownload);
    auto* lblusnom1 = new QLabel(kProfilUnique, m_fraDownload);
    lblusnom1->setObjectName(QStringLiteral("lblusnom1"));
    QFont bold = lblusnom1->font();
    bold.setBold(true);
    lblusnom1->setFont(bold);
    m_txtuscomp = new QLineEdit(m_fraDownload);
    m_txtuscomp->setObjectName(QStringLiteral("txtuscomp"));
    m_txtuscomp->setMaxLength(2);
    m_txtuscomp->setFixedWidth(twipsToPixels(600));
    auto* options = new QButtonGroup(this);
    const QString captions[2] = {QStringLiteral("English"), QStringLiteral("Français")};
    // Index 0 is English and 1 is French. The toggled handler keeps m_langue on the checked index,
    // which langueChoisie returns and enregistrerProfil writes.
    for (int i = 0; i < 2; ++i) {
        m_optuslang[i] = new QRadioButton(captions[i], m_fraDownload);
        m_optuslang[i]->setObjectName(QStringLiteral("optuslang_%1").arg(i));
        options->addButton(m_optuslang[i], i);
        connect(m_optuslang[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                m_langue = i;
        });
    }
    profil->addWidget(lblusnom1, 0, 0);
    profil->addWidget(m_txtuscomp, 0, 1, Qt::AlignLeft);
    profil->addWidget(m_optuslang[0], 1, 0);
    profil->addWidget(m_optuslang[1], 1, 1);

    // The grid, hidden for a single profile, keeps its French captions then.
    const bool grilleEnAnglais = !m_unique && enAnglais(m_context.state);
    m_fraMain = new QGroupBox(referencescreentext::usagers.in(grilleEnAnglais), this);
    m_fraMain->setObjectName(QStringLiteral("fraMain"));
    auto* grille = new QVBoxLayout(m_fraMain);
    m_grid = new UsersGrid(m_fraMain);
    m_grid->setCaption(referencescreentext::grilleUsagers.in(grilleEnAnglais));
    // Each grid column title comes from colonnesUsagers at the same index, in the grid language
    // chosen above.
    for (int c = 0; c < int(referencescreentext::colonnesUsagers.size()); ++c)
        m_grid->setColumnTitle(c, referencescreentext::colonnesUsagers[size_t(c)].in(grilleEnAnglais));
    grille->addWidget(m_grid);

    m_command1 = new QPushButton(selonLangue(m_context.state, referencescreentext::modificationsTerminees), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    connect(m_command1, &QPushButton::clicked, this, &frmltcous::Command1_Click);

    layout->addWidget(m_fraDownload);
    layout->addWidget(m_fraMain);
    layout->addWidget(m_command1, 0, Qt::AlignHCenter);
}

// On a store error, a message is shown and the method returns with m_profilLu still false, as it
// does for a missing profile, so a later save writes nothing.
void frmltcous::lireProfil()
{
    std::optional<Profile> profile;
    try {
        profile = readProfile(m_context.database, kProfilUnique);
    } catch (const store::Error& e) {
        montrerErreur(m_context, this, referencescreentext::profilIllisible, e);
        return;
    }
    if (!profile)
        return;
    m_profilLu = true;
    m_txtuscomp->setText(profile->uscomp);
    // A French profile checks the second option and any other profile the first. Checking fires
    // toggled, which sets m_langue.
    m_optuslang[langueProfil(profile->uslang) == Langue::Francais ? 1 : 0]->setChecked(true);
}

void frmltcous::lireUsagers()
{
    try {
        m_grid->charger(reference::userlist::readAll(m_context.database));
    } catch (const store::Error& e) {
        // The grid is loaded with no rows before the error message is shown.
        m_grid->charger({});
        montrerErreur(m_context, this, referencescreentext::usagersIllisibles, e);
    }
}

// The window closes only when no exception escaped and, in grid mode, the row check passed. Every
// failure path returns and leaves the edits on screen.
void frmltcous::Command1_Click()
{
    try {
        if (m_unique)
            enregistrerProfil();
        else if (!enregistrerUsagers())
            return;
    } catch (const store::ConflictError& conflict) {
        conflitUsagers(conflict);
        return;
    } catch (const store::Error& e) {
        montrerErreur(m_context, this, referencescreentext::modificationsNonEnregistrees, e);
        return;
    }
    close();
}

void frmltcous::enregistrerProfil()
{
    // Without a profile shown there is nothing of the user's to write.
    if (m_profilLu)
        updateProfile(m_context.database, kProfilUnique, m_txtuscomp->text(),
                      m_langue == 1 ? QStringLiteral("F") : QStringLiteral("E"));
}

// The row returned by the grid is scrolled to only when it is non-negative. The warning text
// depends on whether the conflict kind is Gone.
void frmltcous::conflitUsagers(const store::ConflictError& conflict)
{
    const int row = m_grid->prendreConflit(conflict);
    const bool gone = conflict.kind() == store::ConflictError::Kind::Gone;
    m_context.desktop.message(this, selonLangue(m_context.state, referencescreentext::conflitUsagers(gone)), QMessageBox::Ok,
                              QMessageBox::Warning);
    if (row >= 0)
        m_grid->montrerLigne(row);
}

bool frmltcous::enregistrerUsagers()
{
    // Rows are checked before anything is written. Problem rows are zero-based: a missing name on
    // row 0 is reported as row 1, while montrerLigne receives 0.
    const reference::userlist::Problem problem = reference::userlist::check(m_grid->lignes());
    if (problem.kind != reference::userlist::Problem::Kind::None) {
        const store::Bilingual text = problem.kind == reference::userlist::Problem::Kind::MissingName
                                          ? referencescreentext::nomUsagerObligatoire(problem.row + 1)
                                          : referencescreentext::nomUsagerExiste(problem.name);
        m_context.desktop.message(this, selonLangue(m_context.state, text), QMessageBox::Ok, QMessageBox::Warning);
        m_grid->montrerLigne(problem.row);
        return false;
    }
    // save gets the current rows and the grid's deleted rows together; its store errors propagate
    // to Command1_Click.
    reference::userlist::save(m_context.database, m_grid->lignes(), m_grid->effaces());
    return true;
}
