#pragma once

#include "app/programstate.h"
#include "screens/navigateur.h"
#include "screens/reglesfiche.h"
#include "store/recordset.h"

#include <QList>
#include <QString>
#include <functional>
#include <map>

class Banner;
class BarreEtat;
class FieldChecks;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;
struct AppContext;
struct ProgramState;

// What a field shows in the first panel of the status bar when it is entered:
// nothing (the panel keeps its text), its hint in the profile language (none
// for a profile of another language), or an empty panel whatever the language.
struct Indice {
    enum class Genre { Aucun, Texte, Vider };
    Genre genre = Genre::Aucun;
    store::Bilingual message;
    static Indice texte(const store::Bilingual& message) { return {Genre::Texte, message}; }
    static Indice vider() { return {Genre::Vider, {}}; }
};

// How an entry field behaves while typed and entered.
struct Champ {
    Indice indice;
    bool majuscules = true;
    bool curseurFin = true; // after each change, when upper-cased
};

// What a screen adds to one button's shared steps. `avant` runs first and may
// stop the button (returns false); `apres` runs once the shared steps went
// through. Both run under the button's error box.
struct Etapes {
    std::function<bool()> avant;
    std::function<void()> apres;
    // A screen that keeps no record set of its own gives the button's whole
    // work here, in place of the shared steps.
    std::function<bool()> propres = {};
};

// The frame captions and the status bar's name of a record screen.
struct Legendes {
    QString choix;   // the button frame
    QString requete; // fraRequete, "Requete" or "Requête"
    QString barre;   // the status bar's name
    // The buttons in two rows under the fields, for a screen whose fields
    // stand in one wide row; otherwise in a column on their right.
    bool boutonsEnBas = false;
    int colonnesBoutons = 5; // of the buttons under the fields
    bool banniere = true;
    // The names of the button frame and of the navigator's frame.
    QString nomChoix = QStringLiteral("fraChoix");
    QString nomRequete = QStringLiteral("fraRequete");
};

// The buttons of every record screen, by their widget names.
enum class RecordButton { cmdAjouter, cmdRequete, cmdListe, cmdLancer, cmdEffacer, cmdModifier, cmdConfirmer,
                          cmdAnnuler, cmdQuitter };
QString objectName(RecordButton button);

// Whether the entry fields follow the record set's current row.
enum class Binding { Bound, Unbound };

// A record screen as the shared routines see it: one per screen, owned by the
// screen's window. Entry fields are found by their names ("txt" + column,
// "text" for display-only boxes); nothing else ties a field to a column.
struct EcranFiche {
    EcranFiche(AppContext& context, QWidget* forme, const QString& table);

    AppContext& context;
    QWidget* forme;
    QString table;
    store::RecordSet rs;
    // This screen's own edit mode; ProgramState's ModeSaisie mirrors the last
    // one set by any screen.
    EditMode modeSaisie = EditMode::None;
    bool lie = false;          // entry fields tied to the record set
    bool listeOfferte = true;  // Liste enabled in Idle
    bool garderChamps = false; // Idle keeps the fields and puts the focus on Ajout
    // Captions and hints stay French whatever the profile's language.
    bool francaisSeulement = false;
    // The navigator moves during a Modifier too: the change pending on the row
    // left is dropped and the edit carries on over the row reached.
    bool naviguerEnEdition = false;
    QList<QWidget*> cadres; // fraMain and any frame that follows it
    FieldChecks* checks;    // the screen's field checks
    Banner* banniere = nullptr;
    BarreEtat* barre = nullptr;
    QGroupBox* fraChoix = nullptr;
    QGroupBox* fraRequete = nullptr;
    Navigateur* navigateur = nullptr;
    std::vector<std::pair<QLineEdit*, Regle>> regles; // see DeclarerRegle
    std::map<RecordButton, Etapes> etapes;
    std::function<void()> liste;                      // what Liste opens
    std::function<void()> surDeplacement;             // after the shown row changed
    // A screen whose navigator steps through a result of its own, not the
    // record set, moves it here.
    std::function<void(Pas)> deplacer;
};

// Error box prefixes of the buttons.
namespace prefixe {
inline const QString Ajouter = QStringLiteral("Ajouter error #: ");
inline const QString Requete = QStringLiteral("Requete error #: ");
inline const QString Lancer = QStringLiteral("Lancer erreur #: ");
inline const QString Modifier = QStringLiteral("Update erreur #: ");
inline const QString Confirmer = QStringLiteral("Confirmer erreur #: ");
inline const QString Annuler = QStringLiteral("Cancel erreur #: ");
inline const QString Effacer = QStringLiteral("Delete error #: ");
inline const QString Chargement = QStringLiteral("Load erreur #: ");
} // namespace prefixe

// Building a screen, once its frames of fields are in `cadres`: the banner on
// top, `contenu` (holding fraMain), the button frame and fraRequete with the
// navigator, the status bar below; the buttons and the navigator wired to the
// shared steps through the field checks.
void ConstruireFiche(EcranFiche& fiche, QWidget* contenu, const Legendes& legendes);
// Declares how an entry field is typed and what it hints.
void DeclarerChamp(EcranFiche& fiche, QLineEdit* field, const Champ& champ);
// The shared part of a screen's load, after its own LangueLabels: English
// button captions, Idle with the fields untied, the whole table as record set,
// and the window's fixed size (in twips, a resize restores it).
void OuvrirFiche(EcranFiche& fiche, int hauteurTwips, int largeurTwips);
// The same for a screen that the user may resize.
void OuvrirFiche(EcranFiche& fiche);
// Keeps a window at its own size (in twips): a resize restores it, and as a
// child of the main window it can be neither minimised nor maximised.
void GarderTaille(QWidget* forme, int hauteurTwips, int largeurTwips);

// The shared routines.
void ViderTextes(QWidget* forme);                        // empties "txt…" and "text…" boxes
void LierChamps(EcranFiche& fiche, Binding binding);    // Bound ties and shows; Unbound unties and empties
void BoutonsRepos(EcranFiche& fiche);                    // Idle
void BoutonsEdition(EcranFiche& fiche);                  // Editing
void BoutonsRequete(EcranFiche& fiche);                  // Query
void BoutonsAffichage(EcranFiche& fiche);                // Browsing
// Query by form over the screen's table; true when rows were found, which
// then become the record set. Throws DbError (a criterion of the wrong type).
bool LancerRequete(EcranFiche& fiche);
void LangueBoutons(EcranFiche& fiche); // English button captions
// The error box of a button: its prefix, the error number, two blanks and the
// description, titled TorvaTaxes.
void ErreurOperation(EcranFiche& fiche, const QString& prefixe, const store::Error& error);
// The same box for a window that is not a record screen (a request window).
void ErreurOperation(AppContext& context, QWidget* forme, const QString& prefixe, const store::Error& error);
// The plain message of a write refused because another workstation changed
// or deleted the row meanwhile, in the profile's language; `effacement` for a
// delete, otherwise a save whose typing is kept.
QString TexteConflit(const ProgramState& state, const store::ConflictError& conflict, bool effacement);
// What the box of a refused write says after its number: for a code already
// taken, that code in the profile's language; otherwise the engine's text.
QString DescriptionErreur(const EcranFiche& fiche, const store::Error& error);

// Sets the screen's edit mode (and its mirror in ProgramState).
void DefinirMode(EcranFiche& fiche, EditMode mode);
// Puts a value read from the store in a box; one longer than the box shows
// its start.
void AfficherTexte(QLineEdit* field, const QString& text);
// Shows the current (or pending) row in the tied fields.
void AfficherEnr(EcranFiche& fiche);
// Switches the record navigator on or off.
void NavigateurActif(EcranFiche& fiche, bool actif);
// The Ajout of most screens: once the new row is started, the navigator is
// switched off and the focus goes to the screen's first field.
void AjoutVersPremierChamp(EcranFiche& fiche, QWidget* premier);
// Shows a short message or hint in the first panel of the status bar.
void MessageBarre(EcranFiche& fiche, const QString& text);
QPushButton* Bouton(const EcranFiche& fiche, RecordButton button);
// The entry fields ("txt" + column), in the screen's control order.
QList<QLineEdit*> ChampsLies(const QWidget* forme);
