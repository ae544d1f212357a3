/*
 * Computes an IFTA return for the periods chosen on a RequetePeriodes form and shows it as two
 * report windows in turn, linked through ReportWindow::terminated. With Produire, the return is
 * also filed after the checks and the clerk's yes, and the note under the second report then
 * describes the filed return instead of the rate source. When a return was filed earlier for the
 * request, a third window comparing it with the new lines follows the second. montrerDeclaration
 * uses the same two-window chain to reprint a filed return from its stored totals and lines.
 * Tableau opens the dashboard for the company and the period numbers.
 */
#include "period/screens/frmrapfueltaxes.h"

#include "app/centrerforme.h"
#include "app/desktop.h"
#include "app/reportwindow.h"
#include "period/filedreport.h"
#include "period/iftareports.h"
#include "period/periodinput.h"
#include "period/returncomparison.h"
#include "period/texts.h"
#include "period/screens/frmdashboard.h"
#include "period/screens/texts.h"
#include "screens/ecranfiche.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Shows the second window of a pair when the first is closed, then runs `then`.
void chainer(AppContext& context, ReportWindow* first, QWidget* parent, std::function<ReportWindow*()> second,
             std::function<void()> then)
{
    // The connection's context object is first, so the link goes away with that window. second is
    // built only when first is closed; a store error at that point is shown under parent instead
    // of leaving the slot. context is captured by reference and must outlive the window.
    QObject::connect(first, &ReportWindow::terminated, first, [&context, parent, second, then] {
        try {
            ReportWindow* next = second();
            // The follow-up waits for the second window to close, not the first.
            if (then)
                QObject::connect(next, &ReportWindow::terminated, next, then);
        } catch (const store::Error& e) {
            context.desktop.message(parent, e.text(), QMessageBox::Ok, QMessageBox::Critical);
        }
    });
}

} // namespace

frmRapFuelTaxes::frmRapFuelTaxes(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context), m_parent(parent),
      m_requete(context, this,
                {QStringLiteral("frmRapFuelTaxes"),
                 {QStringLiteral("Rapport Fuel Taxes  (I.F.T.A.)"), QStringLiteral("Fuel taxes report (IFTA)")},
                 QStringLiteral("Company code"),
                 QStringLiteral("Report date"),
                 {QStringLiteral("Rapport entre les périodes:"), QStringLiteral("Report between the periods:")},
                 QStringLiteral("---"),
                 QStringLiteral("Start printing with the truck code"),
                 QStringLiteral("to the truck code")},
                [this] { confirmer(false); })
{
    // Made first, so that it sits beside Confirmer.
    m_requete.forme().bouton(QStringLiteral("cmdTableau"), m_requete.forme().texte(periodscreentext::kDashboardButton),
                             [this] { tableau(); });
    // Produire takes the same path as Confirmer, with filing turned on.
    m_requete.forme().bouton(QStringLiteral("cmdProduire"), m_requete.forme().texte(periodscreentext::kFileReturn),
                             [this] { confirmer(true); });
}

void frmRapFuelTaxes::confirmer(bool produire)
{
    // Nothing runs until both bounds and their order pass; periodesValides has already told the
    // clerk what is wrong.
    if (!m_requete.periodesValides())
        return;
    const period::IftaRequest request = m_requete.selection();
    const bool english = enAnglais(m_context.state);
    try {
        store::Connection connection(m_context.database);
        // Computed before any filing question, so a refusal here stops before the clerk is asked
        // anything.
        const period::IftaResult result = period::computeIfta(connection, m_context.workSession, request);
        // Read before this one is filed: the comparison is with the return filed earlier.
        const std::optional<period::FiledReturn> earlier = period::latestFiledFor(connection, request);
        // By default the note names the quarter whose rates were used.
        QString note = period::rateSourceText(result.rateQuarter, english);
        if (produire) {
            // A No leaves the form open and files nothing.
            if (!confirmerProduction(connection, request, earlier))
                return;
            const int id =
                period::fileReturn(connection, m_context.workSession, request, result, m_context.state.userName,
                                   QDateTime(m_context.desktop.today(), QTime::currentTime()),
                                   {earlier.has_value(), true});
            // The note changes only if the return just filed reads back; otherwise the rate-source
            // note stays.
            if (const std::optional<period::FiledReturn> filed = period::readFiledReturn(connection, id))
                note = period::filedNote(*filed, english);
        }
        std::function<void()> then;
        if (earlier)
            then = [context = &m_context, filed = *earlier, lines = result.lines, parent = m_parent] {
                try {
                    montrerComparaison(*context, filed, lines, parent);
                } catch (const store::Error& e) {
                    context->desktop.message(parent, e.text(), QMessageBox::Ok, QMessageBox::Critical);
                }
            };
        // The reports open under m_parent and not under this form, so they outlive FermerForme at
        // the end.
        montrerRapportIfta(m_context, request, m_parent, note, then);
    } catch (const store::Refusal& refusal) {
        // A refusal leaves the form open for the clerk to correct.
        m_requete.refuser(refusal, periodscreentext::kIftaReportTitle);
        return;
    } catch (const store::Error& e) {
        ErreurOperation(m_context, this, prefixe::Confirmer, e);
        return;
    }
    // Reached only when the reports were started.
    FermerForme(this);
}

bool frmRapFuelTaxes::confirmerProduction(store::Connection& connection, const period::IftaRequest& request,
                                          const std::optional<period::FiledReturn>& earlier)
{
    // Throws before the question is built; the refusal reaches confirmer's handler and nothing is
    // filed.
    period::requireWholeReturn(connection, request);
    const std::vector<period::Finding> findings = period::findingsStoppingFiling(connection, request);
    store::Bilingual question =
        period::text::fileQuestion(request.company.trimmed(), request.firstPeriod.trimmed(), request.lastPeriod.trimmed());
    // Each extra paragraph goes into both languages after a blank line, so the choice of language
    // made later still gets the whole question.
    const auto add = [&question](const store::Bilingual& more) {
        question.french += QStringLiteral("\n\n") + more.french;
        question.english += QStringLiteral("\n\n") + more.english;
    };
    if (earlier)
        add(period::text::amendedFiling(earlier->id, earlier->filedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    if (!findings.empty())
        add(period::text::findingsBeforeFiling(period::findingsReport(findings)));
    // Filing cannot be taken back: over findings, Enter answers no.
    return m_context.desktop.messageBox(this, selonLangue(m_context.state, question),
                                        QMessageBox::Yes | QMessageBox::No,
                                        findings.empty() ? QMessageBox::Question : QMessageBox::Warning,
                                        selonLangue(m_context.state, periodscreentext::kIftaReportTitle),
                                        findings.empty() ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

void frmRapFuelTaxes::tableau()
{
    if (!m_requete.periodesValides())
        return;
    const period::IftaRequest request = m_requete.selection();
    try {
        // The dashboard takes period numbers parsed from the two bounds. Refusals are titled for
        // the dashboard, and the form stays open either way.
        montrerTableau(m_context, request.company, period::periodNumber(request.firstPeriod),
                       period::periodNumber(request.lastPeriod), m_parent);
    } catch (const store::Refusal& refusal) {
        m_requete.refuser(refusal, periodscreentext::kDashboardTitle);
    } catch (const store::Error& e) {
        ErreurOperation(m_context, this, prefixe::Confirmer, e);
    }
}

ReportWindow* montrerRapportIfta(AppContext& context, const period::IftaRequest& request, QWidget* parent,
                                 const QString& note, std::function<void()> then)
{
    const QString title = period::titreFuelTaxes(request);
    // Both reports take the work session as their only value and share the title built from the
    // request.
    ReportWindow* totals = runReport(context, period::fuelTaxesEntReport(), {context.workSession}, title, parent);
    chainer(
        context, totals, parent,
        [&context, title, parent, note] {
            return runReport(context, period::fuelTaxesReport(), {context.workSession}, title, parent, note);
        },
        std::move(then));
    return totals;
}

ReportWindow* montrerDeclaration(AppContext& context, const period::FiledReturn& filed, QWidget* parent)
{
    // Both windows share this print context, built from the filed return, and their values come
    // from what was filed rather than from a new computation.
    const store::report::PrintContext print =
        period::filedPrintContext(filed, printContext(context, {}), enAnglais(context.state));
    ReportWindow* totals =
        showReport(context, period::fuelTaxesEntReport().layout, period::filedTotals(filed), print, parent);
    chainer(context, totals, parent,
            [&context, filed, parent, print] {
                return showReport(context, period::fuelTaxesReport().layout, period::filedLines(filed), print, parent);
            },
            {});
    return totals;
}

ReportWindow* montrerComparaison(AppContext& context, const period::FiledReturn& filed,
                                 const std::vector<period::IftaLine>& lines, QWidget* parent)
{
    const bool english = enAnglais(context.state);
    // Rows come from comparing the filed lines with the new ones, in the user's language, under
    // the title of the filed request.
    return showReport(context, period::comparisonReport(english).layout,
                      period::comparisonRows(period::compareReturns(filed.lines, lines), english),
                      period::titreFuelTaxes(filed.request), parent, period::comparisonNote(filed, english));
}
