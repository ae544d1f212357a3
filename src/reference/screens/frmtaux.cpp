#include "reference/screens/frmtaux.h"

#include "app/appcontext.h"
#include "app/centrerforme.h"
#include "app/desktop.h"
#include "reference/exchangerate.h"
#include "reference/screens/messages.h"
#include "screens/fieldchecks.h"
#include "screens/saisie.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmTaux::frmTaux(AppContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmTaux"));
    setWindowTitle(QStringLiteral("Taux de change"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* fields = new QGridLayout(frame);
    fields->setContentsMargins(4, 3, 4, 3);
    fields->setHorizontalSpacing(4);
    fields->setVerticalSpacing(3);

    const QString captions[3] = {QStringLiteral("Code compagnie"), QStringLiteral("Taux actuel"),
                                 QStringLiteral("Taux de change:")};
    const QString names[3] = {QStringLiteral("txtcocomp"), QStringLiteral("textcotaux"), QStringLiteral("txtcotaux")};
    QLineEdit* edits[3];
    for (int i = 0; i < 3; ++i) {
        m_labels[i] = new QLabel(captions[i], frame);
        m_labels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        edits[i] = new QLineEdit(frame);
        edits[i]->setObjectName(names[i]);
        edits[i]->setFixedWidth(edits[i]->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        m_labels[i]->setBuddy(edits[i]);
        fields->addWidget(m_labels[i], i, 0);
        fields->addWidget(edits[i], i, 1);
    }
    m_txtcocomp = edits[0];
    m_textcotaux = edits[1];
    m_txtcotaux = edits[2];
    m_textcotaux->setReadOnly(true);
    m_textcotaux->setFocusPolicy(Qt::ClickFocus);
    m_txtcotaux->setMaxLength(5);

    m_cmdConfirmer = new QPushButton(QStringLiteral("Confirmer"), this);
    m_cmdConfirmer->setObjectName(QStringLiteral("cmdConfirmer"));
    layout->addWidget(frame);
    layout->addWidget(m_cmdConfirmer, 0, Qt::AlignHCenter);
    layout->addStretch();
    LangueLabels();

    auto* checks = new FieldChecks(this);
    checks->onEnter(m_txtcocomp, [this] { m_txtcocomp->setText(m_context.state.CompagnieUsager); });
    checks->onLostFocus(m_txtcocomp, [this] {
        afficherTaux();
        return true;
    });
    MajusculesEnSaisie(m_txtcocomp);
    checks->onClick(m_cmdConfirmer, [this] { cmdConfirmer_Click(); });
}

void frmTaux::LangueLabels()
{
    if (!enAnglais(m_context.state))
        return;
    setWindowTitle(QStringLiteral("Change rate"));
    m_labels[0]->setText(QStringLiteral("Company code"));
    m_labels[1]->setText(QStringLiteral("Actual rate"));
    m_labels[2]->setText(QStringLiteral("New rate"));
    m_cmdConfirmer->setText(QStringLiteral("OK"));
}

void frmTaux::afficherTaux()
{
    reference::exchangerate::CurrentRate current;
    try {
        current = reference::exchangerate::read(m_context.database, m_txtcocomp->text());
    } catch (const store::Error& e) {
        montrerErreur(m_context, this, QStringLiteral("Lecture du taux impossible."),
                      QStringLiteral("The rate could not be read."), e);
        return;
    }
    if (current.found)
        m_textcotaux->setText(current.rate.isNull() ? QString() : EcrireNombre(current.rate.toDouble()));
}

void frmTaux::avertir(const QString& french, const QString& english)
{
    m_context.desktop.message(this, selonLangue(m_context.state, french, english), QMessageBox::Ok,
                              QMessageBox::Warning);
}

void frmTaux::cmdConfirmer_Click()
{
    if (m_txtcotaux->text().trimmed().isEmpty()) {
        fermer();
        return;
    }
    const std::optional<double> rate = reference::exchangerate::parse(m_txtcotaux->text());
    if (!rate) {
        avertir(QStringLiteral("Le nouveau taux doit être un nombre plus grand que zéro."),
                QStringLiteral("The new rate must be a number greater than zero."));
        m_txtcotaux->setFocus();
        m_txtcotaux->selectAll();
        return;
    }
    const QString company = m_txtcocomp->text();
    try {
        if (!reference::exchangerate::write(m_context.database, company, *rate)) {
            avertir(QStringLiteral("Code compagnie <%1> n'existe pas").arg(company),
                    QStringLiteral("Company code <%1> does not exist").arg(company));
            return;
        }
    } catch (const store::Error& e) {
        montrerErreur(m_context, this, QStringLiteral("Le taux n'a pas été enregistré."),
                      QStringLiteral("The rate was not saved."), e);
        return;
    }
    fermer();
}

void frmTaux::fermer() { FermerForme(this); }
