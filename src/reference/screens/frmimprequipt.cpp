/*
 * Builds the equipment listing request window: company and date fields, a detail/summary choice
 * and a range of equipment codes. Confirming asks montrerListe for EquiptReport_D or
 * EquiptReport_S.
 */
#include "reference/screens/frmimprequipt.h"
#include "reference/screens/texts.h"

#include <QComboBox>
#include <QLineEdit>

frmImprEquipt::frmImprEquipt(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context),
      m_forme(context, this, QStringLiteral("frmImprEquipt"), referencescreentext::impressionEquipements)
{
    champsCommuns(m_forme, QStringLiteral("textcocomp"), QStringLiteral("textnomcomp"), 0,
                          QStringLiteral("Company code:"), QStringLiteral("Report date"));
    m_liste =
        m_forme.liste(QStringLiteral("cboListe"), {QStringLiteral("D"), QStringLiteral("S")}, 1,
                      QStringLiteral("Liste (D)étail / (S)ommaire"), QStringLiteral("List  (D)etail / (S)ummary"));
    // The default range runs from ****** to ZZZZZZ, six characters each, the length of eqcode on
    // the equipment screen.
    m_debut = m_forme.champ(QStringLiteral("txtDebutCode"), 6, QStringLiteral("******"),
                            QStringLiteral("Impression du code:"), QStringLiteral("Start printing with the code"));
    m_fin = m_forme.champ(QStringLiteral("txtFinCode"), 6, QStringLiteral("ZZZZZZ"),
                          QStringLiteral("Impression au code"), QStringLiteral("to the code"));
    // These two buttons keep their French captions in English.
    m_forme.boutons(QStringLiteral("cmdConfirmer"), QStringLiteral("&Confirmer"), QStringLiteral("cmdAnnuler"),
                    QStringLiteral("&Annuler"), [this] { confirmer(); });
}

void frmImprEquipt::confirmer()
{
    // Any choice other than D gives the summary report.
    const QString report = m_liste->currentText() == QLatin1String("D") ? QStringLiteral("EquiptReport_D")
                                                                        : QStringLiteral("EquiptReport_S");
    // The parameters are the two code bounds as typed, start then end; the D/S choice selects the
    // report name instead. The window closes only when montrerListe returns true.
    if (montrerListe(m_context, this, report, {m_debut->text(), m_fin->text()}))
        close();
}

void ouvrirImprEquipt(AppContext& context, QWidget* parent)
{
    ouvrirRequete<frmImprEquipt>(context, parent, QStringLiteral("frmImprEquipt"));
}
