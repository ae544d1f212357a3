/*
 * Collects the register request (company, report date, period and an equipment code range that
 * defaults to "******" through "ZZZZZZ"). On Confirmer it gets a selection from
 * period::requestRegister and moves it into a new EnchainementRegistre, which carries on from the
 * period typed. This window hides before that chain starts and closes only once it has started. A
 * refusal is shown in the profile's language with the period selected for retyping; any other
 * store error shows the window again and reports the error.
 */
#include "period/screens/frmimprregistre.h"

#include "app/desktop.h"
#include "period/periodinput.h"
#include "period/screens/enchainementregistre.h"
#include "period/screens/texts.h"
#include "screens/ecranfiche.h"
#include "screens/texts.h"

#include <QLineEdit>

frmImprRegistre::frmImprRegistre(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context),
      m_forme(context, this, QStringLiteral("frmImprRegistre"), periodscreentext::kRegisterRequestTitle)
{
    champsCommuns(m_forme, QStringLiteral("textcocomp"), QStringLiteral("textnomcomp"), 2,
                          {QStringLiteral("Label1"), QStringLiteral("Code compagnie"), QStringLiteral("Company code")},
                          {QStringLiteral("Label3"), QStringLiteral("Date du rapport"), QStringLiteral("Report date")});
    m_peri = m_forme.champ(
        QStringLiteral("txtperi"), 6, QString(),
        {QStringLiteral("Label4"), QStringLiteral("Numéro de la période"), QStringLiteral("Period number")}, false);
    m_debutEqui = m_forme.champ(QStringLiteral("txtDebutEqui"), 6, QStringLiteral("******"),
                                {QStringLiteral("Label5"), QStringLiteral("Début d'impression au code Equip."),
                                 QStringLiteral("Start printing with the truck code")});
    m_finEqui = m_forme.champ(QStringLiteral("txtFinEqui"), 6, QStringLiteral("ZZZZZZ"),
                              {QStringLiteral("Label6"), QStringLiteral("Fin      d'impression au code Equip."),
                               QStringLiteral("to the truck code")});
    m_forme.boutons(QStringLiteral("cmdConfirmer"), m_forme.texte(screentext::confirmerRequete), QStringLiteral("cmdAnnuler"),
                    m_forme.texte(screentext::annulerRequete), [this] { confirmer(); });
}

void frmImprRegistre::confirmer()
{
    // This screen's refusals are French only for a French profile.
    const bool anglais = langueProfil(m_context.state.LangueUsager) != Langue::Francais;
    // The fields are read exactly as typed, untrimmed.
    const period::RegisterRequest request{m_forme.compagnie()->text(), m_peri->text(), m_debutEqui->text(),
                                          m_finEqui->text()};
    try {
        // The connection lives only inside this lambda, so it is released before the chain starts
        // and before any message box opens.
        period::RegisterSelection selection = [&] {
            store::Connection connection(m_context.database);
            return period::requestRegister(connection, m_context.workSession, request);
        }();
        // Parented to this window's parent rather than to this request window, which closes below.
        auto* enchainement = new EnchainementRegistre(m_context, std::move(selection), parentWidget());
        hide();
        try {
            enchainement->commencer(m_peri->text());
        } catch (...) {
            // If the start fails, the chain object is deleted here so nothing of it is left
            // behind, and the error goes on to the handlers below.
            delete enchainement;
            throw;
        }
        close();
    } catch (const store::Refusal& refusal) {
        m_context.desktop.message(this, refusal.texts().in(anglais), QMessageBox::Ok, QMessageBox::Warning,
                                  periodscreentext::kRegisterTitle.in(anglais));
        m_peri->setFocus();
        m_peri->selectAll();
    } catch (const store::Error& e) {
        // Shown again because the failure may come after hide().
        show();
        ErreurOperation(m_context, this, prefixe::Confirmer, e);
    }
}
