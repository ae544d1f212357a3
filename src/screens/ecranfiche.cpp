/*
 * Shared routines of the record screens: they tie entry fields to the record set's current row by
 * widget name, switch the record buttons and field frames among four states, give English button
 * captions, and build the texts of refused writes. LierChamps sets the `lie` flag that AfficherEnr
 * tests, so a row shows in the fields only once they are bound, and Unbound empties them. Buttons
 * are looked up by object name on every call, so a screen that lacks one of them is passed over.
 * DeclarerChamp hangs status-bar hints on a field's entry through the screen's FieldChecks.
 */
#include "screens/ecranfiche.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "screens/barreetat.h"
#include "screens/clavier.h"
#include "screens/fieldchecks.h"
#include "screens/navigateur.h"
#include "screens/saisie.h"
#include "screens/texts.h"
#include "store/dialect.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

// The FieldChecks is created with the form as its QObject parent, so it is deleted with the form.
EcranFiche::EcranFiche(AppContext& ctx, QWidget* f, const QString& t)
    : context(ctx), forme(f), table(t), checks(new FieldChecks(f))
{}

// Both prefixes are tested because "text…" names do not start with "txt": display-only boxes are
// emptied too, though they are never tied to a column.
void ViderTextes(QWidget* forme)
{
    for (QLineEdit* edit : forme->findChildren<QLineEdit*>())
        if (edit->objectName().startsWith(QLatin1String("txt")) || edit->objectName().startsWith(QLatin1String("text")))
            edit->clear();
}

// Only "txt" names count, so the display-only "text…" boxes are never written by AfficherEnr.
QList<QLineEdit*> ChampsLies(const QWidget* forme)
{
    QList<QLineEdit*> fields;
    for (QLineEdit* edit : forme->findChildren<QLineEdit*>())
        if (edit->objectName().startsWith(QLatin1String("txt")))
            fields << edit;
    return fields;
}

void AfficherTexte(QLineEdit* field, const QString& text)
{
    field->setText(text);
    // After any reaction to the change (upper-casing puts the caret at the
    // end), so that the start is what shows.
    field->setCursorPosition(0);
}

// The column is the name less its first three letters: a field "txtNom" shows rs.value("Nom").
// When the fields are unbound, nothing is written.
void AfficherEnr(EcranFiche& fiche)
{
    if (!fiche.lie)
        return;
    for (QLineEdit* field : ChampsLies(fiche.forme))
        AfficherTexte(field, store::ValeurVersTexte(fiche.rs.value(field->objectName().mid(3))));
}

void LierChamps(EcranFiche& fiche, Binding binding)
{
    // The flag must be set before AfficherEnr, which returns at once while `lie` is false.
    if (binding == Binding::Bound) {
        fiche.lie = true;
        AfficherEnr(fiche);
        return;
    }
    fiche.lie = false;
    ViderTextes(fiche.forme);
}

// Each name must equal the widget's object name for Bouton to find it; a value outside the enum
// gives an empty name, which matches no button.
QString objectName(RecordButton button)
{
    switch (button) {
    case RecordButton::cmdAjouter:
        return QStringLiteral("cmdAjouter");
    case RecordButton::cmdRequete:
        return QStringLiteral("cmdRequete");
    case RecordButton::cmdListe:
        return QStringLiteral("cmdListe");
    case RecordButton::cmdLancer:
        return QStringLiteral("cmdLancer");
    case RecordButton::cmdEffacer:
        return QStringLiteral("cmdEffacer");
    case RecordButton::cmdModifier:
        return QStringLiteral("cmdModifier");
    case RecordButton::cmdConfirmer:
        return QStringLiteral("cmdConfirmer");
    case RecordButton::cmdAnnuler:
        return QStringLiteral("cmdAnnuler");
    case RecordButton::cmdQuitter:
        return QStringLiteral("cmdQuitter");
    }
    return {};
}

// Null when the form has no button of that name; every caller here tests it.
QPushButton* Bouton(const EcranFiche& fiche, RecordButton button)
{
    return fiche.forme->findChild<QPushButton*>(objectName(button));
}

namespace {

enum Etat { Repos, Edition, Requete, Affichage };

// An example trace for Affichage: Effacer, Modifier and Annuler are on, every other button is off,
// and the field frames are off because `saisie` is false. A button missing from the form is simply
// not in `controls`.
void appliquerEtat(EcranFiche& fiche, Etat etat)
{
    const bool saisie = etat == Edition || etat == Requete;
    QList<std::pair<QWidget*, bool>> controls;
    const auto bouton = [&](RecordButton name, bool enabled) {
        if (QPushButton* button = Bouton(fiche, name))
            controls.append({button, enabled});
    };
    bouton(RecordButton::cmdAjouter, etat == Repos);
    bouton(RecordButton::cmdRequete, etat == Repos);
    // Liste also needs the screen to offer a list, so a screen with listeOfferte false keeps it
    // off even in Repos.
    bouton(RecordButton::cmdListe, etat == Repos && fiche.listeOfferte);
    bouton(RecordButton::cmdLancer, etat == Requete);
    bouton(RecordButton::cmdEffacer, etat == Affichage);
    bouton(RecordButton::cmdModifier, etat == Affichage);
    bouton(RecordButton::cmdConfirmer, etat == Edition);
    bouton(RecordButton::cmdAnnuler, etat != Repos);
    bouton(RecordButton::cmdQuitter, etat == Repos);
    for (QWidget* cadre : std::as_const(fiche.cadres))
        controls.append({cadre, saisie});
    // Switch on before switching off, so that a button that loses the focus
    // hands it to one that is on.
    for (const auto& [control, enabled] : std::as_const(controls))
        if (enabled)
            control->setEnabled(true);
    for (const auto& [control, enabled] : std::as_const(controls))
        if (!enabled)
            control->setEnabled(false);
}

} // namespace

// With garderChamps, the fields keep their text and stay as bound as they were, and the focus goes
// to Ajouter; otherwise they are untied and emptied.
void BoutonsRepos(EcranFiche& fiche)
{
    appliquerEtat(fiche, Repos);
    if (!fiche.garderChamps) {
        LierChamps(fiche, Binding::Unbound);
    } else if (QPushButton* ajouter = Bouton(fiche, RecordButton::cmdAjouter)) {
        ajouter->setFocus();
    }
}

void BoutonsEdition(EcranFiche& fiche) { appliquerEtat(fiche, Edition); }
void BoutonsRequete(EcranFiche& fiche) { appliquerEtat(fiche, Requete); }
void BoutonsAffichage(EcranFiche& fiche) { appliquerEtat(fiche, Affichage); }

void LangueBoutons(EcranFiche& fiche)
{
    // French captions are left as the form has them; only an English profile on a screen not held
    // to French gets the captions below, where "&" marks the access key.
    if (fiche.francaisSeulement || !enAnglais(fiche.context.state))
        return;
    const std::pair<RecordButton, const char*> captions[] = {
        // Each with an access key: the French caption's letter where the word has it and no menu
        // of the main window answers to it (Delete's E is the Enveloppe menu's).
        {RecordButton::cmdAjouter, "&Add"},      {RecordButton::cmdRequete, "Que&rry"},
        {RecordButton::cmdListe, "L&ist"},       {RecordButton::cmdLancer, "&Start"},
        {RecordButton::cmdEffacer, "Dele&te"},   {RecordButton::cmdModifier, "&Modify"},
        {RecordButton::cmdConfirmer, "A&ccept"}, {RecordButton::cmdAnnuler, "Ca&ncel"},
        {RecordButton::cmdQuitter, "&Quit"},
    };
    for (const auto& [name, caption] : captions)
        if (QPushButton* button = Bouton(fiche, name))
            button->setText(QString::fromLatin1(caption));
    // fraRequete may be null on a screen that has no such frame.
    if (fiche.fraRequete)
        fiche.fraRequete->setTitle(QStringLiteral("Request"));
}

void ErreurOperation(EcranFiche& fiche, const QString& prefixe, const store::Error& error)
{
    ErreurOperation(fiche.context, fiche.forme, prefixe, error);
}

void ErreurOperation(AppContext& context, QWidget* forme, const QString& prefixe, const store::Error& error)
{
    // The error's own text is chosen by the profile's language and put after the prefix.
    context.desktop.message(forme, prefixe + error.text(enAnglais(context.state)));
}

QString TexteConflit(const ProgramState& state, const store::ConflictError& conflict, bool effacement)
{
    // A delete takes the delete text whatever the conflict's kind; for a save, a row that is Gone
    // gets the deletion text and any other kind the modification text.
    if (effacement)
        return selonLangue(state, screentext::conflitEffacement);
    if (conflict.kind() == store::ConflictError::Kind::Gone)
        return selonLangue(state, screentext::conflitSuppression);
    return selonLangue(state, screentext::conflitModification);
}

QString DescriptionErreur(const EcranFiche& fiche, const store::Error& error)
{
    const store::Table* table = fiche.rs.table();
    // All four must hold for the code text: a duplicate-key error, a known table, a non-empty
    // unique key, and the record set in an edit; any other case gets the engine's description.
    if (!store::dialect::isDuplicateKey(error) || !table || table->uniqueKey.isEmpty() ||
        fiche.rs.editMode() == store::RecordSet::EditMode::None)
        return error.description();
    // The key's values are joined with single blanks in the key's column order: unique key {Code,
    // Rang} holding "AB" and 12 gives "AB 12".
    QStringList code;
    for (const QString& column : table->uniqueKey)
        code << store::ValeurVersTexte(fiche.rs.value(column));
    return selonLangue(fiche.context.state, screentext::codeExisteDeja(code.join(QLatin1Char(' '))));
}

void DefinirMode(EcranFiche& fiche, EditMode mode)
{
    // Both are set together, so ProgramState always mirrors the screen that set its mode last.
    fiche.modeSaisie = mode;
    fiche.context.state.ModeSaisie = mode;
}

void NavigateurActif(EcranFiche& fiche, bool actif)
{
    if (fiche.navigateur)
        fiche.navigateur->setEnabled(actif);
}

void AjoutVersPremierChamp(EcranFiche& fiche, QWidget* premier)
{
    // The lambda keeps a reference to the screen, which must outlive the button's steps; any
    // earlier `apres` for Ajouter is replaced.
    fiche.etapes[RecordButton::cmdAjouter].apres = [&fiche, premier] {
        NavigateurActif(fiche, false);
        FocusSur(fiche.forme, premier);
    };
}

void MessageBarre(EcranFiche& fiche, const QString& text)
{
    // A screen without a status bar drops the message.
    if (fiche.barre)
        fiche.barre->setIndice(text);
}

void DeclarerChamp(EcranFiche& fiche, QLineEdit* field, const Champ& champ)
{
    // Upper-casing is set up even for a field with no hint, before the early return below.
    if (champ.majuscules)
        MajusculesEnSaisie(field, champ.curseurFin);
    if (champ.indice.genre == Indice::Genre::Aucun)
        return;
    // The hint is captured by value, so the Champ passed in may be a temporary; the screen is
    // captured by reference. With Vider, the panel is emptied whatever the language; a French-only
    // screen shows the French text; otherwise nothing is shown when the profile's language has no
    // text, and the panel keeps what it had.
    fiche.checks->onEnter(field, [&fiche, indice = champ.indice] {
        if (indice.genre == Indice::Genre::Vider) {
            MessageBarre(fiche, QString());
            return;
        }
        if (fiche.francaisSeulement) {
            MessageBarre(fiche, indice.message.french);
            return;
        }
        if (const std::optional<QString> texte = selonLangueConnue(fiche.context.state, indice.message))
            MessageBarre(fiche, *texte);
    });
}
