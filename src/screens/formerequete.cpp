/*
 * Builds the small request forms that ask for criteria before a report: each label and its field
 * go in a new row of a two-column grid, and the buttons row goes under them. Rows must be added
 * before boutons, which appends the buttons in the next free row and fixes the form's size from
 * its size hint; bouton must come after boutons, since it inserts into the layout that boutons
 * creates. Every button is connected through the form's FieldChecks, so a refused field stops the
 * click. montrerListe runs the report and turns a store error into the Confirmer error box.
 */
#include "screens/formerequete.h"

#include "app/desktop.h"
#include "app/programstate.h"
#include "app/reportwindow.h"
#include "screens/clavier.h"
#include "screens/ecranfiche.h"
#include "screens/fieldchecks.h"
#include "screens/saisie.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

// The grid becomes the form's layout, and WA_DeleteOnClose deletes the form, with its checks, once
// it is closed.
FormeRequete::FormeRequete(AppContext& context, QWidget* screen, const QString& name, const store::Bilingual& titre)
    : m_context(context), m_screen(screen), m_checks(new FieldChecks(screen)), m_grid(new QGridLayout(screen))
{
    screen->setObjectName(name);
    screen->setWindowTitle(texte(titre));
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // No check stands between the user and the way out.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), screen);
    // Escape calls FermerForme directly rather than through the checks, so a refused field never
    // keeps the form open.
    QObject::connect(escape, &QShortcut::activated, screen, [screen] { FermerForme(screen); });
    // Inside the main window, its buttons' letters come before the menus'.
    TouchesAccesPrioritaires(screen);
}

void FormeRequete::ligne(const Libelle& libelle, QWidget* field)
{
    auto* label = new QLabel(texte(libelle.texte), m_screen);
    label->setObjectName(libelle.name);
    label->setBuddy(field);
    // rowCount is the next free row, so each call appends; the label's buddy lets its access key
    // move the focus to the field.
    const int row = m_grid->rowCount();
    m_grid->addWidget(label, row, 0);
    m_grid->addWidget(field, row, 1);
}

QLineEdit* FormeRequete::champ(const QString& name, int longueur, const QString& valeur, const QString& french,
                               const QString& english, bool majuscules)
{
    // The label's name is "lbl" plus the field's name less its first three letters: "txtNom" gives
    // "lblNom".
    return champ(name, longueur, valeur, {QStringLiteral("lbl") + name.mid(3), french, english}, majuscules);
}

QLineEdit* FormeRequete::nouveauChamp(const QString& name, int longueur, const QString& valeur)
{
    auto* field = new QLineEdit(m_screen);
    field->setObjectName(name);
    field->setMaxLength(longueur);
    field->setText(valeur);
    // The width fits seven "W" plus 12 pixels whatever `longueur` is; maxLength alone limits how
    // much is typed.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWW")) + 12);
    return field;
}

QLineEdit* FormeRequete::champ(const QString& name, int longueur, const QString& valeur, const Libelle& libelle,
                               bool majuscules)
{
    QLineEdit* field = nouveauChamp(name, longueur, valeur);
    if (majuscules)
        MajusculesEnSaisie(field);
    ligne(libelle, field);
    return field;
}

std::pair<QLineEdit*, QLineEdit*> FormeRequete::plage(const Libelle& libelle, const QString& premier,
                                                      const QString& dernier, int longueur, const QString& entre)
{
    auto* rangee = new QWidget(m_screen);
    auto* layout = new QHBoxLayout(rangee);
    layout->setContentsMargins(0, 0, 0, 0);
    // Range fields start empty and are not upper-cased, unlike those made by champ.
    QLineEdit* debut = nouveauChamp(premier, longueur, QString());
    QLineEdit* fin = nouveauChamp(dernier, longueur, QString());
    layout->addWidget(debut);
    layout->addWidget(new QLabel(entre, rangee));
    layout->addWidget(fin);
    layout->addStretch();
    ligne(libelle, rangee);
    return {debut, fin};
}

QComboBox* FormeRequete::liste(const QString& name, const QStringList& choix, int courant, const QString& french,
                               const QString& english)
{
    auto* combo = new QComboBox(m_screen);
    combo->setObjectName(name);
    combo->addItems(choix);
    combo->setCurrentIndex(courant);
    // The label is named as in champ: "cboAnnee" gives "lblAnnee".
    ligne({QStringLiteral("lbl") + name.mid(3), french, english}, combo);
    return combo;
}

void FormeRequete::boutons(const QString& confirmer, const QString& confirmerText, const QString& annuler,
                           const QString& annulerText, std::function<void()> action)
{
    auto* ok = new QPushButton(confirmerText, m_screen);
    ok->setObjectName(confirmer);
    auto* cancel = new QPushButton(annulerText, m_screen);
    cancel->setObjectName(annuler);
    // m_boutons is made here only, which is why bouton needs boutons called first.
    m_boutons = new QHBoxLayout;
    m_boutons->addStretch();
    m_boutons->addWidget(ok);
    m_boutons->addWidget(cancel);
    // The buttons row spans both columns of the grid.
    m_grid->addLayout(m_boutons, m_grid->rowCount(), 0, 1, 2);
    m_checks->onClick(ok, std::move(action));
    m_checks->onClick(cancel, [screen = m_screen] { FermerForme(screen); });
    // Enter confirms the request from any of its fields, as a dialog's default button does.
    ok->setDefault(true);
    // The shortcut context covers the form and all its children, so Enter works from any field;
    // going through click() sends the press through onClick, so the field being left is checked
    // first, and a disabled OK does nothing.
    for (const QKeySequence& touche : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* raccourci = new QShortcut(touche, m_screen);
        raccourci->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(raccourci, &QShortcut::activated, ok, [ok] {
            if (ok->isEnabled())
                ok->click();
        });
    }
    // The size is fixed here, so rows added afterwards would not enlarge the form.
    m_screen->setFixedSize(m_screen->sizeHint());
}

QPushButton* FormeRequete::bouton(const QString& name, const QString& text, std::function<void()> action)
{
    auto* button = new QPushButton(text, m_screen);
    button->setObjectName(name);
    // Index 1 is just after the leading stretch and before OK, so each added button goes to the
    // left of those added before it.
    m_boutons->insertWidget(1, button);
    m_checks->onClick(button, std::move(action));
    m_screen->setFixedSize(m_screen->sizeHint());
    return button;
}

// True when the report ran; false once the error box has been shown.
bool montrerListe(AppContext& context, QWidget* screen, const store::report::Definition& report,
                  const QVariantList& values)
{
    try {
        // The report outlives its request screen: it belongs to the main window.
        runReport(context, report, values, QString(), screen->parentWidget());
        return true;
    } catch (const store::Error& e) {
        ErreurOperation(context, screen, prefixe::Confirmer, e);
        return false;
    }
}
