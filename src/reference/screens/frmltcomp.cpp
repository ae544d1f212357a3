/*
 * Builds the company record screen over table ltcomp, with one tab for identity and address and
 * one for contacts and tax numbers, both created from static field lists. The constructor builds
 * the tabs first and only then looks up the code and province editors by name. Checks added after
 * ConstruireFiche refuse, during an add, a code already stored, and refuse any province that is
 * not a stored state. English labels come from the same lists and are applied before the screen
 * opens.
 */
#include "reference/screens/frmltcomp.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "reference/recherches.h"
#include "reference/screens/texts.h"
#include "screens/champsfiche.h"
#include "screens/fieldchecks.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using reference::codeExiste;

namespace {

// English hint shared by both telephone fields, whose French hints differ slightly.
const char* const kTelephoneEn = "Enter area code, phone number and the extension";

// Fields of the Description tab, in screen order. The function-local static is built on the first
// call and then shared by the tab builder and LangueLabels.
const std::vector<DefChamp>& description()
{
    static const std::vector<DefChamp> defs = {
        {"cocomp", 2, "Code alpha", "Alpha code", "Entrez le code de la compagnie", "Enter company code"},
        {"conom1", 25, "Raison soc. 1", "Company name (line 1)", "Entrez la raison sociale de la compagnie",
         "Enter company's name"},
        {"conom2", 25, " soc. 2", "Company name (line 2)", "Entrez la raison sociale de la compagnie",
         "Enter company's name"},
        {"coadr1", 25, "Adresse rue 1", "Adress (line 1)", "Entrez la première ligne d'adresse",
         "Enter adress first line"},
        {"coadr2", 25, "rue 2", "Adress (line 2)", "Entrez la seconde ligne d'addresse", "Enter address second line"},
        {"covill", 20, " Ville", "City", "Entrez la ville", "Enter the city"},
        {"coprov", 2, "Province/État", "State/Province", "Entrez le code de l'état ou de la province",
         "Enter state or province code"},
        {"copost", 6, "Code postal", "Postal code", "Entrez le code postal", "Enter postal code"},
        {"cozipc", 5, "Zip", "Zip", "Entrez le ZIP code s'il y a lieu", "Enter ZIP code"},
    };
    return defs;
}

// Fields of the Contact tab; the currency field codevi is given no hints.
const std::vector<DefChamp>& contact()
{
    static const std::vector<DefChamp> defs = {
        {"cocon1", 15, "Contact 1", "Contact 1", "Entrez le nom de la personne contact",
         "Enter the name of the contact"},
        {"cocon2", 15, "Contact 2", "Contact 2", "Entrez le nom de la personne contact",
         "Enter the name of the contact"},
        {"cotel1", 17, "Téléphone", "Phone", "Entrez le code régional, le numéro de téléphone, et l'extension",
         kTelephoneEn},
        {"cotel2", 17, "Téléphone", "Phone", "Entrez le code régional, le numéro de télephone, et l'extension",
         kTelephoneEn},
        {"cofax0", 12, "Fax", "Fax", "Entrez le numéro du fax", "Enter fax number"},
        {"cotelx", 15, "Numéro de Telex", "Telex number", "Entrez le numero de taxe provinciale (TVQ)",
         "Enter the TVQ number"},
        {"codevi", 1, "Devise", "Unit", nullptr, nullptr, true, false},
        {"contps", 15, "Numéro de TPS", "TPS number",
         "Entrez le numéro de TPS, il apparaîtra sur les factures et les rapports",
         "Enter TPS number, this will appear on the invoices and reports"},
    };
    return defs;
}

// Adds one tab holding a group box titled COMPAGNIE, creates a field inside it for each
// definition, lays the fields out in one column and appends the box to fiche.cadres.
QGroupBox* cadre(EcranFiche& fiche, QTabWidget* onglets, const char* name, const char* tab,
                 const std::vector<DefChamp>& defs)
{
    auto* frame = new QGroupBox(QStringLiteral("COMPAGNIE"), onglets);
    frame->setObjectName(QString::fromLatin1(name));
    onglets->addTab(frame, QString::fromLatin1(tab));
    const ChampsCrees crees = CreerChamps(fiche, frame, defs);
    DisposerEnColonne(frame, crees);
    fiche.cadres << frame;
    return frame;
}

} // namespace

frmltcomp::frmltcomp(AppContext& context, QWidget* parent)
    : QWidget(parent), m_fiche(context, this, QStringLiteral("ltcomp"))
{
    setObjectName(QStringLiteral("frmltcomp"));
    setWindowTitle(selonLangue(m_fiche.context.state, referencescreentext::titreCompagnie));

    auto* onglets = new QTabWidget(this);
    onglets->setObjectName(QStringLiteral("SSTab1"));
    cadre(m_fiche, onglets, "fraMain", "Description", description());
    cadre(m_fiche, onglets, "fraContact", "Contact", contact());
    // These lookups by object name work only because the two cadre calls above have already
    // created the editors.
    m_code = findChild<QLineEdit*>(QStringLiteral("txtcocomp"));
    m_province = findChild<QLineEdit*>(QStringLiteral("txtcoprov"));

    ConstruireFiche(m_fiche, onglets, {QStringLiteral("Choix"), QStringLiteral("Requete"), QStringLiteral("sb1")});
    m_fiche.listeOfferte = false;
    // During an add, the code is checked against stored companies on validation; a separate rule
    // makes it required.
    m_fiche.checks->onValidate(m_code, [this] { return codeLibre(); });
    DeclarerRegle(m_fiche, m_code, CodeRequis(referencescreentext::codeCompagnieRequis()));
    // The province is checked when focus leaves it.
    m_fiche.checks->onLostFocus(m_province, [this] { return provinceValide(); });
    AjoutVersPremierChamp(m_fiche, m_code);

    LangueLabels();
    OuvrirFiche(m_fiche, 7140, 8535);
}

void frmltcomp::LangueLabels()
{
    LabelsAnglais(m_fiche, description());
    LabelsAnglais(m_fiche, contact());
}

// Outside an add, any code passes. The lookup runs through ReponseVerification, and
// value_or(false) treats a lookup with no answer as a free code, so only a code confirmed as
// stored is refused. A refusal gives a status-bar message and a beep.
bool frmltcomp::codeLibre()
{
    if (m_fiche.modeSaisie != EditMode::Add)
        return true;
    if (!ReponseVerification([&] {
             return codeExiste(m_fiche.context.database, QStringLiteral("ltcomp"), QStringLiteral("cocomp"),
                               m_code->text());
         }).value_or(false))
        return true;
    MessageBarre(m_fiche, QString::fromUtf8("Ce code compagnie existe déjà"));
    m_fiche.context.desktop.beep();
    return false;
}

// An empty province is refused without a lookup. Through value_or(true), a lookup with no answer
// counts as valid, so only a code confirmed absent from ltetat is refused. A refusal shows a
// message box and empties the field.
bool frmltcomp::provinceValide()
{
    const QString code = m_province->text();
    if (!code.isEmpty() && ReponseVerification([&] {
                               return codeExiste(m_fiche.context.database, QStringLiteral("ltetat"),
                                                 QStringLiteral("etcode"), code);
                           }).value_or(true))
        return true;
    m_fiche.context.desktop.message(this, QStringLiteral("Code province invalide!"));
    m_province->clear();
    return false;
}
