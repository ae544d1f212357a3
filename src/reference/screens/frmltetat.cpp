#include "reference/screens/frmltetat.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "reference/screens/frmimpretat.h"
#include "reference/recherches.h"
#include "screens/champsfiche.h"
#include "screens/fieldchecks.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using reference::codeExiste;

namespace {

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
    setWindowTitle(QString::fromUtf8("Gestion des états/provinces"));

    m_onglets = new QTabWidget(this);
    m_onglets->setObjectName(QStringLiteral("SSTab1"));
    auto* fraMain = new QGroupBox(m_onglets);
    fraMain->setObjectName(QStringLiteral("fraMain"));
    m_onglets->addTab(fraMain, QString::fromUtf8("ÉTAT"));
    const ChampsCrees crees = CreerChamps(m_fiche, fraMain, champs());
    DisposerEnColonne(fraMain, crees);
    m_code = crees.champs.first();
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
                  CodeRequis({QString::fromUtf8("Veuillez entrer le code de l'état ou de la province."),
                              QStringLiteral("Please enter the state or province code.")}));
    DeclarerRegle(m_fiche, findChild<QLineEdit*>(QStringLiteral("txtetpays")),
                  CodeParmi({QStringLiteral("C"), QStringLiteral("U")},
                            {QString::fromUtf8("Le code pays doit être C (Canada) ou U (USA)."),
                             QStringLiteral("The country code must be C (Canada) or U (USA).")}));
    // Per litre or per gallon, no jurisdiction's fuel tax comes near this: a
    // rate past it is a misplaced decimal mark.
    constexpr double kTauxMaximum = 5.0;
    for (const char* taux : {"txtettxfc", "txtettxfa"})
        DeclarerRegle(m_fiche, findChild<QLineEdit*>(QString::fromLatin1(taux)), TauxPlausible(kTauxMaximum));
    const auto deverrouiller = [this] { m_code->setReadOnly(false); };
    m_fiche.etapes[RecordButton::cmdConfirmer].apres = deverrouiller;
    m_fiche.etapes[RecordButton::cmdAnnuler].apres = deverrouiller;
    m_fiche.liste = [this] { ouvrirImprEtat(m_fiche.context, this); };

    LangueLabels();
    OuvrirFiche(m_fiche, 7080, 8595);
}

void frmltetat::LangueLabels()
{
    if (!enAnglais(m_fiche.context.state))
        return;
    setWindowTitle(QStringLiteral("States/Provinces management"));
    m_onglets->setTabText(0, QStringLiteral("STATE"));
    LabelsAnglais(m_fiche, champs());
}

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
    if (const std::optional<QString> message = selonLangueConnue(
            m_fiche.context.state, QString::fromUtf8("L'état %1 existe déjà. Veuillez entrer un autre code!").arg(code),
            QStringLiteral("The state or province code %1 already exists. Please enter another code!").arg(code)))
        m_fiche.context.desktop.message(this, *message);
    m_code->clear();
    return false;
}
