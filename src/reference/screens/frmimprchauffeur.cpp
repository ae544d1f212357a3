/*
 * Builds the drivers listing request window and turns its choices into report parameters on
 * confirm. The company field, the detail/summary list, the active/inactive list and the start and
 * end driver numbers are made through the FormeRequete. Confirming parses the numbers with
 * bornesChauffeur, then asks montrerListe for ChauffeurReport_D or ChauffeurReport_S.
 */
#include "reference/screens/frmimprchauffeur.h"

#include "reference/screens/bornechauffeur.h"
#include "reference/screens/texts.h"
#include "screens/texts.h"

#include <QComboBox>
#include <QLineEdit>

frmImprChauffeur::frmImprChauffeur(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context),
      m_forme(context, this, QStringLiteral("frmImprChauffeur"), referencescreentext::impressionChauffeurs)
{
    champsCommuns(m_forme, QStringLiteral("textcocomp"), QStringLiteral("textnomcomp"), 0,
                          QStringLiteral("Company code:"), QStringLiteral("Report date:"));
    m_liste = m_forme.liste(QStringLiteral("cboListe"), {QStringLiteral("D"), QStringLiteral("S")}, 1,
                            QStringLiteral("Liste (D)étail / (S)ommaire"), QStringLiteral("List (D)etail /(S)ummary"));
    // "Tous" is named but was never offered: a driver is listed as active or inactive.
    m_actif = m_forme.liste(QStringLiteral("cboActif"), {QStringLiteral("A"), QStringLiteral("I")}, 1,
                            QStringLiteral("(A)ctifs / (I)nactifs / (T)ous"),
                            QStringLiteral("(A)ctive / (I)nactive / (T)All"));
    // Defaults 0000 and 9999 span every four-digit number.
    m_debut =
        m_forme.champ(QStringLiteral("txtDebutCode"), 4, QStringLiteral("0000"), QStringLiteral("Impression du code:"),
                      QStringLiteral("Start printing with the code:"), false);
    m_fin = m_forme.champ(QStringLiteral("txtFinCode"), 4, QStringLiteral("9999"), QStringLiteral("Impression au code"),
                          QStringLiteral("to the code:"), false);
    m_forme.boutons(QStringLiteral("cmdConfirmer"), m_forme.texte(screentext::confirmerRequete),
                    QStringLiteral("cmdAnnuler"), m_forme.texte(screentext::annulerRequete),
                    [this] { confirmer(); });
}

void frmImprChauffeur::confirmer()
{
    // A bound that is not a whole number has already been reported and selected; the window stays
    // open.
    const auto bornes = bornesChauffeur(m_forme, m_debut, m_fin);
    if (!bornes)
        return;
    // Any text other than D gives the summary report.
    const QString report = m_liste->currentText() == QLatin1String("D") ? QStringLiteral("ChauffeurReport_D")
                                                                        : QStringLiteral("ChauffeurReport_S");
    // The parameters are, in order, the company code, the active flag, the first number and the
    // last number; the bounds go as numbers, not text. The window closes only when montrerListe
    // returns true.
    if (montrerListe(m_context, this, report,
                     {m_forme.compagnie()->text(), m_actif->currentText(), bornes->first, bornes->second}))
        close();
}

void ouvrirImprChauffeur(AppContext& context, QWidget* parent)
{
    ouvrirRequete<frmImprChauffeur>(context, parent, QStringLiteral("frmImprChauffeur"));
}
