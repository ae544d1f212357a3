/*
 * Drives a requested register through two reports, a yes/no question, then a backup and the
 * posting. commencer shows the first report and hooks its terminated signal, queued, to
 * deuxiemePartie, which shows the second report and hooks it the same way to accepterOuRefuser.
 * After the first report is up, each way the chain can end (a refusal, a failed step, or the
 * posting) reaches deleteLater, either directly or through echec.
 */
#include "period/screens/enchainementregistre.h"

#include "app/appcontext.h"
#include "app/backupbeforechange.h"
#include "app/desktop.h"
#include "app/profile.h"
#include "app/reportwindow.h"
#include "period/periodinput.h"
#include "period/posting.h"
#include "period/registrereports.h"
#include "period/screens/texts.h"

namespace {

const QString kTitre = QStringLiteral("Registres");

} // namespace

EnchainementRegistre::EnchainementRegistre(AppContext& context, period::RegisterSelection selection, QWidget* owner)
    : QObject(owner), m_context(context), m_selection(std::move(selection)), m_owner(owner)
{}

void EnchainementRegistre::commencer(const QString& titre)
{
    // The session from the selection is the report's only parameter. A store::Error thrown here
    // leaves this function before any deleteLater runs.
    ReportWindow* window = runReport(m_context, period::registreEnv1Report(), {m_selection.session}, titre, m_owner);
    // Queued: the closed report is gone from the screen before the next step.
    connect(window, &ReportWindow::terminated, this, &EnchainementRegistre::deuxiemePartie, Qt::QueuedConnection);
}

void EnchainementRegistre::deuxiemePartie()
{
    // If the second part cannot be shown, echec reports it and ends the chain.
    try {
        ReportWindow* window =
            runReport(m_context, period::registreEnv2Report(), {m_selection.session}, QString(), m_owner);
        connect(window, &ReportWindow::terminated, this, &EnchainementRegistre::accepterOuRefuser,
                Qt::QueuedConnection);
    } catch (const store::Error& e) {
        echec(periodscreentext::kPart2NotShown, e.text());
    }
}

void EnchainementRegistre::accepterOuRefuser()
{
    Desktop& desktop = m_context.desktop;
    // Any answer but Yes, including closing the box, is a refusal that leaves the tables
    // untouched.
    if (desktop.message(m_owner, QStringLiteral("Est-ce que les données sont exactes?"),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, kTitre) != QMessageBox::Yes) {
        desktop.message(m_owner, QStringLiteral("Les tables n'ont pas été mises à jours"), QMessageBox::Ok,
                        QMessageBox::NoIcon, QStringLiteral("Registre refusé"));
        deleteLater();
        return;
    }
    // The backup must succeed before anything is posted; on failure echec ends the chain.
    try {
        // The backup is named from the selection: a company ABC and a period 7 give
        // registre-ABC-7.
        backupBeforeChange(m_context, m_owner,
                           QStringLiteral("registre-%1-%2").arg(m_selection.company).arg(m_selection.period));
    } catch (const store::Error& e) {
        echec(periodscreentext::kBackupNotMade, e.text());
        return;
    }
    try {
        store::Connection connection(m_context.database);
        // The posting is stamped with the single profile, the desktop's date and the current clock
        // time.
        period::postRegister(connection, m_selection,
                             {kSingleProfile, QDateTime(desktop.today(), QTime::currentTime())});
        desktop.message(m_owner, QStringLiteral("Les tables ont été mises a jours"), QMessageBox::Ok,
                        QMessageBox::NoIcon, QStringLiteral("Registre accépté"));
    } catch (const store::Refusal& refusal) {
        // A refusal is shown as a warning in the user's language, not as a failure.
        desktop.message(m_owner, refusal.texts().in(enAnglais(m_context.state)), QMessageBox::Ok, QMessageBox::Warning,
                        kTitre);
    } catch (const store::Error& e) {
        echec(periodscreentext::kPostingFailed, e.text());
    }
    // Both a completed posting and a refusal end the chain here.
    deleteLater();
}

// Shows the message in the user's language, a blank line and the store's detail in a critical box,
// then ends the chain.
void EnchainementRegistre::echec(const store::Bilingual& text, const QString& detail)
{
    m_context.desktop.message(m_owner, selonLangue(m_context.state, text) + QStringLiteral("\n\n") + detail,
                              QMessageBox::Ok, QMessageBox::Critical, kTitre);
    deleteLater();
}
