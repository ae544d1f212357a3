/*
 * Builds the equipment record screen on table equipt: three tabs of fields from static
 * definitions, a read-only box beside the company code for its name, and the record buttons. The
 * code and company checks query the store through ReponseVerification; an empty result there,
 * meaning no answer, lets the field pass. The company name is refreshed after each move of the
 * record set, and the Liste button opens the equipment print request. Modify disables the request
 * frame, and Confirm or Cancel enables it again.
 */
#include "reference/screens/frmequipt.h"

#include "app/appcontext.h"
#include "reference/screens/frmimprequipt.h"
#include "reference/recherches.h"
#include "reference/screens/texts.h"
#include "screens/champsfiche.h"
#include "screens/fieldchecks.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

using reference::codeExiste;
using reference::nomCompagnie;

namespace {

// Static, so the constructor and LangueLabels read one list built on first use; the constructor
// finds txteqcode and txteqcomp right after the pages are made and uses them without a null check.
const std::vector<DefChamp>& partition()
{
    static const std::vector<DefChamp> defs = {
        {"eqcode", 6, "Code équipement:", "Equipement code:", "Entrez le code de l'équipement", "Enter equipment code"},
        {"eqcomp", 2, "C/S", "C/S", "EQUIP.COMPAGNIE=Code compagnie // SOUS-CONTRACTANT=Code comp.associe",
         "Company code"},
        {"eqgrou", 2, "Groupe ", "Group ", "Groupe/région auquel appartient l'équip. ex) OUEST,US,QC,DOMICILE",
         "Region or group where the truck belongs to"},
        {.colonne = "eqcaas", .longueur = 5, .labelFr = "Type ", .labelEn = "Type ", .aCote = true},
        {"eqcate", 5, "Catégorie ", "Category", "Categorie d'equip. ex) 48X4,TRAIN,etc // ATTENTION: TRACTEUR=TRUCK",
         "Equipment category"},
    };
    return defs;
}

const std::vector<DefChamp>& entretien()
{
    static const std::vector<DefChamp> defs = {
        {"eqkmto", 9, "Odomètre actuel", "Actual odometer",
         "Distance totale parcourue par l'équipement, mise à jour automatique",
         "Total distance traversed by the equipment (auto update)"},
        {.colonne = "eqodom",
         .longueur = 1,
         .labelFr = "K/M/D",
         .labelEn = "K/M/D",
         .indiceFr = "Entrez D si l'équipement n'a pas d'odomètre",
         .indiceEn = "Enter D if the equipment have no odometer",
         .aCote = true},
        {"eqlitr", 9, "Consommation vie(1)", "Live fuel use(1)",
         "Consommation vie de l'équipement, mis à jour automatiquement", "Fuel used by the equipment (auto update)"},
    };
    return defs;
}

const std::vector<DefChamp>& description()
{
    static const std::vector<DefChamp> defs = {
        {"eqmarq", 15, "Marque", "Marq", "Entez la marque de l'équipement!", "Equipement marq"},
        {"eqmode", 15, "Modèle", "Model", "Entrez le modèle de l'équipement!", "Enter equipment model"},
        {.colonne = "eqanne",
         .longueur = 0,
         .labelFr = "Année",
         .labelEn = "Year",
         .indiceFr = "Entrez l'année de l'équipement",
         .indiceEn = "Enter equipment year",
         .aCote = true},
        {"eqseri", 20, "#S", "#S", "Entrez le numéro série de l'équipement!", "Enter equipment indetification number"},
        {"eqlice", 10, "Plaque", "Plaque"},
        {"eqptav", 7, "GW/PTV", "GW/PTV", "Entrez le poids total à vide de l'équipement",
         "Enter equipment weight when empty"},
        {"eqptec", 7, "GPCW/PTC", "GPCW/PTC", "Entrez le poids total en charge de l'équipement",
         "Enter maximum weight of the equipment"},
    };
    return defs;
}

} // namespace

frmequipt::frmequipt(AppContext& context, QWidget* parent)
    : QWidget(parent), m_fiche(context, this, QStringLiteral("equipt"))
{
    setObjectName(QStringLiteral("frmequipt"));
    setWindowTitle(selonLangue(m_fiche.context.state, referencescreentext::gestionEquipements));

    m_onglets = new QTabWidget(this);
    m_onglets->setObjectName(QStringLiteral("SSTab1"));
    QGridLayout* grille =
        PageDeChamps(m_fiche, m_onglets, QStringLiteral("fraMain"), QStringLiteral("PARTITION"), partition());
    PageDeChamps(m_fiche, m_onglets, QStringLiteral("fraEntretien"), QStringLiteral("ENTRETIEN"), entretien());
    PageDeChamps(m_fiche, m_onglets, QStringLiteral("fraDescription"), QStringLiteral("DESCRIPTION"), description());
    m_code = findChild<QLineEdit*>(QStringLiteral("txteqcode"));
    m_compagnie = findChild<QLineEdit*>(QStringLiteral("txteqcomp"));
    // The name box is a child of the company field's own parent, so it lives in the same page. It
    // is placed in the first tab's grid at row 1, column 2, two columns wide.
    m_nomCompagnie = new QLineEdit(m_compagnie->parentWidget());
    m_nomCompagnie->setObjectName(QStringLiteral("textNomComp"));
    m_nomCompagnie->setMaxLength(25);
    grille->addWidget(m_nomCompagnie, 1, 2, 1, 2);

    ConstruireFiche(m_fiche, m_onglets,
                    {.choix = QStringLiteral("Choix"),
                     .requete = QString::fromUtf8("Requête"),
                     .barre = QStringLiteral("sb1"),
                     .boutonsEnBas = true,
                     .colonnesBoutons = 3});
    AjoutVersPremierChamp(m_fiche, m_code);
    // A factory: requeteActive(false) returns a callback that disables the request frame, and
    // requeteActive(true) one that enables it; each captures its flag by value.
    const auto requeteActive = [this](bool active) {
        return [this, active] { m_fiche.fraRequete->setEnabled(active); };
    };
    // Only the apres members are set, so the request frame is switched after these buttons act.
    m_fiche.etapes[RecordButton::cmdModifier].apres = requeteActive(false);
    m_fiche.etapes[RecordButton::cmdConfirmer].apres = requeteActive(true);
    m_fiche.etapes[RecordButton::cmdAnnuler].apres = requeteActive(true);
    m_fiche.checks->onValidate(m_code, [this] { return codeValide(); });
    m_fiche.checks->onValidate(m_compagnie, [this] { return compagnieValide(); });
    // The odometer unit field accepts only K, M or D, with the message from uniteOdometre.
    DeclarerRegle(m_fiche, findChild<QLineEdit*>(QStringLiteral("txteqodom")),
                  CodeParmi({QStringLiteral("K"), QStringLiteral("M"), QStringLiteral("D")},
                            referencescreentext::uniteOdometre()));
    m_fiche.surDeplacement = [this] { afficherNomCompagnie(); };
    m_fiche.liste = [this] { ouvrirImprEquipt(m_fiche.context, this); };

    LangueLabels();
    OuvrirFiche(m_fiche, 8790, 6975);
    // The name box only displays a looked-up name, so it is turned off and the user cannot type in
    // it.
    m_nomCompagnie->setEnabled(false);
}

void frmequipt::LangueLabels()
{
    LabelsAnglais(m_fiche, partition());
    LabelsAnglais(m_fiche, entretien());
    LabelsAnglais(m_fiche, description());
}

// Example: in Add, typing a code already in equipt.eqcode writes the notice to the status bar and
// keeps it; in Modify, a code not stored is notified and emptied. In Query, an empty code passes
// before any look-up.
bool frmequipt::codeValide()
{
    const QString code = m_code->text();
    // In a query an empty code is no criterion: there is nothing to look for,
    // and the user must be free to leave the field.
    if (code.isEmpty() && m_fiche.modeSaisie == EditMode::Query)
        return true;
    const bool ajout = m_fiche.modeSaisie == EditMode::Add;
    // An empty optional means the store gave no answer; the code then passes rather than trapping
    // the user in the field.
    const std::optional<bool> trouve = ReponseVerification(
        [&] { return codeExiste(m_fiche.context.database, QStringLiteral("equipt"), QStringLiteral("eqcode"), code); });
    if (!trouve)
        return true;
    const bool existe = *trouve;
    if (ajout && existe) {
        MessageBarre(m_fiche,
                     QString::fromUtf8("L'équipement %1 existe déjà. Veuillez entrer un autre code!").arg(code));
        return false;
    }
    if (!ajout && !existe) {
        MessageBarre(m_fiche,
                     QString::fromUtf8("L'équipement %1 n'existe pas. Veuillez entrer un autre code!").arg(code));
        // Only the not-found case empties the field; a stored code typed during an add stays as
        // typed.
        m_code->clear();
        return false;
    }
    return true;
}

bool frmequipt::compagnieValide()
{
    // Cleared first, so a failed or unknown look-up never leaves the previous company's name
    // showing.
    m_nomCompagnie->clear();
    // The outer optional is empty when the store gave no answer, and the field then passes; the
    // inner one is empty when the code is not stored.
    const std::optional<std::optional<QString>> reponse =
        ReponseVerification([&] { return nomCompagnie(m_fiche.context.database, m_compagnie->text()); });
    if (!reponse)
        return true;
    if (const std::optional<QString>& nom = *reponse) {
        AfficherTexte(m_nomCompagnie, *nom);
        return true;
    }
    // For an unknown code, the name box shows a fixed French notice, the code is emptied and the
    // focus held.
    m_nomCompagnie->setText(QStringLiteral("Code inconnu !"));
    m_compagnie->clear();
    return false;
}

// Unlike compagnieValide, this leaves the code field alone and never refuses, since it runs on
// record moves and not when a field is left.
void frmequipt::afficherNomCompagnie()
{
    m_nomCompagnie->clear();
    // The name is only shown: when the store cannot tell, the box stays empty.
    const auto reponse =
        ReponseVerification([&] { return nomCompagnie(m_fiche.context.database, m_compagnie->text()); });
    if (reponse && *reponse)
        AfficherTexte(m_nomCompagnie, **reponse);
}
