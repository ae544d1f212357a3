/*
 * Builds and drives the trip-sheet entry window: header fields beside two read-only name boxes,
 * and a grid of kRangees rows by NbColonnes columns laid out in twips from the tables below. A
 * scroll bar that belongs to the window chooses which lines of m_grille the rows show. defiler
 * redraws the rows and, when moving down, puts the focus on the bottom type cell. The event filter
 * routes wheel turns, Enter and Tab so that a row's last cell leads on to the next line, and each
 * cell being left passes its check first. The constructor builds, declares and orders the widgets
 * before clearing them and opening the connection.
 */
#include "tripsheets/screens/frmenv.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "app/twips.h"
#include "reference/recherches.h"
#include "screens/barreetat.h"
#include "screens/fieldchecks.h"
#include "screens/saisie.h"
#include "screens/texts.h"
#include "screens/typedlimit.h"
#include "tripsheets/calculs.h"
#include "tripsheets/consultations.h"
#include "tripsheets/texts.h"
#include "tripsheets/screens/texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace {

// Converts each of the four design values from twips to pixels.
QRect twipsRect(int x, int y, int width, int height)
{
    return {twipsToPixels(x), twipsToPixels(y), twipsToPixels(width), twipsToPixels(height)};
}

// The grid's columns as designed: cell name, place, width, limit and titles.
struct DefColonne {
    const char* nom;
    int x;
    int largeur;
    int limite;
    const char* titreFr;
    const char* titreEn;
};
// Indexed by frmEnv's Colonne values. x and largeur are twips inside fraLignes, limite goes to
// limitTyping, and each cell is named txt<nom>_<row>.
constexpr DefColonne kColonnes[frmEnv::NbColonnes] = {
    {"entype", 120, 495, 2, "Type", "Type"},
    {"enfour", 600, 975, 6, "Fournisseur", "Supplier"},
    {"enlieu", 1560, 1335, 35, "Lieu d'achat", "Purchase place"},
    {"enprov", 2880, 375, 2, "Pr.", "Pr."},
    {"ennufa", 3240, 1695, 15, "Numéro de facture", "Invoice #"},
    {"endtfa", 4920, 1215, 10, "Date facture", "Purchase date"},
    {"enquan", 6120, 975, 9, "Quantité", "Quantity"},
    {"entaux", 7080, 1095, 11, "Taux", "Price"},
    {"enmont", 8160, 975, 9, "Montant", "Ammount"},
    {"endevi", 9120, 315, 1, "D.", "D."},
};
// Rows sit one field's height apart, so that each cell shows its text whole.
constexpr int kHauteurCellule = 285;
// Top of the first grid row in fraLignes, in twips, just below the column titles, which sit at 240
// and are 240 high.
constexpr int kHautGrille = 480;

struct DefEntete {
    const char* nom;
    int y;
    int largeur;
    int limite;
    const char* labelFr;
    const char* labelEn;
    const char* tooltip;
};
// One header field per row, each y twips from the top of fraMain. A limite of 0 sets no maximum
// length, and a null tooltip sets none.
constexpr DefEntete kEntete[frmEnv::NbChamps] = {
    {"txtEencomp", 360, 495, 2, "Code compagnie:", "Company code:", "Entrer le code compagnie"},
    {"txtEencoeq", 720, 855, 0, "Code Équipement:", "Equipement code:", "Entrer le code d'équipement"},
    {"txtEenchau", 1080, 495, 4, "Code Chauffeur:", "Driver code:", nullptr},
    {"txtEennume", 1440, 975, 0, "Numéro d'enveloppe:", "Trip sheet number:", nullptr},
    {"txtEendate", 1800, 1335, 0, "Date de saisie:", "Input date:", "Entrer la date de saisie"},
    {"txtEenperi", 2160, 735, 6, "Periode:", "Period (Purchase):", nullptr},
};

} // namespace

frmEnv::frmEnv(AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_fiche(context, this, QStringLiteral("ltfuen"))
{
    setObjectName(QStringLiteral("frmEnv"));
    setWindowTitle(selonLangue(m_context.state, tripsheetscreentext::enveloppes));
    m_fiche.garderChamps = true;

    auto* contenu = construireEntete();
    m_fiche.cadres = {m_fraMain};
    Legendes legendes;
    legendes.choix = QString();
    legendes.requete = QStringLiteral("Requête");
    legendes.barre = QStringLiteral("sb1");
    legendes.nomChoix = QStringLiteral("Frame2");
    ConstruireFiche(m_fiche, contenu, legendes);
    m_fiche.fraChoix->setFixedWidth(twipsToPixels(1455));
    m_fiche.fraRequete->setFixedWidth(twipsToPixels(1455));
    m_fiche.checks->setCausesValidation(Bouton(m_fiche, RecordButton::cmdAnnuler), false);
    declarerEntete();
    declarerCellules();
    declarerBoutons();
    ordreDeFocus();

    LangueLabels();
    LangueBoutons(m_fiche);
    ViderChamps();
    InitialiserVariables();
    // A failed connection is reported and the window still opens, with m_connexion left null.
    try {
        m_connexion = std::make_unique<store::Connection>(context.database);
    } catch (const store::Error& error) {
        ErreurOperation(m_fiche, prefixe::Chargement, error);
    }
    repos();
    GarderTaille(this, 7155, 11880);
}

frmEnv::~frmEnv() = default;

QWidget* frmEnv::construireEntete()
{
    auto* fraMain = new QGroupBox(QStringLiteral("SAISIE DES ENVELOPPES"), this);
    m_fraMain = fraMain;
    fraMain->setObjectName(QStringLiteral("fraMain"));
    fraMain->setFixedSize(twipsSize(10095, 5055));
    // The design's small type, so that labels and titles hold in their places.
    QFont petite = fraMain->font();
    petite.setPointSize(8);
    fraMain->setFont(petite);
    for (int i = 0; i < NbChamps; ++i) {
        const DefEntete& def = kEntete[i];
        const QString nom = QString::fromLatin1(def.nom);
        m_labels[i] = new QLabel(QString::fromUtf8(def.labelFr), fraMain);
        // The label's name is the field's name after its first three letters, e.g. txtEencomp
        // gives lblEencomp.
        m_labels[i]->setObjectName(QStringLiteral("lbl") + nom.mid(3));
        m_labels[i]->setGeometry(twipsRect(240, def.y, 1680, kHauteurCellule));
        m_entete[i] = new QLineEdit(fraMain);
        m_entete[i]->setObjectName(nom);
        m_entete[i]->setGeometry(twipsRect(1920, def.y, def.largeur, kHauteurCellule));
        if (def.limite)
            m_entete[i]->setMaxLength(def.limite);
        if (def.tooltip)
            m_entete[i]->setToolTip(QString::fromUtf8(def.tooltip));
        m_labels[i]->setBuddy(m_entete[i]);
    }
    // Read-only boxes that take no focus, so Tab skips them. The company name sits beside the
    // company field (y 360) and the driver's name beside the driver field (y 1080).
    const auto affichage = [fraMain](const char* nom, int y) {
        auto* box = new QLineEdit(fraMain);
        box->setObjectName(QString::fromLatin1(nom));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setGeometry(twipsRect(2520, y, 4200, kHauteurCellule));
        return box;
    };
    m_Textconome = affichage("Textconome", 360);
    m_Textchnomc = affichage("Textchnomc", 1080);
    construireLignes(fraMain);
    return fraMain;
}

QWidget* frmEnv::construireLignes(QWidget* parent)
{
    m_fraLignes = new QFrame(parent);
    m_fraLignes->setObjectName(QStringLiteral("fraLignes"));
    // High enough for the titles, kRangees rows and 60 twips more.
    m_fraLignes->setGeometry(twipsRect(120, 2520, 9855, kHautGrille + kRangees * kHauteurCellule + 60));
    QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixe.setPointSize(8);
    QPalette bleu;
    bleu.setColor(QPalette::Window, QColor(0, 0, 128));
    bleu.setColor(QPalette::WindowText, Qt::white);
    for (int c = 0; c < NbColonnes; ++c) {
        const DefColonne& def = kColonnes[c];
        auto* titre = new QLabel(QString::fromUtf8(def.titreFr), m_fraLignes);
        titre->setObjectName(QStringLiteral("lblTitreTab_%1").arg(c));
        titre->setAlignment(Qt::AlignCenter);
        titre->setAutoFillBackground(true);
        titre->setPalette(bleu);
        titre->setGeometry(twipsRect(def.x, 240, def.largeur, 240));
        m_lblTitreTab[c] = titre;
        for (int r = 0; r < kRangees; ++r) {
            auto* cellule = new QLineEdit(m_fraLignes);
            cellule->setObjectName(QStringLiteral("txt%1_%2").arg(QLatin1String(def.nom)).arg(r));
            cellule->setFont(fixe);
            limitTyping(cellule, def.limite);
            cellule->setTextMargins(0, 0, 0, 0);
            // Row r sits at kHautGrille + r × kHauteurCellule; e.g. row 2 sits at 480 + 570 = 1050
            // twips.
            cellule->setGeometry(twipsRect(def.x, kHautGrille + r * kHauteurCellule, def.largeur, kHauteurCellule));
            m_cellules[c][r] = cellule;
        }
    }
    // The scroll bar lies over the grid but belongs to the window, so that a
    // trip sheet found by a search scrolls while its fields are read-only.
    m_VS = new QScrollBar(Qt::Vertical, this);
    m_VS->setObjectName(QStringLiteral("VS"));
    // fraMain's moves and resizes place the bar again, since it lies in window coordinates over
    // fraLignes.
    m_fraMain->installEventFilter(this);
    // The bottom row's last cell is watched for Enter and Tab, which move on to the next line.
    m_cellules[Devi][kRangees - 1]->installEventFilter(this);
    m_fraLignes->installEventFilter(this);
    // Every cell is watched for wheel turns and for Enter in the last column.
    for (auto& colonne : m_cellules)
        for (QLineEdit* cellule : colonne)
            cellule->installEventFilter(this);
    // One step and one page are each one line.
    m_VS->setSingleStep(1);
    m_VS->setPageStep(1);
    // Taking the focus makes the field being left pass its check before the
    // rows move; a wheel turned while a refused value holds the focus moves nothing.
    m_VS->setFocusPolicy(Qt::WheelFocus);
    m_VS->installEventFilter(this);
    connect(m_VS, &QScrollBar::valueChanged, this, &frmEnv::defiler);
    return m_fraLignes;
}

bool frmEnv::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        // While typing, a wheel over the bar does nothing until the bar holds the focus, so a cell
        // is never scrolled away before it is checked.
        if (watched == m_VS && !m_VS->hasFocus() && enSaisie())
            return true;
        // A wheel turned over the read-only grid of a trip sheet found by a search.
        if (watched != m_VS && !enSaisie() && m_VS->isEnabled()) {
            QApplication::sendEvent(m_VS, event);
            return true;
        }
    }
    // The bar is placed again whenever fraMain moves or is resized.
    if (watched == m_fraMain && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placerDefilement();
    if (event->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(event)->key();
        const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
        const bool suivante =
            entree || (touche == Qt::Key_Tab && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier);
        // Enter or an unmodified Tab in the bottom row's last cell moves the lines up one, while
        // the bar can still go down. At its maximum the key passes on to normal handling.
        if (watched == m_cellules[Devi][kRangees - 1] && suivante && m_VS->value() < m_VS->maximum()) {
            ligneSuivante();
            return true;
        }
        // Enter ends a row as Tab does, on to the next row's type cell.
        if (entree && std::find(std::begin(m_cellules[Devi]), std::end(m_cellules[Devi]), watched) !=
                          std::end(m_cellules[Devi])) {
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Sends the focus to Confirmer so that the field being left is checked, and returns false when the
// focus did not move. There is nothing to leave when the focus is outside the window or already on
// Confirmer.
bool frmEnv::quitterChampCourant()
{
    QPushButton* confirmer = Bouton(m_fiche, RecordButton::cmdConfirmer);
    QWidget* courant = focusWidget();
    if (!courant || !isAncestorOf(courant) || courant == confirmer)
        return true;
    confirmer->setFocus(Qt::OtherFocusReason);
    return confirmer->hasFocus();
}

// Places the bar at x 9480 twips in fraLignes, from the first row down over every row, maps it
// into window coordinates and raises it above the grid.
void frmEnv::placerDefilement()
{
    m_VS->setGeometry(QRect(m_fraLignes->mapTo(this, QPoint(twipsToPixels(9480), twipsToPixels(kHautGrille))),
                            QSize(twipsToPixels(255), twipsToPixels(kRangees * kHauteurCellule))));
    m_VS->raise();
}

// The bar is enabled while typing, and in query mode only when a search found trip sheets.
void frmEnv::activerDefilement()
{
    m_VS->setEnabled(enSaisie() || (m_mode == EditMode::Query && !m_resultat.empty()));
}

void frmEnv::ligneSuivante()
{
    // The scroll bar takes the focus first, so that the cell being left is
    // checked while its row still shows its line; then one step down puts the
    // focus on the next line's type cell.
    m_VS->setFocus(Qt::TabFocusReason);
    if (m_VS->hasFocus())
        m_VS->setValue(m_VS->value() + 1);
}

// Header fields come first, then the grid row by row from left to right, then the bar. Tab from a
// row's last cell reaches the next row's type cell, and from the bottom row it reaches the bar.
void frmEnv::ordreDeFocus()
{
    QWidget* precedent = m_entete[0];
    for (int i = 1; i < NbChamps; ++i) {
        setTabOrder(precedent, m_entete[i]);
        precedent = m_entete[i];
    }
    for (int r = 0; r < kRangees; ++r)
        for (int c = 0; c < NbColonnes; ++c) {
            setTabOrder(precedent, m_cellules[c][r]);
            precedent = m_cellules[c][r];
        }
    setTabOrder(precedent, m_VS);
}

// In English only the titles that differ are changed, since Type, Pr. and D. read the same in both
// languages.
void frmEnv::LangueLabels()
{
    if (enAnglais(m_context.state)) {
        for (int i = 0; i < NbChamps; ++i)
            m_labels[i]->setText(QString::fromUtf8(kEntete[i].labelEn));
        for (int c : {Four, Lieu, Nufa, Dtfa, Quan, Taux, Mont})
            m_lblTitreTab[c]->setText(QString::fromUtf8(kColonnes[c].titreEn));
    }
    // A label wider than its place would run under its field: its type narrows.
    for (QLabel* label : m_labels) {
        QFont police = label->font();
        // Shrinks the font by quarter points, never below 6.
        while (QFontMetrics(police).horizontalAdvance(label->text()) > label->width() && police.pointSizeF() > 6)
            police.setPointSizeF(police.pointSizeF() - 0.25);
        label->setFont(police);
    }
}

void frmEnv::ViderChamps()
{
    for (QLineEdit* field : m_entete)
        field->clear();
    for (auto& colonne : m_cellules)
        for (QLineEdit* cellule : colonne)
            cellule->clear();
    m_Textconome->clear();
    m_Textchnomc->clear();
}

void frmEnv::RendreDisable()
{
    for (auto& colonne : m_cellules)
        for (QLineEdit* cellule : colonne)
            cellule->setEnabled(false);
}

void frmEnv::RendreEnable(int rangee)
{
    for (auto& colonne : m_cellules)
        colonne[rangee]->setEnabled(true);
}

void frmEnv::ToutVisible()
{
    for (int r = 0; r < kRangees; ++r)
        montrerCellules(r, false);
}

// Distance lines hide the supplier, place and invoice-number cells.
void frmEnv::montrerCellules(int rangee, bool distance)
{
    for (Colonne c : {Four, Lieu, Nufa})
        m_cellules[c][rangee]->setVisible(!distance);
}

// Resets to nothing shown: no result, no position, every cell disabled and the bar pinned at its
// minimum. Signals are blocked so defiler does not run.
void frmEnv::InitialiserVariables()
{
    m_grille.InitialiserVariables();
    m_resultat.clear();
    m_position = -1;
    m_lue.reset();
    RendreDisable();
    const QSignalBlocker bloque(m_VS);
    m_VS->setRange(m_grille.minimumVS(), m_grille.minimumVS());
    m_VS->setValue(m_grille.minimumVS());
}

void frmEnv::AfficherDonnees()
{
    {
        // Range and value are set without running defiler, since the rows are drawn below.
        const QSignalBlocker bloque(m_VS);
        m_VS->setRange(m_grille.minimumVS(), m_grille.maximumVS());
        m_VS->setValue(m_grille.DerniereValeurVS());
    }
    // The header is that of the first line; a trip sheet without lines has none.
    if (lignes().NbLignes() > 1) {
        const tripsheets::LigneEnveloppe& premiere = lignes().ligne(1);
        m_entete[Comp]->setText(premiere.encomp);
        m_entete[Nume]->setText(QString::number(premiere.ennume));
        m_entete[Coeq]->setText(premiere.encoeq);
        m_entete[Chau]->setText(QString::number(premiere.enchau));
        m_entete[Date]->setText(tripsheets::ecrireDateSaisie(premiere.endate));
        m_entete[Peri]->setText(premiere.enperi);
        // The names beside the codes, as when the codes are typed; a look-up
        // that fails leaves them empty rather than stopping the display.
        const QString chauffeur = QString::number(premiere.enchau);
        // ReponseVerification gives an optional wrapping the look-up's optional, and each layer
        // falls back to empty text.
        m_Textconome->setText(
            ReponseVerification([&] { return reference::nomCompagnie(connexion(), premiere.encomp); })
                .value_or(std::nullopt)
                .value_or(QString()));
        m_Textchnomc->setText(ReponseVerification([&] { return tripsheets::nomChauffeur(connexion(), chauffeur); })
                                  .value_or(std::nullopt)
                                  .value_or(QString()));
    }
    AfficherDonnees2();
}

void frmEnv::AfficherDonnees2()
{
    for (int r = 0; r < kRangees; ++r) {
        const tripsheets::LigneEnveloppe* ligne = m_grille.ligneDeRangee(r);
        // The placeholder after the last line shows empty, not as a line of zeros.
        if (ligne && ligne->entype.isEmpty()) {
            for (auto& colonne : m_cellules)
                colonne[r]->clear();
            RendreEnable(r);
            continue;
        }
        // A row past the placeholder shows empty and is disabled.
        if (!ligne) {
            for (auto& colonne : m_cellules) {
                colonne[r]->clear();
                colonne[r]->setEnabled(false);
            }
            continue;
        }
        const QString textes[NbColonnes] = {
            ligne->entype,
            ligne->enfour,
            ligne->enlieu,
            ligne->enprov,
            ligne->ennufa,
            tripsheets::ecrireDateSaisie(ligne->endtfa),
            store::EcrireNombre(ligne->enquan),
            store::EcrireNombre(ligne->entaux),
            store::EcrireNombre(ligne->enmont),
            ligne->endevi,
        };
        for (int c = 0; c < NbColonnes; ++c)
            m_cellules[c][r]->setText(textes[c]);
        RendreEnable(r);
    }
}

void frmEnv::defiler(int valeur)
{
    // m_grille moves its window of lines and tells whether it moved down.
    const bool versLeBas = m_grille.defiler(valeur);
    // With only the placeholder, no other line can be shown.
    if (lignes().NbLignes() == 1)
        return;
    // The rows show their new lines before the type cell is entered.
    AfficherDonnees2();
    if (versLeBas)
        m_cellules[Type][kRangees - 1]->setFocus();
}

void frmEnv::titres(bool distance)
{
    for (Colonne c : {Four, Lieu, Nufa})
        m_lblTitreTab[c]->setVisible(!distance);
    // The four titles from Quan on come from the distance or the purchase set. A title missing in
    // the current language leaves the one shown.
    const auto& titres = distance ? tripsheetscreentext::titresParcours : tripsheetscreentext::titresAchat;
    for (int i = 0; i < 4; ++i)
        if (const std::optional<QString> titre = selonLangueConnue(m_context.state, titres[size_t(i)]))
            m_lblTitreTab[Quan + i]->setText(*titre);
}

void frmEnv::colorerMontant(int rangee)
{
    // An amount that montantEnRouge cannot judge keeps its colour; otherwise the text turns red or
    // takes the window's text colour.
    QLineEdit* cellule = m_cellules[Mont][rangee];
    const std::optional<bool> rouge = tripsheets::montantEnRouge(cellule->text());
    if (!rouge)
        return;
    QPalette palette = cellule->palette();
    palette.setColor(QPalette::Text, *rouge ? QColor(255, 0, 0) : this->palette().color(QPalette::Text));
    cellule->setPalette(palette);
}

void frmEnv::indice(const store::Bilingual& texte)
{
    // The status bar shows the text only when it exists in the current language.
    if (const std::optional<QString> message = selonLangueConnue(m_context.state, texte))
        MessageBarre(m_fiche, *message);
}

void frmEnv::selectionner(QLineEdit* field)
{
    field->selectAll();
    // Selects again once pending events have run, and only while the field still holds the focus,
    // so a selection undone by the focus change is redone.
    QTimer::singleShot(0, field, [field] {
        if (field->hasFocus())
            field->selectAll();
    });
}

void frmEnv::message(const QString& text, const QString& title, QMessageBox::Icon icon)
{
    m_context.desktop.messageBox(this, text, QMessageBox::Ok, icon, title);
}

void frmEnv::refuser(const store::Refusal& refus)
{
    message(selonLangue(m_context.state, refus.texts()), selonLangue(m_context.state, tripsheetscreentext::titreSaisie));
}

void frmEnv::closeEvent(QCloseEvent* event)
{
    const std::optional<QString> question = selonLangueConnue(m_context.state, screentext::enregistrerModifications);
    // Outside typing, or with no question in the current language, the window closes without
    // asking.
    if (!enSaisie() || !question) {
        event->accept();
        return;
    }
    const QMessageBox::StandardButton reponse =
        m_context.desktop.messageBox(this, *question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                     QMessageBox::NoIcon, selonLangue(m_context.state, tripsheetscreentext::titreFermeture));
    if (reponse == QMessageBox::Cancel) {
        event->ignore();
        return;
    }
    // The value being typed is checked and kept first, as Confirmer's would
    // be; a save that fails keeps the window open with everything typed.
    if (reponse == QMessageBox::Yes && (!quitterChampCourant() || !enregistrer())) {
        event->ignore();
        return;
    }
    m_mode = EditMode::None;
    event->accept();
}
