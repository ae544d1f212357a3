/*
 * Builds the driver record screen on table ltchau: four tabs of fields from static definitions,
 * the record buttons, and the steps that run around Add, Modify, Confirm and Cancel. Add and
 * Modify disable the request frame. Confirm first insists on a driver number during an add; then,
 * like Cancel, it re-enables the frame and returns to the first tab. Leaving the number field
 * during an add looks the number up and refuses one already stored. The Liste button opens the
 * drivers print request.
 */
#include "reference/screens/frmltchau.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "reference/chauffeurs.h"
#include "reference/screens/frmimprchauffeur.h"
#include "reference/screens/texts.h"
#include "screens/champsfiche.h"
#include "screens/clavier.h"
#include "screens/fieldchecks.h"
#include "screens/saisie.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A field of this screen: every one keeps its text as typed.
DefChamp champ(const char* colonne, int longueur, const char* labelFr, const char* labelEn, const char* indiceFr,
               const char* indiceEn, bool aCote = false)
{
    // Aggregate initialization fills the first six members in declaration order, so colonne
    // through indiceEn must stay the first six members of DefChamp; majuscules and aCote are then
    // set by name.
    DefChamp def{colonne, longueur, labelFr, labelEn, indiceFr, indiceEn};
    def.majuscules = false;
    def.aCote = aCote;
    return def;
}

const std::vector<DefChamp>& infoChauffeur()
{
    // Built once on first use and shared by the constructor and LangueLabels, so both walk the
    // same entries.
    static const std::vector<DefChamp> defs = {
        champ("chnume", 4, "Numéro du chauffeur:", "Driver number:", "Entrez le numéro du chauffeur",
              "Enter driver code number"),
        champ("chnomc", 10, nullptr, nullptr, "Entrez le nom du chauffeur", "Enter driver name", true),
        champ("chncap", 6, "Numéro compte à payer:", "To pay account number:", "Entrez le numéro du compte à payer",
              "Enter to pay account number"),
        champ("chlang", 1, "Langue:", "Langauge:", "Entrez la langue parlée ex: (F)rançais (A)nglais",
              "Enter the spoken language ex: (F)rench (E)nglish", true),
        champ("chcomp", 2, "Chauffeur compagnie ou sous-contractant:", "Company driver or sub contract.:",
              "Entrez le code de la compagnie ou sous-contractant", "Enter company code"),
        champ("chtemo", 12,
              "Téléphone mobile:", "Cellelar phone:", "Entrez le numéro de téléphone mobile  ex: 514/123-4567",
              "Enter cellelar phone number  ie: 514/123-4567"),
        champ("chtedo", 12, "domicile:", "Home:", "Entrez le numéro de téléphone du domicile  ex: 514/123-4567",
              "Enter home phone number  ie: 514/123-4567", true),
        champ("chasso", 11,
              "Numéro assurance sociale:", "Security number:", "Entrez numéro d'assurance sociale  ex: 000-000-000",
              "Enter the security number of driver  ie: 000-000-000"),
        champ("chdtdb", 10, "Date entrée compagnie:", "Company in date:",
              "Entrez la date d'arrivée du chauffeur dans la compagnie  ex: 24/12/1999",
              "Enter the company in date (dd/mm/yyyy)"),
        champ("chdtfi", 10, "Date sortie compagnie:", "Company out date:",
              "Entrez la date de départ du chauffeur de la compagnie  ex: 25/12/1999",
              "Enter the company out date (dd/mm/yyyy)"),
        champ("chacti", 1, "Actif / Inactif:", "Active/Inactive", "Entrez si le chauffeur est (A)ctif ou (I)nactif",
              "Choose between (A)ctive and (I)nactive"),
        champ("chcour", 20, "Urgence Contact:", "Emergency contact:",
              "Entrez le nom de la personne à contacter en cas d'urgence", "Enter the name of the emergency contact"),
        champ("chcote", 12, "Téléphone urgence:", "Emergency phone:",
              "Entrez le numéro de téléphone de la personne à contacter en cas d'urgence",
              "Enterth phone number of the emrgency contact"),
    };
    return defs;
}

const std::vector<DefChamp>& paie()
{
    static const std::vector<DefChamp> defs = {
        champ("chtaux", 0, "Groupe de paie:", "Pay group:", "Entrez le groupe da paye", "Enter pay group"),
    };
    return defs;
}

const std::vector<DefChamp>& enveloppe()
{
    static const std::vector<DefChamp> defs = {
        champ("chbene", 30, "Bénificiaire chèque:", "Driver name:", "Entrez le nom du bénéficiaire du chèque",
              "Entrez driver name"),
        champ("chadr1", 30, "Adresse rue (ligne 1):", "Address:",
              "Entrez l'adresse du bénéficiaire du chèque (ligne 1)", "Enter driver adress (line 1)"),
        champ("chadr2", 30, "Adresse rue (ligne 2):", "Address (line2):",
              "Entrez l'adresse du bénéficiaire du chèque (ligne 2)", "Enter driver adress (line 2)"),
        champ("chadvi", 30, "Ville Province:", "City State:",
              "Entrez la ville et la province du bénéficiaire du chèque  ex: Montréal (QC)",
              "Enter driver city and state  ie: Montréal (QC)"),
        champ("chadcp", 7, "Code postal:", "Postal code:", "Entrez le code postal du bénéficiaire du chèque",
              "Enter postal code of the driver"),
        champ("chnogl", 6, "Compte de G/L a recevoir sous contractants:", "Broker account ledger number:",
              "Entrez le compte G/L à recevoir", "Enter brocker account ledger number"),
        champ("chnofi", 6, "Compte de G/L financement (payable des env):", "Leasing account ledger number:",
              "Entrez le compte G/L de financement", "Enter leasing account ledger number"),
        champ("chmtfi", 9, "Montant hebdomadaire remboursement finances:", "Amount:",
              "Entrez le montant hebdomadaire de remboursement finances", "Enter weekly amount"),
    };
    return defs;
}

const std::vector<DefChamp>& verification()
{
    static const std::vector<DefChamp> defs = {
        champ("chperm", 15, "Numéro permis de conduire:", "Driving license number:",
              "Entrez le numéro de permis de conduire du chauffeur", "Enter driver driving licence number"),
        champ("chdocr", 1,
              "Dossier criminel:", "Criminal file:", "Insicrire si le chauffeur a ou non un dossier criminel",
              "Enter (O)Yes/(N)o the driver have a criminal file"),
        champ("chsysv", 1, "Système verification:", "Syste verification:", "Entrez le système de vérification",
              "Enter verification system"),
        champ("chvite", 3, "Vitesse limite:", "Max. speed:", "Entrez la vitesse limite", "Enter speed limit"),
        champ("chpays", 1, "Conduite au pays:", "Country driving:", "Entrez le code du pays  ex: (C)anada (U)sa",
              "Enter country code  ie: (C)anada (U)sa"),
    };
    return defs;
}

} // namespace

frmltchau::frmltchau(AppContext& context, QWidget* parent)
    : QWidget(parent), m_fiche(context, this, QStringLiteral("ltchau"))
{
    setObjectName(QStringLiteral("frmltchau"));
    setWindowTitle(selonLangue(m_fiche.context.state, referencescreentext::gestionChauffeurs));

    m_onglets = new QTabWidget(this);
    m_onglets->setObjectName(QStringLiteral("SSTab1"));
    // Tab titles come from ongletsChauffeur in the user's language, indexes 0 to 3 following the
    // order the pages are added.
    PageDeChamps(m_fiche, m_onglets, QStringLiteral("fraMain"),
                 selonLangue(m_fiche.context.state, referencescreentext::ongletsChauffeur[0]), infoChauffeur());
    PageDeChamps(m_fiche, m_onglets, QStringLiteral("fraPaie"),
                 selonLangue(m_fiche.context.state, referencescreentext::ongletsChauffeur[1]), paie());
    PageDeChamps(m_fiche, m_onglets, QStringLiteral("fraEnveloppe"),
                 selonLangue(m_fiche.context.state, referencescreentext::ongletsChauffeur[2]), enveloppe());
    PageDeChamps(m_fiche, m_onglets, QStringLiteral("fraVerification"),
                 selonLangue(m_fiche.context.state, referencescreentext::ongletsChauffeur[3]), verification());
    // Found by name only after the pages exist; the number check and the Confirm step below both
    // read it.
    m_numero = findChild<QLineEdit*>(QStringLiteral("txtchnume"));

    // Given positionally, these fill .choix, .requete and .barre, the first three members, which
    // frmequipt names explicitly; the leading space of " Choix" is part of the caption.
    ConstruireFiche(m_fiche, m_onglets,
                    {QStringLiteral(" Choix"), QString::fromUtf8("Requête"), QStringLiteral("sbrStatusBar")});
    // Set after ConstruireFiche, which makes the buttons Bouton returns. The tooltips are French
    // in either language.
    Bouton(m_fiche, RecordButton::cmdRequete)->setToolTip(QStringLiteral("Rechercher un chauffeur"));
    Bouton(m_fiche, RecordButton::cmdEffacer)->setToolTip(QStringLiteral("Effacer un chauffeur"));
    Bouton(m_fiche, RecordButton::cmdModifier)->setToolTip(QStringLiteral("Modifier un chauffeur"));

    // Add disables the request frame after it acts, while Modify does so in its before step. The
    // true that step returns lets the modify proceed, where numeroDonne's false stops a confirm.
    const auto requeteInactive = [this] { m_fiche.fraRequete->setEnabled(false); };
    m_fiche.etapes[RecordButton::cmdAjouter].apres = requeteInactive;
    m_fiche.etapes[RecordButton::cmdModifier].avant = [requeteInactive] {
        requeteInactive();
        return true;
    };
    // Confirm gets both steps: numeroDonne may stop it, and finEdition runs after it. Cancel needs
    // only the after step.
    m_fiche.etapes[RecordButton::cmdConfirmer] = {[this] { return numeroDonne(); }, [this] { finEdition(); }};
    m_fiche.etapes[RecordButton::cmdAnnuler].apres = [this] { finEdition(); };
    m_fiche.checks->onValidate(m_numero, [this] { return numeroLibre(); });
    m_fiche.liste = [this] { ouvrirImprChauffeur(m_fiche.context, this); };

    LangueLabels();
    OuvrirFiche(m_fiche, 6855, 9645);
}

void frmltchau::LangueLabels()
{
    LabelsAnglais(m_fiche, infoChauffeur());
    LabelsAnglais(m_fiche, paie());
    LabelsAnglais(m_fiche, enveloppe());
    LabelsAnglais(m_fiche, verification());
}

// Example: adding driver 12 while 12 is stored beeps, warns and keeps the focus, while adding 13
// passes. Outside Add, or with the field empty, there is no look-up.
bool frmltchau::numeroLibre()
{
    if (m_fiche.modeSaisie != EditMode::Add || m_numero->text().isEmpty())
        return true;
    // A number that is not a whole number is looked for by nobody: the save
    // refuses it.
    if (!ReponseVerification([&] {
             const qlonglong numero = store::TexteVersValeur(store::ColumnType::Integer, m_numero->text()).toLongLong();
             return reference::chauffeurExiste(m_fiche.context.database, numero);
         }).value_or(false))
        return true;
    // The warning's title is always the French erreurAjout text, whereas numeroDonne picks it by
    // language.
    m_fiche.context.desktop.beep();
    m_fiche.context.desktop.message(this, QString::fromUtf8("Le numéro chauffeur existe déjà"), QMessageBox::Ok,
                                    QMessageBox::Warning, referencescreentext::erreurAjout.french);
    return false;
}

// During an add, a confirm is refused when the number is empty or exactly "0"; other modes always
// pass. Only the exact text "0" counts, so "00" passes this step.
bool frmltchau::numeroDonne()
{
    const QString numero = m_numero->text();
    if (m_fiche.modeSaisie != EditMode::Add || !(numero.isEmpty() || numero == QLatin1String("0")))
        return true;
    // The warning shows only when selonLangueConnue has a text for the user's language; the
    // confirm is refused either way.
    if (const std::optional<QString> texte =
            selonLangueConnue(m_fiche.context.state, referencescreentext::entrerCodeChauffeur))
        m_fiche.context.desktop.message(this, *texte, QMessageBox::Ok, QMessageBox::Warning,
                                        selonLangue(m_fiche.context.state, referencescreentext::erreurAjout));
    // Everything typed stays: the clerk only adds the number.
    FocusSur(this, m_numero);
    return false;
}

// The shared end of Confirm and Cancel: it re-enables the request frame that Add and Modify turned
// off and goes back to the first tab, the driver information.
void frmltchau::finEdition()
{
    m_fiche.fraRequete->setEnabled(true);
    m_onglets->setCurrentIndex(0);
}
