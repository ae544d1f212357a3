#include "shell/frmlogin.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "app/profile.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds the user-name prompt and checks the name typed against the stored profiles. The name is
// folded to lower case as it is typed; Confirmer reads the profile from the database and, if one
// is found, hides the dialog and emits profileChosen with it. A database error is shown as a
// message and an unknown name clears the field for another try, both leaving the dialog open;
// Annuler and Escape reject it.
frmLogin::frmLogin(AppContext& context) : QDialog(nullptr), m_context(context)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Identification"));
    // Shown as a tool window rather than an ordinary top-level one.
    setWindowFlag(Qt::Tool);
    auto* layout = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("&Nom Usager:"), this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtUserName"));
    label->setBuddy(m_name);
    auto* ok = new QPushButton(QStringLiteral("&Confirmer"), this);
    ok->setObjectName(QStringLiteral("cmdConfirmer"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Annuler"), this);
    cancel->setObjectName(QStringLiteral("cmdAnnuler"));
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_name, 0, 1, 1, 2);
    layout->addWidget(ok, 1, 1);
    layout->addWidget(cancel, 1, 2);
    // Fixed to the layout's natural size, so the prompt cannot be resized.
    setFixedSize(sizeHint());

    // textEdited fires only on the user's own edits, not on setText, so rewriting the text here
    // does not call this handler again; the cursor is moved to the end with nothing selected.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_name->setText(text.toLower());
        m_name->end(false);
    });
    connect(ok, &QPushButton::clicked, this, &frmLogin::confirmer);
    // Escape ends the program, as Annuler does.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmLogin::confirmer()
{
    std::optional<Profile> profile;
    try {
        profile = readProfile(m_context.database, m_name->text());
    } catch (const store::Error& e) {
        m_context.desktop.message(this, e.text(), QMessageBox::Ok, QMessageBox::Critical);
        return;
    }
    // No profile under that name: the field is emptied and focused for another try, and the dialog
    // stays open.
    if (!profile) {
        m_context.desktop.message(this, QStringLiteral("Nom Usager invalide, veuillez réessayer!"), QMessageBox::Ok,
                                  QMessageBox::NoIcon, QStringLiteral("Login"));
        m_name->setFocus();
        m_name->clear();
        m_name->selectAll();
        return;
    }
    // Hidden, not accepted; whoever listens to profileChosen carries start-up on with the profile
    // found.
    hide();
    emit profileChosen(*profile);
}
