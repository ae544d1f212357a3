/*
 * Maps each menu entry's object name to how its window opens: a kind, a starting height and width
 * in twips, and a builder. The builder takes the application context and the main window and
 * returns a new window without showing it. The table is built on the first call to screenCatalog
 * and stays unchanged afterwards. Entries with a size of 0 keep the size their window gives
 * itself.
 */
#include "shell/screencatalog.h"

#include "gps/screens/frmgpsdistance.h"
#include "period/screens/frmfiledreturns.h"
#include "period/screens/frmimprregistre.h"
#include "period/screens/frmjournal.h"
#include "period/screens/frmrapachatscarb.h"
#include "period/screens/frmrapfueltaxes.h"
#include "period/screens/frmrapmilequip.h"
#include "reference/screens/frmequipt.h"
#include "reference/screens/frmltchau.h"
#include "reference/screens/frmltcomp.h"
#include "reference/screens/frmltcous.h"
#include "reference/screens/frmltetat.h"
#include "reference/screens/frmltfour.h"
#include "reference/screens/frmltfuty.h"
#include "reference/screens/frmtaux.h"
#include "shell/frmapropos.h"
#include "tripsheets/screens/frmenv.h"

#include <QWidget>

namespace {

using Kind = ScreenEntry::Kind;

// The dispatch entry opens a bare window with no fields, only its object name and its title.
QWidget* emptyDispatchWindow(AppContext&, QWidget*)
{
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("frmDispatch"));
    window->setWindowTitle(QStringLiteral("Dispatch"));
    return window;
}

QHash<QString, ScreenEntry> buildCatalog()
{
    QHash<QString, ScreenEntry> c;
    // At 1440 twips to the inch, a height of 5970 and a width of 8160 twips make a window of about
    // 4.1 by 5.7 inches.
    c.insert(QStringLiteral("mnuDispatchDispatch"), {Kind::NewChild, 5970, 8160, emptyDispatchWindow});
    c.insert(
        QStringLiteral("mnuDispatchRessourcesChauffeurs"),
        {Kind::NewChild, 5970, 8160, [](AppContext& context, QWidget*) -> QWidget* { return new frmltchau(context); }});
    c.insert(
        QStringLiteral("mnuDispatchRessourcesEquipements"),
        {Kind::NewChild, 5895, 8790, [](AppContext& context, QWidget*) -> QWidget* { return new frmequipt(context); }});
    c.insert(
        QStringLiteral("mnuDispatchRessourcesEtats"),
        {Kind::NewChild, 5970, 8160, [](AppContext& context, QWidget*) -> QWidget* { return new frmltetat(context); }});
    c.insert(QStringLiteral("mnuEnveloppeSaisieEnveloppe"),
             {Kind::NewChild, 0, 0, [](AppContext& context, QWidget*) -> QWidget* { return new frmEnv(context); }});
    // Modal entries, like this one, receive the main window in their builder and hand it to the
    // window they create.
    c.insert(QStringLiteral("mnuEnveloppeSaisieRegistre"),
             {Kind::Modal, 0, 0,
              [](AppContext& context, QWidget* main) -> QWidget* { return new frmImprRegistre(context, main); }});
    c.insert(QStringLiteral("mnuEnveloppeSaisieJournal"),
             {Kind::NewChild, 0, 0, [](AppContext& context, QWidget*) -> QWidget* { return new frmJournal(context); }});
    c.insert(
        QStringLiteral("mnuEnveloppeSaisieGps"),
        {Kind::NewChild, 0, 0, [](AppContext& context, QWidget*) -> QWidget* { return new frmGpsDistance(context); }});
    c.insert(
        QStringLiteral("mnuEnveloppeMaintenanceType"),
        {Kind::NewChild, 5865, 9135, [](AppContext& context, QWidget*) -> QWidget* { return new frmltfuty(context); }});
    c.insert(QStringLiteral("mnuEnveloppeRapportsMillage"),
             // Sized by its fields: the request frame is wider than the first
             // program's window, which would cut its buttons off.
             {Kind::NewChild, 0, 0,
              [](AppContext& context, QWidget* main) -> QWidget* { return new frmRapMilEquip(context, main); }});
    // Shared entries also pass the main window to the window they build; the entry's kind decides
    // how the opener treats the window.
    c.insert(QStringLiteral("mnuEnveloppeRapportsAchat"),
             {Kind::Shared, 0, 0,
              [](AppContext& context, QWidget* main) -> QWidget* { return new frmRapAchatsCarb(context, main); }});
    c.insert(QStringLiteral("mnuEnveloppeRapportsFuel"),
             {Kind::Shared, 0, 0,
              [](AppContext& context, QWidget* main) -> QWidget* { return new frmRapFuelTaxes(context, main); }});
    c.insert(QStringLiteral("mnuEnveloppeRapportsDeclarations"),
             {Kind::Shared, 0, 0,
              [](AppContext& context, QWidget* main) -> QWidget* { return new frmFiledReturns(context, main); }});
    c.insert(
        QStringLiteral("mnuFournisseursFournisseursGestion"),
        {Kind::NewChild, 6285, 9255, [](AppContext& context, QWidget*) -> QWidget* { return new frmltfour(context); }});
    c.insert(
        QStringLiteral("mnuLivreMaintenanceParametre"),
        {Kind::NewChild, 6015, 8535, [](AppContext& context, QWidget*) -> QWidget* { return new frmltcomp(context); }});
    c.insert(
        QStringLiteral("mnuLivreFinPeriodeTaux"),
        {Kind::NewChild, 2250, 2820, [](AppContext& context, QWidget*) -> QWidget* { return new frmTaux(context); }});
    // This modal entry's builder does not use the main window; only the context reaches frmltcous.
    c.insert(QStringLiteral("mnuXUsagerGestion"),
             {Kind::Modal, 0, 0, [](AppContext& context, QWidget*) -> QWidget* { return new frmltcous(context); }});
    // The about box takes only the main window; the context is not used.
    c.insert(QStringLiteral("mnuAideAPropos"),
             {Kind::Shared, 0, 0, [](AppContext&, QWidget* main) -> QWidget* { return new frmApropos(main); }});
    return c;
}

} // namespace

const QHash<QString, ScreenEntry>& screenCatalog()
{
    // A function-local static: initialised once, and thread-safe from C++11 on, on the first call;
    // every later call returns the same table.
    static const QHash<QString, ScreenEntry> catalog = buildCatalog();
    return catalog;
}
