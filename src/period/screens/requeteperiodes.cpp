/*
 * The request form shared by the period reports: company, report date, first and last period, a
 * state code range and an equipment code range, with the given confirmer as Confirmer's action.
 * selection gathers the seven fields as typed into an IftaRequest. periodesValides checks the
 * period bounds before any report uses them, and refuser shows a refusal over the request window.
 * montrerRapportPeriodes ties these together for screens that run a single report over values
 * derived from the selection.
 */
#include "period/screens/requeteperiodes.h"

#include "app/desktop.h"
#include "app/reportwindow.h"
#include "period/iftareports.h"
#include "period/periodinput.h"
#include "period/screens/texts.h"
#include "period/texts.h"
#include "screens/ecranfiche.h"
#include "screens/texts.h"
#include "screens/fieldchecks.h"

#include <QLineEdit>
#include <QPushButton>

RequetePeriodes::RequetePeriodes(AppContext& context, QWidget* screen, const LibellesPeriodes& l,
                                 std::function<void()> confirmer)
    : m_context(context), m_screen(screen), m_forme(context, screen, l.name, l.titre)
{
    // Only the company code is upper-cased: the bounds compare as typed.
    champsCommuns(m_forme, QStringLiteral("textcocomp"), QStringLiteral("textnomcomp"), 2,
                          {QStringLiteral("Label1"), QStringLiteral("Code compagnie"), l.compagnie},
                          {QStringLiteral("Label3"), QStringLiteral("Date du rapport"), l.date});
    // plage returns both period fields; l.entre is the text shown between them.
    std::tie(m_peri, m_perf) = m_forme.plage({QStringLiteral("Label4"), l.periodes},
                                             QStringLiteral("txtperi"), QStringLiteral("txtperf"), 6, l.entre);
    // The state bounds start at "**" and "ZZ", and the equipment bounds at "******" and "ZZZZZZ".
    m_debutEtat = m_forme.champ(QStringLiteral("txtDebutEtat"), 2, QStringLiteral("**"),
                                {QStringLiteral("Label8"), QStringLiteral("Début d'impression au code État."),
                                 QStringLiteral("Start printing with the state code")},
                                false);
    m_finEtat = m_forme.champ(QStringLiteral("txtFinEtat"), 2, QStringLiteral("ZZ"),
                              {QStringLiteral("Label9"), QStringLiteral("Fin d'impression au code État."),
                               QStringLiteral("to the state code")},
                              false);
    m_debutEqui = m_forme.champ(
        QStringLiteral("txtDebutEqui"), 6, QStringLiteral("******"),
        {QStringLiteral("Label5"), QStringLiteral("Début d'impression au code Equip."), l.debutEqui}, false);
    m_finEqui = m_forme.champ(
        QStringLiteral("txtFinEqui"), 6, QStringLiteral("ZZZZZZ"),
        {QStringLiteral("Label6"), QStringLiteral("Fin      d'impression au code Equip."), l.finEqui}, false);
    m_forme.boutons(QStringLiteral("cmdConfirmer"), m_forme.texte(screentext::confirmerRequete), QStringLiteral("cmdAnnuler"),
                    m_forme.texte(screentext::annulerRequete), std::move(confirmer));
    // A company code being typed never keeps the clerk from leaving.
    m_forme.checks().setCausesValidation(screen->findChild<QPushButton*>(QStringLiteral("cmdAnnuler")), false);
}

period::IftaRequest RequetePeriodes::selection() const
{
    // All seven fields are passed untrimmed, in the order of IftaRequest's fields.
    return {m_forme.compagnie()->text(), m_peri->text(),      m_perf->text(),   m_debutEtat->text(),
            m_finEtat->text(),           m_debutEqui->text(), m_finEqui->text()};
}

void RequetePeriodes::refuser(const store::Refusal& refusal, const store::Bilingual& title)
{
    m_context.desktop.message(m_screen, refusal.texts().in(enAnglais(m_context.state)), QMessageBox::Ok,
                              QMessageBox::Warning, m_forme.texte(title));
}

bool RequetePeriodes::periodesValides()
{
    // A missing bound is told first, with the message the clerk knows.
    QLineEdit* manquant = m_peri->text().trimmed().isEmpty()   ? m_peri
                          : m_perf->text().trimmed().isEmpty() ? m_perf
                                                               : nullptr;
    // Only the missing field is checked when there is one. Example: first bound blank and last
    // bound "3" gives a check of the first field alone, which refuses with kPeriodsMissing and
    // puts the focus there. With both filled, each is checked in turn and the first failure stops.
    for (QLineEdit* field : manquant ? QList<QLineEdit*>{manquant} : QList<QLineEdit*>{m_peri, m_perf}) {
        try {
            period::requirePeriod(field->text(), period::text::kPeriodsMissing);
        } catch (const store::Refusal& refusal) {
            refuser(refusal, periodscreentext::kReportTitle);
            field->setFocus();
            field->selectAll();
            return false;
        }
    }
    try {
        // Checked only once each bound is a valid period; a bad range puts the focus back on the
        // first bound.
        period::requirePeriodRange(m_peri->text(), m_perf->text(), period::text::kPeriodsMissing);
    } catch (const store::Refusal& refusal) {
        refuser(refusal, periodscreentext::kReportTitle);
        m_peri->setFocus();
        m_peri->selectAll();
        return false;
    }
    return true;
}

bool montrerRapportPeriodes(AppContext& context, RequetePeriodes& requete, QWidget* parent,
                            const store::report::Definition& report, QVariantList (*values)(const period::IftaRequest&))
{
    // periodesValides has already told the clerk, so this only returns false.
    if (!requete.periodesValides())
        return false;
    const period::IftaRequest selection = requete.selection();
    try {
        // The report window belongs to parent, and its title comes from the selection.
        runReport(context, report, values(selection), period::titrePeriodes(selection), parent);
        return true;
    } catch (const store::Error& e) {
        // The error is shown over the request's top-level window, found through its company field.
        ErreurOperation(context, requete.forme().compagnie()->window(), prefixe::Confirmer, e);
        return false;
    }
}
