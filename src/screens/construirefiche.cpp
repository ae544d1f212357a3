/*
 * Assembles a record screen around its content: command buttons, navigator arrows, status bar and
 * an optional banner, with the buttons laid out beside or under the content. Each command button
 * runs in three stages: the screen's own steps come before and after a shared step that moves the
 * record set and sets the screen's mode and buttons. A database error stops the chain and is
 * reported. The EcranFiche must outlive its buttons, since their actions hold it by reference.
 * OuvrirFiche puts the screen at rest and opens its record set, and GarderTaille pins the window
 * size.
 */
#include "app/appcontext.h"
#include "app/banner.h"
#include "app/centrerforme.h"
#include "app/desktop.h"
#include "app/twips.h"
#include "screens/barreetat.h"
#include "screens/clavier.h"
#include "screens/ecranfiche.h"
#include "screens/fermeture.h"
#include "screens/fieldchecks.h"
#include "screens/navigateur.h"
#include "screens/saisie.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void montrerLigne(EcranFiche& fiche)
{
    AfficherEnr(fiche);
    if (fiche.surDeplacement)
        fiche.surDeplacement();
}

// Runs one button: the screen's own first steps, the shared steps, the
// screen's own last steps; a database error stops it where it stands and is
// shown in the button's error box.
void executer(EcranFiche& fiche, RecordButton bouton, const QString& prefixe, const std::function<bool()>& partage)
{
    const auto found = fiche.etapes.find(bouton);
    // A button with no screen-specific steps gets empty ones, so only the shared step runs.
    const Etapes etapes = found == fiche.etapes.end() ? Etapes{} : found->second;
    try {
        // A first step that returns false cancels the button before anything shared happens.
        if (etapes.avant && !etapes.avant())
            return;
        // A screen's own main step replaces the shared one; false from either one skips the last
        // steps.
        if (!(etapes.propres ? etapes.propres() : partage()))
            return;
        if (etapes.apres)
            etapes.apres();
    } catch (const store::ConflictError& conflict) {
        fiche.context.desktop.message(
            fiche.forme, TexteConflit(fiche.context.state, conflict, bouton == RecordButton::cmdEffacer),
            QMessageBox::Ok, QMessageBox::Warning);
        // After a conflict on a delete, the current row is shown again.
        if (bouton == RecordButton::cmdEffacer)
            montrerLigne(fiche);
    } catch (const store::Error& error) {
        // The error keeps its number but gets the screen's own description.
        ErreurOperation(fiche, prefixe, store::Error(error.number(), DescriptionErreur(fiche, error)));
    }
}

bool ajouter(EcranFiche& fiche)
{
    DefinirMode(fiche, EditMode::Add);
    BoutonsEdition(fiche);
    LierChamps(fiche, Binding::Bound);
    // The new row is added only after the fields are bound, then shown empty for typing.
    fiche.rs.addNew();
    montrerLigne(fiche);
    return true;
}

bool requete(EcranFiche& fiche)
{
    DefinirMode(fiche, EditMode::Query);
    // The fields are unbound before being emptied, so that the criteria typed are not written into
    // the current row.
    LierChamps(fiche, Binding::Unbound);
    BoutonsRequete(fiche);
    ViderTextes(fiche.forme);
    return true;
}

bool lancer(EcranFiche& fiche)
{
    // Nothing found: the screen stays in Query with the criteria typed, so
    // that no button acts on a row the user does not see.
    if (!LancerRequete(fiche))
        return false;
    BoutonsAffichage(fiche);
    NavigateurActif(fiche, true);
    return true;
}

bool modifier(EcranFiche& fiche)
{
    fiche.rs.edit();
    DefinirMode(fiche, EditMode::Modify);
    BoutonsEdition(fiche);
    return true;
}

bool confirmer(EcranFiche& fiche)
{
    if (!ReglesRespectees(fiche))
        return false;
    for (const QLineEdit* field : ChampsLies(fiche.forme)) {
        // Fields are named "txt" + column, so dropping the first three characters gives the
        // column; each text is converted by that column's type.
        const QString column = field->objectName().mid(3);
        fiche.rs.setValue(column, store::TexteVersValeur(fiche.rs.columnType(column), field->text()));
    }
    fiche.rs.update(); // refused: the row stays in Editing with what was typed
    BoutonsRepos(fiche);
    return true;
}

bool annuler(EcranFiche& fiche)
{
    const EditMode mode = fiche.modeSaisie;
    // Cancelling an add drops the new row and puts the screen at rest. Cancelling a query only
    // resets the buttons and the navigator. Cancelling a modify drops the changes, goes back to
    // browsing the rows found and shows the current row again.
    if (mode == EditMode::Add) {
        fiche.rs.cancelUpdate();
        BoutonsRepos(fiche);
        NavigateurActif(fiche, false);
        DefinirMode(fiche, EditMode::None);
    } else if (mode == EditMode::Query) {
        BoutonsRepos(fiche);
        NavigateurActif(fiche, false);
    } else if (mode == EditMode::Modify) {
        fiche.rs.cancelUpdate();
        BoutonsAffichage(fiche);
        DefinirMode(fiche, EditMode::Query);
        montrerLigne(fiche);
    }
    return true;
}

bool effacer(EcranFiche& fiche)
{
    fiche.rs.deleteCurrent();
    montrerLigne(fiche);
    return true;
}

void quitter(EcranFiche& fiche) { FermerForme(fiche.forme); }

// An Ajout or a Modifier not yet confirmed.
bool enEdition(const EcranFiche& fiche)
{
    // True only when the record set holds a pending row and the screen is in Add or Modify, so a
    // screen in Query never counts as editing.
    return fiche.rs.editMode() != store::RecordSet::EditMode::None &&
           (fiche.modeSaisie == EditMode::Add || fiche.modeSaisie == EditMode::Modify);
}

// Moving through the record set. A pending add keeps the row where it is, and
// so does a pending edit unless the screen lets its navigator carry the edit
// over to the row reached.
void naviguer(EcranFiche& fiche, void (store::RecordSet::*move)())
{
    const store::RecordSet::EditMode mode = fiche.rs.editMode();
    // Example: while adding, nothing moves; while editing with naviguerEnEdition false, nothing
    // moves. With it true, the edit is dropped, the set moves and a new edit starts on the row
    // reached.
    const bool edition = mode == store::RecordSet::EditMode::Editing && fiche.naviguerEnEdition;
    if (mode != store::RecordSet::EditMode::None && !edition)
        return;
    if (edition)
        fiche.rs.cancelUpdate();
    (fiche.rs.*move)();
    if (edition)
        fiche.rs.edit(); // the row edited had a current row: so has the one reached
    montrerLigne(fiche);
}

void construireBoutons(EcranFiche& fiche, bool enLignes, int colonnes)
{
    struct Def {
        RecordButton name;
        const char* caption;
        QString prefixe;
        std::function<bool(EcranFiche&)> partage;
    };
    // An ampersand marks each caption's access key. Liste and Quitter have no prefix and no shared
    // step; they get their own actions below.
    const Def defs[] = {
        {RecordButton::cmdAjouter, "&Ajout", prefixe::Ajouter, ajouter},
        {RecordButton::cmdRequete, "&Requete", prefixe::Requete, requete},
        {RecordButton::cmdListe, "L&iste", {}, {}},
        {RecordButton::cmdLancer, "&Lancer", prefixe::Lancer, lancer},
        {RecordButton::cmdEffacer, "&Effacer", prefixe::Effacer, effacer},
        {RecordButton::cmdModifier, "&Modifier", prefixe::Modifier, modifier},
        {RecordButton::cmdConfirmer, "C&onfirmer", prefixe::Confirmer, confirmer},
        {RecordButton::cmdAnnuler, "A&nnuler", prefixe::Annuler, annuler},
        {RecordButton::cmdQuitter, "&Quitter", {}, {}},
    };
    auto* grille = new QGridLayout(fiche.fraChoix);
    grille->setSpacing(2);
    int rang = 0;
    for (const Def& def : defs) {
        const RecordButton name = def.name;
        auto* button = new QPushButton(QString::fromLatin1(def.caption), fiche.fraChoix);
        button->setObjectName(objectName(name));
        button->setAutoDefault(false);
        // In rows, the buttons fill `colonnes` columns from left to right: with 3 columns the
        // fifth button (rang 4) goes to row 1, column 1. Otherwise they stack in one column.
        if (enLignes)
            grille->addWidget(button, rang / colonnes, rang % colonnes);
        else
            grille->addWidget(button, rang, 0);
        ++rang;
        std::function<void()> action;
        if (name == RecordButton::cmdListe)
            action = [&fiche] {
                if (fiche.liste)
                    fiche.liste();
            };
        else if (name == RecordButton::cmdQuitter)
            action = [&fiche] { quitter(fiche); };
        else
            action = [&fiche, name, p = def.prefixe, partage = def.partage] {
                executer(fiche, name, p, [&] { return partage(fiche); });
            };
        fiche.checks->onClick(button, action);
    }
}

void construireNavigateur(EcranFiche& fiche)
{
    fiche.navigateur = new Navigateur(fiche.fraRequete);
    fiche.fraRequete->layout()->addWidget(fiche.navigateur);
    struct Fleche {
        QToolButton* button;
        Pas pas;
        void (store::RecordSet::*move)();
    };
    const Fleche fleches[] = {
        {fiche.navigateur->premier(), Pas::Premier, &store::RecordSet::moveFirst},
        {fiche.navigateur->precedent(), Pas::Precedent, &store::RecordSet::movePrevious},
        {fiche.navigateur->suivant(), Pas::Suivant, &store::RecordSet::moveNext},
        {fiche.navigateur->dernier(), Pas::Dernier, &store::RecordSet::moveLast},
    };
    for (const Fleche& f : fleches)
        fiche.checks->onClick(f.button, [&fiche, f] {
            // A screen's own move hook replaces the record set move entirely.
            if (fiche.deplacer)
                fiche.deplacer(f.pas);
            else
                naviguer(fiche, f.move);
        });
}

// Keeps a screen at its own size: a child window of the main window is set
// back to it as soon as it is placed there, and cannot be resized, minimised
// or maximised.
class TailleFixe : public QObject {
public:
    TailleFixe(QWidget* forme, QSize size) : QObject(forme), m_forme(forme), m_size(size)
    {
        forme->installEventFilter(this);
        appliquer();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Catches the form being placed in a subwindow and the form being shown, since either can
        // give it another size.
        if (watched == m_forme && (event->type() == QEvent::ParentChange || event->type() == QEvent::Show))
            appliquer();
        return QObject::eventFilter(watched, event);
    }

private:
    void appliquer()
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(m_forme->parentWidget())) {
            // Limits set while the form was a window of its own are lifted, so that only the
            // subwindow's fixed size holds.
            m_forme->setMinimumSize(0, 0);
            m_forme->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            // Neither minimised nor maximised: the title bar keeps its close box only.
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
            sub->setFixedSize(m_size);
        } else if (m_forme->isWindow()) {
            m_forme->setFixedSize(m_size);
        }
    }

    QWidget* m_forme;
    QSize m_size;
};

} // namespace

void ConstruireFiche(EcranFiche& fiche, QWidget* contenu, const Legendes& legendes)
{
    QWidget* forme = fiche.forme;
    if (legendes.banniere)
        fiche.banniere = new Banner(fiche.context, forme);

    fiche.fraChoix = new QGroupBox(legendes.choix, forme);
    fiche.fraChoix->setObjectName(legendes.nomChoix);
    // The button frame must exist first, since the buttons are created in a grid inside it.
    construireBoutons(fiche, legendes.boutonsEnBas, legendes.colonnesBoutons);

    fiche.fraRequete = new QGroupBox(legendes.requete, forme);
    fiche.fraRequete->setObjectName(legendes.nomRequete);
    // The navigator is added to this layout, so the layout must be set before construireNavigateur
    // runs.
    new QVBoxLayout(fiche.fraRequete);
    construireNavigateur(fiche);

    fiche.barre = new BarreEtat(legendes.barre, forme);

    // A frame switched off keeps its data readable: only typing stops.
    for (QWidget* cadre : std::as_const(fiche.cadres)) {
        // Only the disabled colour group changes; the other groups keep the frame's own palette.
        QPalette palette = cadre->palette();
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
            palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
        cadre->setPalette(palette);
    }

    // A click on a tab takes the focus, as every control does, so that the
    // field being left is checked before its page goes out of sight.
    for (QTabBar* tabs : forme->findChildren<QTabBar*>())
        tabs->setFocusPolicy(Qt::StrongFocus);

    PageSuitLeFocus(forme);
    TouchesAccesPrioritaires(forme);
    // Before a close with a pending edit, saving clicks Confirmer; a refused confirmation leaves
    // the edit pending and reports failure.
    DemanderAvantFermeture(fiche.context, forme,
                           {.enEdition = [&fiche] { return enEdition(fiche); },
                            .enregistrer =
                                [&fiche] {
                                    Bouton(fiche, RecordButton::cmdConfirmer)->click();
                                    return !enEdition(fiche);
                                }});

    auto* racine = new QVBoxLayout(forme);
    racine->setContentsMargins(0, 0, 0, 0);
    if (fiche.banniere)
        racine->addWidget(fiche.banniere);
    // With the buttons at the bottom, the content sits above a row of button frames. Otherwise the
    // content is on the left, taking the spare width, with the button frames stacked on its right.
    auto* milieu = new QBoxLayout(legendes.boutonsEnBas ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    milieu->setContentsMargins(6, 0, 6, 0);
    milieu->addWidget(contenu, legendes.boutonsEnBas ? 0 : 1);
    auto* boutons = new QBoxLayout(legendes.boutonsEnBas ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    boutons->addWidget(fiche.fraChoix);
    boutons->addWidget(fiche.fraRequete, 0, Qt::AlignTop);
    boutons->addStretch(1);
    milieu->addLayout(boutons);
    if (legendes.boutonsEnBas)
        milieu->addStretch(1);
    racine->addLayout(milieu, 1);
    racine->addWidget(fiche.barre);
}

void OuvrirFiche(EcranFiche& fiche, int hauteurTwips, int largeurTwips)
{
    // The size is pinned after the screen is opened, by a helper the form owns.
    OuvrirFiche(fiche);
    GarderTaille(fiche.forme, hauteurTwips, largeurTwips);
}

void GarderTaille(QWidget* forme, int hauteurTwips, int largeurTwips)
{
    // Height comes first in this call's parameters, but twipsSize takes width then height.
    new TailleFixe(forme, twipsSize(largeurTwips, hauteurTwips));
}

void OuvrirFiche(EcranFiche& fiche)
{
    // The screen is reset to rest with unbound fields before the record set is opened. If opening
    // fails, the error is shown and rs is left unassigned.
    DefinirMode(fiche, EditMode::None);
    LangueBoutons(fiche);
    BoutonsRepos(fiche);
    LierChamps(fiche, Binding::Unbound);
    try {
        fiche.rs = store::RecordSet::open(fiche.context.database, fiche.table);
    } catch (const store::Error& error) {
        ErreurOperation(fiche, prefixe::Chargement, error);
    }
}
