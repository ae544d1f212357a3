/*
 * A request window for the IFTA fuel-taxes report. The request widget calls confirmer, which
 * checks the periods, computes the return into the work session, and opens the totals report. When
 * that report window ends, it starts the detail report. A refusal or error keeps the window open;
 * only success closes it.
 */
#include "period/frmrapfueltaxes.h"

#include "app/centrerforme.h"
#include "app/desktop.h"
#include "app/reportwindow.h"
#include "period/iftareports.h"
#include "period/periodinput.h"
#include "screens/ecranfiche.h"

#include <QLineEdit>

frmRapFuelTaxes::frmRapFuelTaxes(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context), m_parent(parent),
      m_requete(context, this,
                {QStringLiteral("frmRapFuelTaxes"), QStringLiteral("Rapport Fuel Taxes  (I.F.T.A.)"),
                 QStringLiteral("Fuel taxes report (IFTA)"), QStringLiteral("Company code"),
                 QStringLiteral("Report date"), QStringLiteral("Rapport entre les périodes:"),
                 QStringLiteral("Report between the periods:"), QStringLiteral("---"),
                 QStringLiteral("Start printing with the truck code"), QStringLiteral("to the truck code")},
                [this] { confirmer(); })
{}

void frmRapFuelTaxes::confirmer()
{
    if (!m_requete.periodesValides())
        return;
    const period::IftaRequest request = m_requete.selection();
    try {
        store::Connection connection(m_context.database);
        // Both reports are run with the work session as their parameter, so this computation must
        // come first.
        period::computeIfta(connection, m_context.workSession, request);
        montrerRapportIfta(m_context, request, m_parent);
    } catch (const period::Refusal& refusal) {
        m_requete.refuser(refusal, QStringLiteral("Rapport I.F.T.A."), QStringLiteral(" IFTA report"));
        return;
    } catch (const store::Error& e) {
        ErreurOperation(m_context, this, prefixe::Confirmer, e);
        return;
    }
    FermerForme(this);
}

ReportWindow* montrerRapportIfta(AppContext& context, const period::IftaRequest& request, QWidget* parent)
{
    const QString title = period::titreFuelTaxes(request);
    ReportWindow* totals = runReport(context, period::fuelTaxesEntReport(), {context.workSession}, title, parent);
    // The detail report starts only when the totals window emits terminated. An error there cannot
    // reach confirmer's handlers, so it is shown as a message to the user instead.
    QObject::connect(totals, &ReportWindow::terminated, totals, [&context, title, parent] {
        try {
            runReport(context, period::fuelTaxesReport(), {context.workSession}, title, parent);
        } catch (const store::Error& e) {
            context.desktop.message(parent, e.text(), QMessageBox::Ok, QMessageBox::Critical);
        }
    });
    return totals;
}
