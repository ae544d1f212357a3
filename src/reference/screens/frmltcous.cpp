#include "reference/screens/frmltcous.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "app/profile.h"
#include "app/twips.h"
#include "reference/screens/messages.h"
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

const QString kProfilUnique = QStringLiteral("user1");

} // namespace

frmltcous::frmltcous(AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_unique(context.state.UsagerUnique)
{
    setObjectName(QStringLiteral("frmltcous"));
    construire();
    LangueLabels();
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
    setWindowTitle(QStringLiteral("Gestion des usagers"));
    auto* layout = new QVBoxLayout(this);

    m_fraDownload = new QGroupBox(QStringLiteral("Usagers"), this);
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

    m_fraMain = new QGroupBox(QStringLiteral("Usagers"), this);
    m_fraMain->setObjectName(QStringLiteral("fraMain"));
    auto* grille = new QVBoxLayout(m_fraMain);
    m_grid = new UsersGrid(m_fraMain);
    m_grid->setCaption(QStringLiteral("GESTION DES UAGERS"));
    const QStringList titles = {QStringLiteral("Nom usager"),   QStringLiteral("Code Cie"),
                                QStringLiteral("Ecran Tarif."), QStringLiteral("Gr. GL"),
                                QStringLiteral("Langue"),       QStringLiteral("Gr. menu"),
                                QStringLiteral("1er Menu"),     QStringLiteral("Groupe imprimante")};
    for (int c = 0; c < titles.size(); ++c)
        m_grid->setColumnTitle(c, titles[c]);
    grille->addWidget(m_grid);

    m_command1 = new QPushButton(QStringLiteral("Modifications terminées"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    connect(m_command1, &QPushButton::clicked, this, &frmltcous::Command1_Click);

    layout->addWidget(m_fraDownload);
    layout->addWidget(m_fraMain);
    layout->addWidget(m_command1, 0, Qt::AlignHCenter);
}

void frmltcous::LangueLabels()
{
    if (!enAnglais(m_context.state))
        return;
    setWindowTitle(QStringLiteral("Users management"));
    m_command1->setText(QStringLiteral("Save datas"));
    if (m_unique) {
        m_fraDownload->setTitle(QStringLiteral("Users"));
        return;
    }
    m_fraMain->setTitle(QStringLiteral("Users"));
    m_grid->setCaption(QStringLiteral("Users management"));
    m_grid->setColumnTitle(0, QStringLiteral("User name"));
    m_grid->setColumnTitle(4, QStringLiteral("Language"));
}

void frmltcous::lireProfil()
{
    std::optional<Profile> profile;
    try {
        profile = readProfile(m_context.database, kProfilUnique);
    } catch (const store::Error& e) {
        montrerErreur(m_context, this, QStringLiteral("Lecture du profil impossible."),
                      QStringLiteral("The profile could not be read."), e);
        return;
    }
    if (!profile)
        return;
    m_profilLu = true;
    m_txtuscomp->setText(profile->uscomp);
    m_optuslang[langueProfil(profile->uslang) == Langue::Francais ? 1 : 0]->setChecked(true);
}

void frmltcous::lireUsagers()
{
    try {
        m_grid->charger(reference::userlist::readAll(m_context.database));
    } catch (const store::Error& e) {
        m_grid->charger({});
        montrerErreur(m_context, this, QStringLiteral("Lecture des usagers impossible."),
                      QStringLiteral("The users could not be read."), e);
    }
}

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
        montrerErreur(m_context, this, QStringLiteral("Les modifications n'ont pas été enregistrées."),
                      QStringLiteral("The changes were not saved."), e);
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

void frmltcous::conflitUsagers(const store::ConflictError& conflict)
{
    const int row = m_grid->prendreConflit(conflict);
    const bool gone = conflict.kind() == store::ConflictError::Kind::Gone;
    m_context.desktop.message(
        this,
        selonLangue(m_context.state,
                    QString::fromUtf8("Un autre poste a %1 un usager depuis l'ouverture de cette fenêtre. Rien n'a été "
                                      "enregistré et votre saisie est conservée : enregistrez de nouveau pour la "
                                      "garder, ou fermez la fenêtre pour l'abandonner.")
                        .arg(gone ? QString::fromUtf8("supprimé") : QString::fromUtf8("modifié")),
                    QStringLiteral("Another workstation %1 a user since this window was opened. Nothing was saved and "
                                   "what you typed is kept: save again to keep it, or close the window to drop it.")
                        .arg(gone ? QStringLiteral("deleted") : QStringLiteral("changed"))),
        QMessageBox::Ok, QMessageBox::Warning);
    if (row >= 0)
        m_grid->montrerLigne(row);
}

bool frmltcous::enregistrerUsagers()
{
    const reference::userlist::Problem problem = reference::userlist::check(m_grid->lignes());
    if (problem.kind != reference::userlist::Problem::Kind::None) {
        const QString text =
            problem.kind == reference::userlist::Problem::Kind::MissingName
                ? selonLangue(m_context.state, QStringLiteral("Le nom d'usager est obligatoire (ligne %1)."),
                              QStringLiteral("The user name is required (row %1)."))
                      .arg(problem.row + 1)
                : selonLangue(m_context.state, QStringLiteral("Le nom d'usager « %1 » existe déjà."),
                              QStringLiteral("The user name \"%1\" already exists."))
                      .arg(problem.name);
        m_context.desktop.message(this, text, QMessageBox::Ok, QMessageBox::Warning);
        m_grid->montrerLigne(problem.row);
        return false;
    }
    reference::userlist::save(m_context.database, m_grid->lignes(), m_grid->effaces());
    return true;
}
