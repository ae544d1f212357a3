/*
 * Keeps a record screen's field rules and applies them at two moments. DeclarerRegle stores each
 * field with its rule in the screen's list and can also hook the rule to the field checks, so that
 * it runs as the field is left. ReglesRespectees walks that list before a write. CodeRequis,
 * CodeParmi and TauxPlausible build rules as closures over their arguments, and each rule returns
 * a refusal or nothing. A refusal is shown in a warning box, in French only when the screen asks
 * for that, otherwise in the profile's language.
 */
#include "screens/reglesfiche.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "screens/clavier.h"
#include "screens/ecranfiche.h"
#include "screens/fieldchecks.h"
#include "screens/texts.h"
#include "store/textvalues.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

bool enSaisie(const EcranFiche& fiche)
{
    return fiche.modeSaisie == EditMode::Add || fiche.modeSaisie == EditMode::Modify;
}

void montrerRefus(EcranFiche& fiche, const store::Refusal& refus)
{
    const QString texte = fiche.francaisSeulement ? refus.french() : selonLangue(fiche.context.state, refus.texts());
    fiche.context.desktop.message(fiche.forme, texte, QMessageBox::Ok, QMessageBox::Warning);
}

} // namespace

void DeclarerRegle(EcranFiche& fiche, QLineEdit* field, Regle regle, bool enQuittant)
{
    // The rule joins the list even when enQuittant is false, so ReglesRespectees always sees it;
    // only the on-leave hook depends on the flag.
    fiche.regles.push_back({field, regle});
    if (!enQuittant)
        return;
    // A query's criteria are not values to store. A field left empty is
    // checked when the row is written, so that the clerk may pass through it
    // first; and Annuler drops the value anyway.
    fiche.checks->onValidate(field, [&fiche, field, regle] {
        const QWidget* vers = fiche.checks->destination();
        if (!enSaisie(fiche) || field->text().trimmed().isEmpty() ||
            (vers && vers == static_cast<QWidget*>(Bouton(fiche, RecordButton::cmdAnnuler))))
            return true;
        const std::optional<store::Refusal> refus = regle(field->text());
        if (refus)
            montrerRefus(fiche, *refus);
        return !refus;
    });
}

bool ReglesRespectees(EcranFiche& fiche)
{
    // This runs in any mode and on empty text, unlike the on-leave check: CodeRequis lets an empty
    // field be left, then refuses it here.
    for (const auto& [field, regle] : fiche.regles) {
        if (const std::optional<store::Refusal> refus = regle(field->text())) {
            montrerRefus(fiche, *refus);
            // Selecting the text after the focus moves lets the next keystroke replace the refused
            // value.
            FocusSur(fiche.forme, field);
            field->selectAll();
            return false;
        }
    }
    return true;
}

Regle CodeRequis(const store::Refusal& refus)
{
    return [refus](const QString& texte) -> std::optional<store::Refusal> {
        // Whitespace alone counts as empty, so "  " is refused.
        if (texte.trimmed().isEmpty())
            return refus;
        return std::nullopt;
    };
}

Regle CodeParmi(const QStringList& codes, const store::Refusal& refus)
{
    // The comparison is exact and case-sensitive after trimming: with codes {"A","B"}, " A "
    // passes, while "a" and "" are refused.
    return [codes, refus](const QString& texte) -> std::optional<store::Refusal> {
        if (!codes.contains(texte.trimmed()))
            return refus;
        return std::nullopt;
    };
}

Regle TauxPlausible(double plafond)
{
    // With plafond 1, a text read as -1 or not read as a number gives tauxInvalide, one read as 2
    // gives tauxTropHaut, and 1 itself passes because the test is strictly greater.
    return [plafond](const QString& texte) -> std::optional<store::Refusal> {
        if (texte.trimmed().isEmpty())
            return std::nullopt;
        bool ok = false;
        const double taux = store::LireNombre(texte, &ok);
        if (!ok || taux < 0)
            return screentext::tauxInvalide(texte);
        if (taux > plafond)
            return screentext::tauxTropHaut(texte, store::EcrireNombre(plafond));
        return std::nullopt;
    };
}
