/*
 * Builds a small window that shows a company's exchange rate and changes it. It has a company code
 * field, a read-only current rate, a new-rate field and a Confirmer button. Leaving the company
 * field reads the stored rate and displays it. Confirming parses the new rate, writes it for that
 * company and closes the window. A blank new rate closes at once; an unparsable rate, an unknown
 * company or a database error keeps the window open and shows a message.
 */
#include "reference/screens/frmtaux.h"

#include "app/appcontext.h"
#include "app/centrerforme.h"
#include "app/desktop.h"
#include "reference/exchangerate.h"
#include "reference/screens/messages.h"
#include "reference/screens/texts.h"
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
    setWindowTitle(selonLangue(m_context.state, referencescreentext::tauxDeChange));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* fields = new QGridLayout(frame);
    fields->setContentsMargins(4, 3, 4, 3);
    fields->setHorizontalSpacing(4);
    fields->setVerticalSpacing(3);

    // The three arrays are parallel: entry i gives the caption, the object name and the edit of
    // grid row i.
    const store::Bilingual captions[3] = {{QStringLiteral("Code compagnie"), QStringLiteral("Company code")},
                                          {QStringLiteral("Taux actuel"), QStringLiteral("Actual rate")},
                                          {QStringLiteral("Taux de change:"), QStringLiteral("New rate")}};
    const QString names[3] = {QStringLiteral("txtcocomp"), QStringLiteral("textcotaux"), QStringLiteral("txtcotaux")};
    QLineEdit* edits[3];
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(selonLangue(m_context.state, captions[i]), frame);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        edits[i] = new QLineEdit(frame);
        edits[i]->setObjectName(names[i]);
        // Each field is wide enough for five digits plus 12 pixels.
        edits[i]->setFixedWidth(edits[i]->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        label->setBuddy(edits[i]);
        fields->addWidget(label, i, 0);
        fields->addWidget(edits[i], i, 1);
    }
    m_txtcocomp = edits[0];
    m_textcotaux = edits[1];
    m_txtcotaux = edits[2];
    // The current rate is display only; ClickFocus takes it out of the Tab order between the
    // company field and the new rate.
    m_textcotaux->setReadOnly(true);
    m_textcotaux->setFocusPolicy(Qt::ClickFocus);
    // Five characters, matching the five-digit width set above.
    m_txtcotaux->setMaxLength(5);

    m_cmdConfirmer = new QPushButton(selonLangue(m_context.state, referencescreentext::confirmerTaux), this);
    m_cmdConfirmer->setObjectName(QStringLiteral("cmdConfirmer"));
    layout->addWidget(frame);
    layout->addWidget(m_cmdConfirmer, 0, Qt::AlignHCenter);
    layout->addStretch();

    auto* checks = new FieldChecks(this);
    // On entering the field, it is filled with the user's company.
    checks->onEnter(m_txtcocomp, [this] { m_txtcocomp->setText(m_context.state.CompagnieUsager); });
    // The rate is read again each time focus leaves the company field.
    checks->onLostFocus(m_txtcocomp, [this] {
        afficherTaux();
        return true;
    });
    MajusculesEnSaisie(m_txtcocomp);
    checks->onClick(m_cmdConfirmer, [this] { cmdConfirmer_Click(); });
}

// If the read throws, the error is shown and the field is left as it was. If no row is found, the
// field is also left unchanged. A found row with a null rate clears it.
void frmTaux::afficherTaux()
{
    reference::exchangerate::CurrentRate current;
    try {
        current = reference::exchangerate::read(m_context.database, m_txtcocomp->text());
    } catch (const store::Error& e) {
        montrerErreur(m_context, this, referencescreentext::tauxIllisible, e);
        return;
    }
    if (current.found)
        m_textcotaux->setText(current.rate.isNull() ? QString() : store::EcrireNombre(current.rate.toDouble()));
}

void frmTaux::avertir(const store::Bilingual& texte)
{
    m_context.desktop.message(this, selonLangue(m_context.state, texte), QMessageBox::Ok, QMessageBox::Warning);
}

// Steps run in order: a blank new rate closes without writing, then the text is parsed, then it is
// written. A write that returns false means the company was not found, so the window stays open
// for the code to be corrected.
void frmTaux::cmdConfirmer_Click()
{
    if (m_txtcotaux->text().trimmed().isEmpty()) {
        fermer();
        return;
    }
    const std::optional<double> rate = reference::exchangerate::parse(m_txtcotaux->text());
    if (!rate) {
        avertir(referencescreentext::nouveauTauxInvalide);
        // Focus and selection put the bad text under the cursor, so the next keystroke replaces
        // it.
        m_txtcotaux->setFocus();
        m_txtcotaux->selectAll();
        return;
    }
    const QString company = m_txtcocomp->text();
    try {
        if (!reference::exchangerate::write(m_context.database, company, *rate)) {
            avertir(referencescreentext::compagnieInexistante(company));
            return;
        }
    } catch (const store::Error& e) {
        montrerErreur(m_context, this, referencescreentext::tauxNonEnregistre, e);
        return;
    }
    fermer();
}

// The blank case and the successful write both close here.
void frmTaux::fermer() { FermerForme(this); }
