/*
 * Builds the states and provinces listing request: company and date fields plus a two-letter code
 * range, defaulting from AA to ZZ. Confirming asks montrerListe for the single EtatReport with the
 * two bounds.
 */
#include "reference/screens/frmimpretat.h"
#include "reference/screens/texts.h"
#include "screens/texts.h"

#include <QLineEdit>

frmImprEtat::frmImprEtat(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context),
      m_forme(context, this, QStringLiteral("frmImprEtat"), referencescreentext::impressionEtats)
{
    champsCommuns(m_forme, QStringLiteral("textcocomp"), QStringLiteral("textnomcomp"), 2,
                          QStringLiteral("Company code"), QStringLiteral("Report date"));
    m_debut = m_forme.champ(QStringLiteral("txtDebutCode"), 2, QStringLiteral("AA"),
                            QStringLiteral("Impression du code:"), QStringLiteral("Sart ptinting with the code"));
    m_fin = m_forme.champ(QStringLiteral("txtFinCode"), 2, QStringLiteral("ZZ"), QStringLiteral("Impression au code"),
                          QStringLiteral("to the code"));
    // Cancel is named cmdCancel here, not cmdAnnuler as in the drivers and equipment requests; a
    // look-up by name must use this one.
    m_forme.boutons(QStringLiteral("cmdConfirmer"), m_forme.texte(screentext::confirmerRequete),
                    QStringLiteral("cmdCancel"), m_forme.texte(screentext::anulerRequete),
                    [this] { confirmer(); });
}

void frmImprEtat::confirmer()
{
    // The window closes only when montrerListe returns true; otherwise it stays open with its
    // values for another try.
    if (montrerListe(m_context, this, QStringLiteral("EtatReport"), {m_debut->text(), m_fin->text()}))
        close();
}

void ouvrirImprEtat(AppContext& context, QWidget* parent)
{
    ouvrirRequete<frmImprEtat>(context, parent, QStringLiteral("frmImprEtat"));
}
