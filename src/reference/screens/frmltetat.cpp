/*
 * Builds the states and provinces record screen over ltetat: a single tab of fields for code,
 * name, country and the two IFTA rates. Rules added after ConstruireFiche make the code required,
 * limit the country to C or U and bound both rates. During an add, a code accepted by codeLibre is
 * made read-only. The Confirmer and Annuler steps make it editable again, so the lock lasts only
 * until the add ends. The list action opens the state print screen.
 */
#include "reference/screens/frmltetat.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "reference/screens/frmimpretat.h"
#include "reference/rateimport.h"
#include "reference/recherches.h"
#include "reference/screens/texts.h"
#include "screens/champsfiche.h"
#include "screens/fieldchecks.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using reference::codeExiste;

namespace {

// Field definitions are built once, on the first call. Their order matters because the constructor
// takes the first created field as the code editor.
const std::vector<DefChamp>& champs()
{
    static const std::vector<DefChamp> defs = {
        {"etcode", 2, "Code état", "State code", "Entrez le code de la province ou de l'état",
         "Enter state or province code"},
        {"etnome", 20, "Nom", "Name", "Entrez le nom de la province ou de l'état", "Enter state or province name"},
        {"etpays", 0, "Code pays C/U", "Country C/U", "Entrez le code du pays (C)anada/(U)SA",
         "Enter counry code (C)anada/(U)SA"},
        {"ettxfc", 7, "Taux taxe IFTA", "IFTA tax rate", "Entrez le taux de taxe sur le carburant selon l'entente IFTA",
         "Enter the tax rate as specified in the IFTA agreement", false},
        {"ettxfa", 7, "Taux surtaxe IFTA", "IFTA surtax rate", "Entrez le taux de surtaxe sur le carburant des états",
         "Enter surtax rate on the fuel in this state", false},
    };
    return defs;
}

} // namespace

frmltetat::frmltetat(AppContext& context, QWidget* parent)
    : QWidget(parent), m_fiche(context, this, QStringLiteral("ltetat"))
{
    setObjectName(QStringLiteral("frmltetat"));
    setWindowTitle(selonLangue(m_fiche.context.state, referencescreentext::gestionEtats));

    m_onglets = new QTabWidget(this);
    m_onglets->setObjectName(QStringLiteral("SSTab1"));
    auto* fraMain = new QGroupBox(m_onglets);
    fraMain->setObjectName(QStringLiteral("fraMain"));
    m_onglets->addTab(fraMain, selonLangue(m_fiche.context.state, referencescreentext::ongletEtat));
    const ChampsCrees crees = CreerChamps(m_fiche, fraMain, champs());
    DisposerEnColonne(fraMain, crees);
    // The first field created comes from the first definition, etcode.
    m_code = crees.champs.first();
    // Assigned, not appended, so this screen has exactly this one frame.
    m_fiche.cadres = {fraMain};

    ConstruireFiche(m_fiche, m_onglets,
                    {QStringLiteral(" Choix"), QStringLiteral("Requete"), QStringLiteral("sbrStatusBar")});
    Bouton(m_fiche, RecordButton::cmdAjouter)->setToolTip(QString::fromUtf8("Ajouter un état ou province"));
    Bouton(m_fiche, RecordButton::cmdRequete)->setToolTip(QString::fromUtf8("Rechercher un état ou une province"));
    Bouton(m_fiche, RecordButton::cmdModifier)->setToolTip(QString::fromUtf8("Modifier un état ou une province"));
    Bouton(m_fiche, RecordButton::cmdEffacer)->setToolTip(QString::fromUtf8("Effacer un état ou une province"));
    Bouton(m_fiche, RecordButton::cmdQuitter)->setToolTip(QString::fromUtf8("Fin de saisie de code d`état"));

    m_fiche.checks->onValidate(m_code, [this] { return codeLibre(); });
    DeclarerRegle(m_fiche, m_code,
                  CodeRequis(referencescreentext::codeEtatRequis()));
    DeclarerRegle(m_fiche, findChild<QLineEdit*>(QStringLiteral("txtetpays")),
                  CodeParmi({QStringLiteral("C"), QStringLiteral("U")}, referencescreentext::codePays()));
    // Both rates get the same plausibility bound, taken from the rate import's highest rate.
    for (const char* taux : {"txtettxfc", "txtettxfa"})
        DeclarerRegle(m_fiche, findChild<QLineEdit*>(QString::fromLatin1(taux)),
                      TauxPlausible(reference::rateimport::kHighestRate));
    const auto deverrouiller = [this] { m_code->setReadOnly(false); };
    m_fiche.etapes[RecordButton::cmdConfirmer].apres = deverrouiller;
    m_fiche.etapes[RecordButton::cmdAnnuler].apres = deverrouiller;
    m_fiche.liste = [this] { ouvrirImprEtat(m_fiche.context, this); };

    LangueLabels();
    OuvrirFiche(m_fiche, 7080, 8595);
}

void frmltetat::LangueLabels()
{
    LabelsAnglais(m_fiche, champs());
}

// Outside an add, any code passes. Through value_or(false), a lookup with no answer counts as
// free, and a free code is locked read-only. A stored code is cleared and refused; a message
// appears only when selonLangueConnue yields a text for the current language.
bool frmltetat::codeLibre()
{
    if (m_fiche.modeSaisie != EditMode::Add)
        return true;
    const QString code = m_code->text();
    const bool existe =
        ReponseVerification([&] {
            return codeExiste(m_fiche.context.database, QStringLiteral("ltetat"), QStringLiteral("etcode"), code);
        }).value_or(false);
    if (!existe) {
        m_code->setReadOnly(true);
        return true;
    }
    if (const std::optional<QString> message =
            selonLangueConnue(m_fiche.context.state, referencescreentext::etatExisteDeja(code)))
        m_fiche.context.desktop.message(this, *message);
    m_code->clear();
    return false;
}
