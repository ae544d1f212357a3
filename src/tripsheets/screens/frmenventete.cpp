// The trip-sheet header: its hints and the checks made when a field is left.
#include "app/appcontext.h"
#include "app/desktop.h"
#include "reference/recherches.h"
#include "screens/fieldchecks.h"
#include "screens/saisie.h"
#include "tripsheets/calculs.h"
#include "tripsheets/consultations.h"
#include "tripsheets/screens/frmenv.h"
#include "tripsheets/texts.h"
#include "tripsheets/screens/texts.h"

#include <QLineEdit>

void frmEnv::declarerEntete()
{
    MajusculesEnSaisie(m_entete[Comp]);
    // Every header field has its text selected on entry. Company and equipment also show a hint on
    // entry, while the number, date and period show theirs at each change of text.
    for (QLineEdit* field : m_entete)
        m_fiche.checks->onEnter(field, [field] { selectionner(field); });
    m_fiche.checks->onEnter(m_entete[Comp], [this] { indice(tripsheetscreentext::indiceCompagnie); });
    m_fiche.checks->onEnter(m_entete[Coeq], [this] { indice(tripsheetscreentext::indiceEquipement); });
    const std::pair<ChampEntete, store::Bilingual> indicesEnSaisie[] = {
        {Nume, tripsheetscreentext::indiceNumero},
        {Date, tripsheetscreentext::indiceDate},
        {Peri, tripsheetscreentext::indicePeriode},
    };
    // Copied by name: clang 14 cannot capture a structured binding.
    for (const auto& [champ, texte] : indicesEnSaisie)
        connect(m_entete[champ], &QLineEdit::textChanged, this, [this, texte = texte] { indice(texte); });

    // Five fields are checked when left; the number field has no check.
    m_fiche.checks->onValidate(m_entete[Comp], [this] { return quitterCompagnie(); });
    m_fiche.checks->onValidate(m_entete[Coeq], [this] { return quitterEquipement(); });
    m_fiche.checks->onValidate(m_entete[Chau], [this] { return quitterChauffeur(); });
    m_fiche.checks->onValidate(m_entete[Date], [this] { return quitterDate(); });
    m_fiche.checks->onValidate(m_entete[Peri], [this] { return quitterPeriode(); });
}

bool frmEnv::quitterCompagnie()
{
    // In a search any company code is accepted as a criterion.
    if (m_mode == EditMode::Query)
        return true;
    const QString code = m_entete[Comp]->text();
    std::optional<QString> nom;
    try {
        nom = reference::nomCompagnie(*m_connexion, code);
    } catch (const store::Error& error) {
        ErreurOperation(m_fiche, prefixe::Chargement, error);
        return false;
    }
    // An unknown code keeps the focus in the field with a message, and the name shown stays as it
    // was.
    if (!nom) {
        message(QStringLiteral("Code compagnie <%1> n'existe pas").arg(code), tripsheetscreentext::titreSaisie.french);
        return false;
    }
    m_Textconome->setText(*nom);
    return true;
}

bool frmEnv::quitterEquipement()
{
    if (m_mode == EditMode::Query)
        return true;
    const QString code = m_entete[Coeq]->text();
    // Distance lines carry their unit's odometer unit and readings: they are
    // not moved to another unit behind the clerk's back.
    for (const tripsheets::LigneEnveloppe& l : lignes().toutes())
        if (l.estDistance() && !l.encoeq.isEmpty() && l.encoeq != code) {
            refuser(tripsheets::uniteDesDistances(l.encoeq));
            return false;
        }
    try {
        if (tripsheets::equipement(*m_connexion, code))
            return true;
    } catch (const store::Error& error) {
        ErreurOperation(m_fiche, prefixe::Chargement, error);
        return false;
    }
    // An unknown unit only beeps, with no message.
    m_context.desktop.beep();
    return false;
}

bool frmEnv::quitterChauffeur()
{
    if (m_mode == EditMode::Query)
        return true;
    const QString texte = m_entete[Chau]->text();
    std::optional<QString> nom;
    try {
        // An empty driver is refused like an unknown one, without a lookup.
        nom = texte.isEmpty() ? std::nullopt : tripsheets::nomChauffeur(*m_connexion, texte);
    } catch (const store::Error& error) {
        ErreurOperation(m_fiche, prefixe::Chargement, error);
        return false;
    }
    if (!nom) {
        m_context.desktop.beep();
        return false;
    }
    m_Textchnomc->setText(*nom);
    return true;
}

bool frmEnv::quitterDate()
{
    const QString texte = m_entete[Date]->text();
    // An empty date is accepted only as a search criterion; a typed date must be readable in every
    // mode.
    if (m_mode == EditMode::Query && texte.isEmpty())
        return true;
    if (tripsheets::lireDate(texte))
        return true;
    message(QStringLiteral("Le format de la date entrée n'est pas correct"), tripsheetscreentext::titreSaisie.french);
    return false;
}

bool frmEnv::quitterPeriode()
{
    // Criteria are checked when the search is launched.
    if (m_mode == EditMode::Query || tripsheets::periodeValide(m_entete[Peri]->text()))
        return true;
    refuser(tripsheets::periodeInvalide());
    return false;
}

tripsheets::EnteteSaisie frmEnv::saisie() const
{
    // Returns the raw texts, unchecked, in the order EnteteSaisie takes them. They serve both as
    // search criteria and as the header to save.
    return {m_entete[Comp]->text(), m_entete[Coeq]->text(), m_entete[Chau]->text(),
            m_entete[Nume]->text(), m_entete[Date]->text(), m_entete[Peri]->text()};
}
