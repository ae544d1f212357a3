/*
 * Builds the code-type record screen over table ltfuty. The fields come from the champs()
 * definitions, sit in one grid row inside a group box, and are handed to the shared EcranFiche
 * record code. The code field has a rule that refuses an empty code, or one already stored for the
 * company typed in the company field. Each time the code text changes, the two rates and the two
 * ledger accounts are hidden for the distance line type and shown for any other code.
 */
#include "reference/screens/frmltfuty.h"

#include "app/appcontext.h"
#include "reference/recherches.h"
#include "reference/screens/texts.h"
#include "screens/champsfiche.h"
#include "screens/fieldchecks.h"
#include "store/linetype.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using reference::typeCodeExiste;

namespace {

// Kept in a function-local static, so one vector serves both field creation and the English
// labels. The position of each entry is the grid column it takes and the index the constructor
// uses: 0 company, 2 code, 3 description, 4 and 5 rates, 6 the P field, 7 and 8 ledger accounts.
const std::vector<DefChamp>& champs()
{
    static const std::vector<DefChamp> defs = {
        {"tycomp", 0, "A .", "A .", "Code activite = code section (par défaut PB)",
         "Activity code = section code (default PB)"},
        {"tygrou", 0, "Gr .", "Gr .", "# du groupe, ou un titre de groupe", "Group number, or a group title"},
        {"tycode", 0, "C .", "C .", "Entrez le code, ou le numero du groupe dans le cas d'un titre de groupe",
         "Enter the code, or the group number if it is a group title"},
        {"tydesc", 0, "Description", "Description", "Entrez la description", "Enter the description"},
        {"tytaux", 0, "Taux 1", "Rate 1", "Entrez le taux # 1 (voir le contrôleur)", "Enter first rate (see dispatch)"},
        {"tytxco", 0, "Taux 2", "Rate 2", "Entrez le taux # 2 (voir le controleur)",
         "Enter second rate (see dispatch)"},
        {"typade", 0, "P", "P", nullptr, nullptr, true, true, true},
        {"tynogl", 0, "GL #1", "GL #1", "# de cpte du GL de ventilation (en général débiteur, voir contrôleur)",
         "Ledge account number (generaly debtor, see dispatch)"},
        {"tynocr", 0, "GL #2", "GL #2", "# de cpte du GL de ventilation (en general crediteur, voir controleur)",
         "Ledge account number (generaly creditor, see dispatch)"},
    };
    return defs;
}

} // namespace

frmltfuty::frmltfuty(AppContext& context, QWidget* parent)
    : QWidget(parent), m_fiche(context, this, QStringLiteral("ltfuty"))
{
    setObjectName(QStringLiteral("frmltfuty"));
    setWindowTitle(selonLangue(m_fiche.context.state, referencescreentext::gestionTypesCodes));

    auto* contenu = new QWidget(this);
    auto* fraMain = new QGroupBox(contenu);
    fraMain->setObjectName(QStringLiteral("fraMain"));
    const ChampsCrees crees = CreerChamps(m_fiche, fraMain, champs());
    auto* grille = new QGridLayout(fraMain);
    grille->setHorizontalSpacing(2);
    // Labels go on row 0 and fields on row 1, one column per definition. Every field except the
    // description (3) is capped: the P field (6) at the width of two M characters, the rest at
    // six.
    for (int i = 0; i < crees.champs.size(); ++i) {
        grille->addWidget(crees.labels[i], 0, i);
        grille->addWidget(crees.champs[i], 1, i);
        // Codes and rates are short; the description takes the room left.
        if (i != 3)
            crees.champs[i]->setMaximumWidth(crees.champs[i]->fontMetrics().horizontalAdvance(
                i == 6 ? QStringLiteral("MM") : QStringLiteral("MMMMMM")));
    }
    // Column 3 holds the description, so only it grows with the window.
    grille->setColumnStretch(3, 1);
    auto* colonne = new QVBoxLayout(contenu);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(fraMain);
    colonne->addStretch(1);
    m_code = crees.champs[2];
    QLineEdit* compagnie = crees.champs[0];
    // The lambda reads the company field when the rule runs, so the code is judged against the
    // company shown at that moment and not at construction.
    DeclarerRegle(
        m_fiche, m_code, [this, compagnie](const QString& code) { return codeRefuse(compagnie->text(), code); }, false);
    // Indices 4, 5, 7 and 8 are the two rates and the two ledger accounts, which
    // montrerTauxComptes hides or shows together.
    m_tauxComptes = {crees.champs[4], crees.champs[5], crees.champs[7], crees.champs[8]};
    m_fiche.cadres = {fraMain};

    ConstruireFiche(m_fiche, contenu,
                    {QStringLiteral("Bouton"), QStringLiteral("Requete"), QStringLiteral("sb1"), true});
    m_fiche.listeOfferte = false;
    AjoutVersPremierChamp(m_fiche, crees.champs.first());

    // Typed or set by the record set, every change of the code counts.
    connect(m_code, &QLineEdit::textChanged, this, &frmltfuty::montrerTauxComptes);
    // Called once here so visibility is right before any textChanged signal arrives.
    montrerTauxComptes();

    LangueLabels();
    OuvrirFiche(m_fiche, 6870, 9645);
}

void frmltfuty::LangueLabels() { LabelsAnglais(m_fiche, champs()); }

// A blank code is refused before the database is queried. Otherwise the store is asked, with the
// current record's key, whether the code exists for that company. A check that gives no answer
// counts as not existing. Example: for code FU already stored under company PB, the result is the
// codeTypeExiste refusal naming FU and PB.
std::optional<store::Refusal> frmltfuty::codeRefuse(const QString& compagnie, const QString& code)
{
    if (code.trimmed().isEmpty())
        return referencescreentext::codeTypeRequis();
    // Two rows of one code would leave the default price to chance. When the
    // store cannot tell, the write goes on and reports the database.
    const bool existe = ReponseVerification([&] {
                            return typeCodeExiste(m_fiche.context.database, compagnie, code, m_fiche.rs.currentKey());
                        }).value_or(false);
    if (!existe)
        return std::nullopt;
    return referencescreentext::codeTypeExiste(code, compagnie);
}

void frmltfuty::montrerTauxComptes()
{
    // Only the Distance line type hides the four fields; every other code, an empty one included,
    // shows them.
    const bool distance = store::lineTypeFromCode(m_code->text()) == store::LineType::Distance;
    for (QLineEdit* field : std::as_const(m_tauxComptes))
        field->setVisible(!distance);
}
