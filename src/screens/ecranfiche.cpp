#include "screens/ecranfiche.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "screens/barreetat.h"
#include "screens/fieldchecks.h"
#include "screens/navigateur.h"
#include "screens/saisie.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

EcranFiche::EcranFiche(AppContext& ctx, QWidget* f, const QString& t)
    : context(ctx), forme(f), table(t), checks(new FieldChecks(f))
{}

void ViderTextes(QWidget* forme)
{
    for (QLineEdit* edit : forme->findChildren<QLineEdit*>())
        if (edit->objectName().startsWith(QLatin1String("txt")) || edit->objectName().startsWith(QLatin1String("text")))
            edit->clear();
}

QList<QLineEdit*> ChampsLies(const QWidget* forme)
{
    QList<QLineEdit*> fields;
    for (QLineEdit* edit : forme->findChildren<QLineEdit*>())
        if (edit->objectName().startsWith(QLatin1String("txt")))
            fields << edit;
    return fields;
}

void AfficherEnr(EcranFiche& fiche)
{
    if (!fiche.lie)
        return;
    for (QLineEdit* field : ChampsLies(fiche.forme))
        field->setText(ValeurVersTexte(fiche.rs.value(field->objectName().mid(3))));
}

void LierChamps(EcranFiche& fiche, const QString& mode)
{
    if (mode == QLatin1String("B")) {
        fiche.lie = true;
        AfficherEnr(fiche);
        return;
    }
    fiche.lie = false;
    ViderTextes(fiche.forme);
}

QPushButton* Bouton(const EcranFiche& fiche, const QString& name) { return fiche.forme->findChild<QPushButton*>(name); }

namespace {

enum Etat { Repos, Edition, Requete, Affichage };

void appliquerEtat(EcranFiche& fiche, Etat etat)
{
    const bool saisie = etat == Edition || etat == Requete;
    QList<std::pair<QWidget*, bool>> controls;
    const auto bouton = [&](const char* name, bool enabled) {
        if (QPushButton* button = Bouton(fiche, QString::fromLatin1(name)))
            controls.append({button, enabled});
    };
    bouton("cmdAjouter", etat == Repos);
    bouton("cmdRequete", etat == Repos);
    bouton("cmdListe", etat == Repos && fiche.listeOfferte);
    bouton("cmdLancer", etat == Requete);
    bouton("cmdEffacer", etat == Affichage);
    bouton("cmdModifier", etat == Affichage);
    bouton("cmdConfirmer", etat == Edition);
    bouton("cmdAnnuler", etat != Repos);
    bouton("cmdQuitter", etat == Repos);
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

void BoutonsRepos(EcranFiche& fiche)
{
    appliquerEtat(fiche, Repos);
    if (!fiche.garderChamps) {
        LierChamps(fiche, QStringLiteral("U"));
    } else if (QPushButton* ajouter = Bouton(fiche, QStringLiteral("cmdAjouter"))) {
        ajouter->setFocus();
    }
}

void BoutonsEdition(EcranFiche& fiche) { appliquerEtat(fiche, Edition); }
void BoutonsRequete(EcranFiche& fiche) { appliquerEtat(fiche, Requete); }
void BoutonsAffichage(EcranFiche& fiche) { appliquerEtat(fiche, Affichage); }

void LangueBoutons(EcranFiche& fiche)
{
    if (fiche.francaisSeulement || !enAnglais(fiche.context.state))
        return;
    const std::pair<const char*, const char*> captions[] = {
        {"cmdAjouter", "Add"},      {"cmdRequete", "Querry"}, {"cmdListe", "List"},
        {"cmdLancer", "Start"},     {"cmdEffacer", "Delete"}, {"cmdModifier", "Modify"},
        {"cmdConfirmer", "Accept"}, {"cmdAnnuler", "Cancel"}, {"cmdQuitter", "Quit"},
    };
    for (const auto& [name, caption] : captions)
        if (QPushButton* button = Bouton(fiche, QString::fromLatin1(name)))
            button->setText(QString::fromLatin1(caption));
    if (fiche.fraRequete)
        fiche.fraRequete->setTitle(QStringLiteral("Request"));
}

void ErreurOperation(EcranFiche& fiche, const QString& prefixe, const store::Error& error)
{
    ErreurOperation(fiche.context, fiche.forme, prefixe, error);
}

void ErreurOperation(AppContext& context, QWidget* forme, const QString& prefixe, const store::Error& error)
{
    context.desktop.message(forme, prefixe + error.text());
}

void DefinirMode(EcranFiche& fiche, const QString& mode)
{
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
    fiche.etapes[QStringLiteral("cmdAjouter")].apres = [&fiche, premier] {
        NavigateurActif(fiche, false);
        premier->setFocus();
    };
}

void MessageBarre(EcranFiche& fiche, const QString& text)
{
    if (fiche.barre)
        fiche.barre->setIndice(text);
}

void DeclarerChamp(EcranFiche& fiche, QLineEdit* field, const Champ& champ)
{
    if (champ.majuscules)
        MajusculesEnSaisie(field, champ.curseurFin);
    if (champ.indice.genre == Indice::Genre::Aucun)
        return;
    fiche.checks->onEnter(field, [&fiche, indice = champ.indice] {
        if (indice.genre == Indice::Genre::Vider) {
            MessageBarre(fiche, QString());
            return;
        }
        if (fiche.francaisSeulement) {
            MessageBarre(fiche, indice.fr);
            return;
        }
        if (const std::optional<QString> texte = selonLangueConnue(fiche.context.state, indice.fr, indice.en))
            MessageBarre(fiche, *texte);
    });
}
