// The trip-sheet screen's buttons: starting, saving, searching, showing,
// modifying, deleting and dropping a trip sheet.
#include "app/appcontext.h"
#include "app/desktop.h"
#include "reference/recherches.h"
#include "tripsheets/calculs.h"
#include "tripsheets/consultations.h"
#include "tripsheets/screens/frmenv.h"
#include "tripsheets/screens/texts.h"
#include "tripsheets/screens/frmimprenveloppe.h"
#include "tripsheets/texts.h"
#include "tripsheets/verificationligne.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Used as the message prefix when deleting fails; every other operation in this file passes one of
// the shared prefixe constants.
const QString kPrefixeEffacer = QStringLiteral("Effacer erreur #: ");

} // namespace

store::Connection& frmEnv::connexion()
{
    // Opened on first use. If the constructor throws, m_connexion stays null, so the next call
    // tries again instead of keeping a broken connection.
    if (!m_connexion)
        m_connexion = std::make_unique<store::Connection>(m_context.database);
    return *m_connexion;
}

void frmEnv::declarerBoutons()
{
    // Only six buttons get a tooltip here; Lancer and Modifier keep whatever they already have.
    const std::pair<RecordButton, const char*> tooltips[] = {
        {RecordButton::cmdAjouter, "Ajouter un enveloppe"},   {RecordButton::cmdRequete, "Recherche un enveloppe"},
        {RecordButton::cmdEffacer, "Effacer un enveloppe"},   {RecordButton::cmdConfirmer, "Confirmer"},
        {RecordButton::cmdAnnuler, "Annuler une commande"}, {RecordButton::cmdQuitter, "Quitter le programme"},
    };
    for (const auto& [nom, tooltip] : tooltips)
        Bouton(m_fiche, nom)->setToolTip(QString::fromLatin1(tooltip));

    const std::pair<RecordButton, bool (frmEnv::*)()> boutons[] = {
        {RecordButton::cmdAjouter, &frmEnv::ajouter},     {RecordButton::cmdRequete, &frmEnv::requete},
        {RecordButton::cmdLancer, &frmEnv::lancer},       {RecordButton::cmdModifier, &frmEnv::modifier},
        {RecordButton::cmdEffacer, &frmEnv::effacer},     {RecordButton::cmdConfirmer, &frmEnv::confirmer},
        {RecordButton::cmdAnnuler, &frmEnv::annuler},
    };
    for (const auto& [nom, action] : boutons)
        m_fiche.etapes[nom].propres = [this, a = action] { return (this->*a)(); };
    // The list button hands the context and this window to ouvrirImprEnveloppe.
    m_fiche.liste = [this] { ouvrirImprEnveloppe(m_context, this); };
    // Navigation always goes through deplacer, which does nothing unless a search result is being
    // browsed.
    m_fiche.deplacer = [this](Pas pas) { deplacer(pas); };
}

// Back to idle: the search result, the position and the trip sheet read are dropped, so deplacer,
// modifier and effacer do nothing until a new search. The fields keep their text; the callers
// clear them afterwards.
void frmEnv::repos()
{
    m_mode = EditMode::None;
    m_resultat.clear();
    m_position = -1;
    m_lue.reset();
    BoutonsRepos(m_fiche);
    m_fiche.fraRequete->setEnabled(false);
    // The number is typed only as a search criterion, which requete enables.
    m_entete[Nume]->setEnabled(false);
    activerDefilement();
}

bool frmEnv::ajouter()
{
    // The odometer offers start again for each new trip sheet, before any line is typed.
    m_odo.reinitialiser();
    m_fraLignes->setEnabled(true);
    InitialiserVariables();
    BoutonsEdition(m_fiche);
    m_mode = EditMode::Add;
    ViderChamps();
    RendreDisable();
    ToutVisible();
    m_entete[Nume]->setEnabled(false);

    const QString compagnie = m_context.state.CompagnieUsager;
    m_entete[Comp]->setText(compagnie);
    // A profile company that is not stored shows no name; leaving the field tells it.
    m_Textconome->setText(reference::nomCompagnie(connexion(), compagnie).value_or(QString()));
    const QDate aujourdhui = m_context.desktop.today();
    // The date and the period both come from the same day, so a new trip sheet starts with a
    // period that matches its date.
    m_entete[Date]->setText(tripsheets::ecrireDateSaisie(aujourdhui));
    m_entete[Peri]->setText(tripsheets::periodeDe(aujourdhui));
    // A refusal from prochainNumero is shown but does not stop the add; the other header fields
    // stay filled and the method still returns true.
    try {
        m_entete[Nume]->setText(QString::number(tripsheets::prochainNumero(connexion(), compagnie)));
    } catch (const store::Refusal& refus) {
        refuser(refus);
    }
    m_entete[Comp]->setFocus();
    RendreEnable(0);
    activerDefilement();
    return true;
}

namespace {

// A line as the file import reads it: the numbers in the C form and the date
// in the ISO form, both of which the import takes in every locale.
tripsheets::LigneSaisie commeSaisie(const tripsheets::LigneEnveloppe& l)
{
    // FloatingPointShortest writes the fewest digits that read back to the same double, so 12.5
    // becomes "12.5" and 0.1 stays "0.1".
    const auto nombre = [](double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); };
    // The order follows LigneSaisie's fields; the invoice date goes in the yyyy-MM-dd form.
    return {l.entype, l.enfour,  l.enlieu,          l.enprov,          l.ennufa,
            l.endtfa.toString(Qt::ISODate), nombre(l.enquan), nombre(l.entaux), nombre(l.enmont)};
}

} // namespace

void frmEnv::montrerLigne(int numero)
{
    const int premiere = m_grille.PremiereLigne();
    if (numero >= premiere && numero < premiere + kRangees)
        return;
    const int valeur = std::max(m_grille.minimumVS(), numero);
    // The scroll bar's signal is blocked, so the grid scrolls and repaints just once, through the
    // two calls below, and not a second time through defiler.
    const QSignalBlocker bloque(m_VS);
    m_VS->setValue(valeur);
    m_grille.defiler(valeur);
    AfficherDonnees2();
}

bool frmEnv::lignesAdmises()
{
    tripsheets::Lookups lookups(connexion());
    const tripsheets::Entete entete = tripsheets::verifierEntete(saisie(), lookups, false);
    tripsheets::OdometreDepart odometre;
    for (int numero = 1; numero <= lignes().NbLignes(); ++numero) {
        const tripsheets::LigneEnveloppe& l = lignes().ligne(numero);
        // A line with no type is empty and is not checked.
        if (l.entype.isEmpty())
            continue;
        try {
            tripsheets::verifierLigne(commeSaisie(l), entete, lookups, odometre, numero);
        } catch (const tripsheets::LigneRefusee& refus) {
            montrerLigne(numero);
            // The row is the line number minus the first line shown. This is valid only because
            // montrerLigne has just brought the line on screen.
            QLineEdit* cellule = m_cellules[int(refus.cellule())][numero - m_grille.PremiereLigne()];
            cellule->setFocus();
            cellule->selectAll();
            refuser(refus);
            return false;
        }
    }
    return true;
}

bool frmEnv::enregistrer()
{
    try {
        if (!lignesAdmises())
            return false;
        // The header is read only after every line passed its check.
        const tripsheets::Entete entete = tripsheets::lireEntete(saisie());
        // In Modify, the trip sheet as it was read goes with the write, so it is saved over that
        // one; in Add nothing goes with it.
        const std::optional<tripsheets::EnveloppeLue> lue = m_mode == EditMode::Modify ? m_lue : std::nullopt;
        const qint16 numero = tripsheets::ecrireEnveloppe(connexion(), entete, lignes().toutes(), lue);
        // ecrireEnveloppe returns the number it actually used. When that differs from the one
        // shown in the header, the message gives the typed number, the company and the number that
        // replaced it.
        if (numero != entete.ennume)
            message(selonLangue(m_context.state, tripsheetscreentext::numeroRemplace(entete.ennume, entete.encomp, numero)),
                    selonLangue(m_context.state, tripsheetscreentext::titreSaisie));
    } catch (const tripsheets::EnveloppeEnConflit& conflit) {
        // Changed meanwhile: a second Confirmer replaces what is now stored.
        if (conflit.cause() == tripsheets::EnveloppeEnConflit::Cause::Modifiee)
            m_lue->lignes = conflit.actuelles();
        message(selonLangue(m_context.state, conflit.texte()), selonLangue(m_context.state, tripsheetscreentext::titreSaisie),
                QMessageBox::Warning);
        return false;
    } catch (const store::Refusal& refus) {
        refuser(refus);
        return false;
    } catch (const store::Error& error) {
        ErreurOperation(m_fiche, prefixe::Confirmer, error);
        return false;
    }
    return true;
}

// Row 0's type cell being empty refuses at once, before any check or store access. The warning
// appears only when selonLangueConnue yields a text; otherwise the refusal is silent.
bool frmEnv::confirmer()
{
    if (m_cellules[Type][0]->text().isEmpty()) {
        if (const std::optional<QString> texte = selonLangueConnue(m_context.state, tripsheetscreentext::donneesIncorrectes))
            message(*texte, selonLangue(m_context.state, tripsheetscreentext::titreConfirmation), QMessageBox::Warning);
        return false;
    }
    // A failed save keeps the entry mode and its fields, so the clerk can correct them and confirm
    // again.
    if (!enregistrer())
        return false;
    repos();
    ViderChamps();
    return true;
}

bool frmEnv::requete()
{
    m_mode = EditMode::Query;
    m_entete[Nume]->setEnabled(true);
    ViderChamps();
    InitialiserVariables();
    ToutVisible();
    BoutonsRequete(m_fiche);
    // The grid takes no input during a search; only the header fields act as criteria.
    m_fraLignes->setEnabled(false);
    activerDefilement();
    m_entete[Coeq]->setFocus();
    return true;
}

bool frmEnv::lancer()
{
    std::vector<tripsheets::CleEnveloppe> trouvees;
    try {
        trouvees = tripsheets::rechercherEnveloppes(connexion(), saisie());
    } catch (const store::Refusal& refus) {
        refuser(refus);
        return false;
    }
    // Nothing found: the criteria stay open to be corrected, and no button
    // can act on a trip sheet the clerk does not see.
    if (trouvees.empty()) {
        m_context.desktop.message(this, QStringLiteral("Aucun enregistrement trouve"));
        return false;
    }
    parcourir(std::move(trouvees));
    return true;
}

// Ignored while a trip sheet is being added or modified, so typed work is not lost. It enters the
// search mode first, then browses the given keys.
void frmEnv::montrerEnveloppes(std::vector<tripsheets::CleEnveloppe> cles)
{
    if (cles.empty() || enSaisie())
        return;
    requete();
    try {
        parcourir(std::move(cles));
    } catch (const store::Error& error) {
        ErreurOperation(m_fiche, prefixe::Lancer, error);
    }
}

void frmEnv::parcourir(std::vector<tripsheets::CleEnveloppe> trouvees)
{
    // The mode is left as requete set it, Query, which deplacer requires in order to move.
    m_resultat = std::move(trouvees);
    m_position = 0;
    BoutonsAffichage(m_fiche);
    m_fiche.fraRequete->setEnabled(true);
    m_entete[Nume]->setEnabled(false);
    activerDefilement();
    montrerResultat();
    // Not left on Effacer, which deletes without a question.
    m_fiche.navigateur->suivant()->setFocus();
}

void frmEnv::deplacer(Pas pas)
{
    if (m_mode != EditMode::Query || m_resultat.empty())
        return;
    // Each step is clamped to the result. With 3 results at position 2, Suivant gives min(2, 3) =
    // 2, and the same trip sheet is read again.
    const int dernier = int(m_resultat.size()) - 1;
    switch (pas) {
    case Pas::Premier:
        m_position = 0;
        break;
    case Pas::Precedent:
        m_position = std::max(0, m_position - 1);
        break;
    case Pas::Suivant:
        m_position = std::min(dernier, m_position + 1);
        break;
    case Pas::Dernier:
        m_position = dernier;
        break;
    }
    try {
        montrerResultat();
    } catch (const store::Error& error) {
        ErreurOperation(m_fiche, prefixe::Lancer, error);
    }
}

void frmEnv::montrerResultat()
{
    const tripsheets::CleEnveloppe cle = m_resultat.at(size_t(m_position));
    // Each move reads the trip sheet again from the store, so it shows what is stored now.
    std::vector<tripsheets::LigneEnveloppe> lues = tripsheets::lireEnveloppe(connexion(), cle);
    // The grid gets the lines before they are moved into m_lue, which keeps them to be passed to
    // enregistrer in Modify.
    m_grille.remplacer(lues);
    m_lue = tripsheets::EnveloppeLue{cle, std::move(lues)};
    RendreDisable();
    ViderChamps();
    ToutVisible();
    AfficherDonnees();
    // Deleted meanwhile by another window: the key still tells which one it was.
    if (lignes().NbLignes() == 1) {
        m_entete[Comp]->setText(cle.encomp);
        m_entete[Nume]->setText(QString::number(cle.ennume));
    }
}

bool frmEnv::modifier()
{
    // Nothing is shown of a trip sheet deleted meanwhile: there is nothing to correct.
    if (!m_lue || m_lue->lignes.empty())
        return false;
    // The search frame is disabled, so navigation cannot leave the trip sheet being modified.
    m_odo.reinitialiser();
    m_mode = EditMode::Modify;
    m_entete[Nume]->setEnabled(false);
    BoutonsEdition(m_fiche);
    m_fraLignes->setEnabled(true);
    m_fiche.fraRequete->setEnabled(false);
    activerDefilement();
    return true;
}

bool frmEnv::effacer()
{
    if (!m_lue)
        return false;
    // Effacer shares its letter with the Enveloppe menu: an Alt+E meant for
    // the menu must not delete a trip sheet without a question.
    const QString numero = QString::number(m_lue->cle.ennume);
    // No is the default button, so Enter alone does not delete.
    const QMessageBox::StandardButton reponse = m_context.desktop.messageBox(
        this,
        selonLangue(m_context.state, tripsheetscreentext::effacerEnveloppe(numero)), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Question, selonLangue(m_context.state, tripsheetscreentext::titreSaisie),
        QMessageBox::No);
    if (reponse != QMessageBox::Yes)
        return false;
    try {
        tripsheets::effacerEnveloppe(connexion(), m_lue->cle);
    } catch (const store::Error& error) {
        ErreurOperation(m_fiche, kPrefixeEffacer, error);
        return false;
    }
    // repos also drops the search result, so the other trip sheets found can no longer be browsed.
    repos();
    ViderChamps();
    return true;
}

bool frmEnv::annuler()
{
    // Drops any mode without a question; anything typed and not saved is lost.
    repos();
    ViderChamps();
    ToutVisible();
    return true;
}
