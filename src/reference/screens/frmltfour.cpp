/*
 * Builds the suppliers record screen over ltfour, in French only, with three tabs: identity and
 * address, contacts, and terms and balances in two columns. Fields are defined through the local
 * champ helper and created by PageDeChamps. The company, province and postal editors are then
 * looked up by name so checks can be attached to them. Company and province codes are checked
 * against ltcomp and ltetat when focus leaves them. The postal code is filtered while typed and
 * reformatted on validation. Cancelling an add or a change shows a message and then lets the
 * cancel go on.
 */
#include "reference/screens/frmltfour.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "reference/codepostal.h"
#include "reference/screens/frmimprfournisseur.h"
#include "reference/recherches.h"
#include "screens/champsfiche.h"
#include "screens/fieldchecks.h"

#include <QLineEdit>
#include <QTabWidget>

using reference::codeExiste;
using reference::CodePostalValidator;
using reference::FormaterCodePostal;

namespace {

// A field of this screen, with its French label and hint; `majuscules` says
// whether it is upper-cased while typed.
DefChamp champ(const char* colonne, int longueur, const char* label, const char* indice, bool majuscules,
               bool aCote = false)
{
    // The English label is left null; the English hint and the remaining members keep their
    // defaults.
    DefChamp def{colonne, longueur, label, nullptr, indice};
    def.majuscules = majuscules;
    def.aCote = aCote;
    return def;
}

const char* const kNom = "Entrez la raison sociale du fournisseur";
const char* const kContact = "Entrez le nom de la personne contact";

// frpost takes its length from the validator's formatted-length constant rather than a literal.
const std::vector<DefChamp>& fournisseur()
{
    static const std::vector<DefChamp> defs = {
        champ("frcomp", 2, "Compagnie:", "Entrez le code compagnie ", true),
        champ("frcode", 6, "Code fournisseur:", "Entrez le code memo du fournisseur", true),
        champ("frnucp", 5, "# Compte:", "Entrez le numero du compte fournisseur", false, true),
        champ("frnom1", 20, "Nom 1:", kNom, false),
        champ("frnom2", 25, "Nom 2:", kNom, false),
        champ("fradr1", 25, "Adresse 1:", "Entrez la premiere ligne d'adresse", false),
        champ("fradr2", 25, "Adresse 2:", "Entrez la seconde ligne d'adresse", false),
        champ("frvill", 20, "Ville:", "Entrez la ville", false),
        champ("frprov", 2, "Province", "Entrez le code de l'état ou de la province", true),
        champ("frpost", CodePostalValidator::kLongueurFormatee, "Code Postal", "Entrez le code postal", true),
        champ("frzipc", 5, "Zip Code", "Entrez le ZIP code s'il y a lieu", false),
    };
    return defs;
}

const std::vector<DefChamp>& contact()
{
    static const std::vector<DefChamp> defs = {
        champ("frcon1", 15, "Contact 1:", kContact, false),
        champ("frcon2", 15, "Contact 2:", kContact, false),
        champ("frtel1", 17, "Tel 1:", "Entrez le code régional, le numero de téléphone, et l'extension", false),
        champ("frtel2", 17, "Tel 2:", "Entrez le code régional, le numéro de téléphone, et l'extension", false),
        champ("frfax0", 12, "Fax: ", "Entrez le numéro du fax", false),
    };
    return defs;
}

// Left and right columns of the Divers tab, passed together to one PageDeChamps call.
const std::vector<DefChamp>& diversGauche()
{
    static const std::vector<DefChamp> defs = {
        champ("frdevi", 1, "Devise", "Entrez le code de la devise utilisée, C pour Canada, U pour USA", true),
        champ("frtaxe", 1, "Taxe", "Entrez A si la taxe est payee a l'achat, M si c'est mensuellemenl", false),
        champ("frzone", 2, "Zone", "Entrez le code zone (pour les statistiques)", true),
        champ("frspec", 2, "Spec:", "Entrez <CD> pour courtier en douane, ou bien le code statistique", true),
        champ("frgrgl", 2, "Groupe GL", "Entrez le code du groupe de grand livre (ventilations comptables)", false),
    };
    return defs;
}

const std::vector<DefChamp>& diversDroite()
{
    static const std::vector<DefChamp> defs = {
        champ("frtelx", 15, "# TPS", "Entrez le numéro de TPS de votre fournisseur", false),
        champ("fresco", 4, "Escompte", "Entrez le pourcentage d'escompte accorde pour le nombre de jours ci-contre",
              false),
        champ("frnbjr", 2, "Nb de jours", "Entrez le nombre de jours auquel correspond l'escompte", false),
        champ("frjnet", 2, "Jours net", "Entrez le nombre de jours maximal pour un paiement net", false),
        champ("frcred", 5, "Limite de crédit", "Entrez la limite de credit", false),
        champ("frsold", 8, "Sold", "Solde a date du compte, calcul automatique du programme", false),
        champ("frvold", 5, "Volume à date", "Montant total des achats a date, calcul automatique du programme", false),
        champ("frvolp", 5, "an passé", "Montant total des achats année précédente)", false),
    };
    return defs;
}

} // namespace

frmltfour::frmltfour(AppContext& context, QWidget* parent)
    : QWidget(parent), m_fiche(context, this, QStringLiteral("ltfour"))
{
    setObjectName(QStringLiteral("frmltfour"));
    setWindowTitle(QStringLiteral("Gestion des fournisseurs"));
    // The screen is French-only and, unlike the company and state screens, applies no English
    // labels.
    m_fiche.francaisSeulement = true;
    m_fiche.naviguerEnEdition = true;

    auto* onglets = new QTabWidget(this);
    onglets->setObjectName(QStringLiteral("SStabMain"));
    PageDeChamps(m_fiche, onglets, QStringLiteral("fraMain"), QStringLiteral("Fournisseur"), fournisseur());
    PageDeChamps(m_fiche, onglets, QStringLiteral("fraContact"), QStringLiteral("Contact"), contact());
    PageDeChamps(m_fiche, onglets, QStringLiteral("fraDivers"), QStringLiteral("Divers"), diversGauche(),
                 diversDroite());

    // These are looked up by object name after PageDeChamps has created them. The postal editor
    // gets its validator here, before any typing.
    auto* compagnie = findChild<QLineEdit*>(QStringLiteral("txtfrcomp"));
    auto* province = findChild<QLineEdit*>(QStringLiteral("txtfrprov"));
    auto* postal = findChild<QLineEdit*>(QStringLiteral("txtfrpost"));
    postal->setValidator(new CodePostalValidator(postal));

    // Designated initializers name the choice and query frames and turn the banner off.
    ConstruireFiche(m_fiche, onglets,
                    {.choix = QStringLiteral(" Choix"),
                     .requete = QStringLiteral("Requete"),
                     .barre = QStringLiteral("sb1"),
                     .banniere = false,
                     .nomChoix = QStringLiteral("Frame2"),
                     .nomRequete = QStringLiteral("Frame3")});
    AjoutVersPremierChamp(m_fiche, compagnie);
    // Runs before Annuler; annoncerAnnulation always returns true, so the message never stops the
    // cancel.
    m_fiche.etapes[RecordButton::cmdAnnuler].avant = [this] { return annoncerAnnulation(); };
    // The handler always returns true, so focus is never held; verifierCode clears a bad code
    // instead.
    m_fiche.checks->onLostFocus(compagnie, [this, compagnie] {
        verifierCode(compagnie, QStringLiteral("ltcomp"), QStringLiteral("cocomp"),
                     QStringLiteral("Code de la compagnie invalide!"));
        return true;
    });
    m_fiche.checks->onLostFocus(province, [this, province] {
        verifierCode(province, QStringLiteral("ltetat"), QStringLiteral("etcode"),
                     QStringLiteral("Code province invalide!"));
        return true;
    });
    m_fiche.checks->onValidate(postal, [postal] {
        // The text is replaced only when formatting changes it, so an already formatted value is
        // left untouched.
        if (const QString formate = FormaterCodePostal(postal->text()); formate != postal->text())
            postal->setText(formate);
        return true;
    });
    m_fiche.liste = [this] { ouvrirImprFournisseur(m_fiche.context, this); };

    OuvrirFiche(m_fiche);
}

// An empty code is refused without a lookup, and through value_or(true) a lookup with no answer is
// accepted. Only a refusal shows the given message and empties the field.
void frmltfour::verifierCode(QLineEdit* field, const QString& table, const QString& column, const QString& message)
{
    const QString code = field->text();
    if (!code.isEmpty() &&
        ReponseVerification([&] { return codeExiste(m_fiche.context.database, table, column, code); }).value_or(true))
        return;
    m_fiche.context.desktop.message(this, message);
    field->clear();
}

// Only Add and Modify show a critical message, worded for the mode; every mode returns true.
bool frmltfour::annoncerAnnulation()
{
    const EditMode mode = m_fiche.modeSaisie;
    if (mode != EditMode::Add && mode != EditMode::Modify)
        return true;
    m_fiche.context.desktop.message(this,
                                    mode == EditMode::Add
                                        ? QStringLiteral("Ajout interrompu par l'usager")
                                        : QStringLiteral("Modification interrompue par l'usager"),
                                    QMessageBox::Ok, QMessageBox::Critical, QStringLiteral("Ajout interrompu !!!!"));
    return true;
}
