/*
 * Builds the trip-sheet list request window. It has the company and report date fields shared with
 * other requests, equipment-code bounds defaulting from ****** to ZZZZZZ, and driver-number bounds
 * defaulting from 0 to 9999. Confirming checks the driver bounds, runs the trip-sheet report with
 * all four bounds, and closes the window only when the list was shown. ouvrirImprEnveloppe opens
 * it through ouvrirRequete under the same object name the form uses.
 */
#include "tripsheets/screens/frmimprenveloppe.h"

#include "reference/screens/bornechauffeur.h"
#include "screens/fieldchecks.h"
#include "screens/texts.h"
#include "tripsheets/enveloppereport.h"
#include "tripsheets/screens/texts.h"

#include <QLineEdit>
#include <QPushButton>

frmImprEnveloppe::frmImprEnveloppe(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context),
      m_forme(context, this, QStringLiteral("frmImprEnveloppe"), tripsheetscreentext::impressionEnveloppes)
{
    champsCommuns(m_forme, QStringLiteral("txtcocomp"), QStringLiteral("txtnomcomp"), 2, QStringLiteral("Company code:"),
                          QStringLiteral("Report date"));
    // The bounds are compared as typed: an equipment code is not upper-cased.
    m_debutEquip = m_forme.champ(QStringLiteral("txtDebutEquip"), 6, QStringLiteral("******"),
                                 QStringLiteral("Impression du code Camion:"),
                                 QStringLiteral("Start printing whit the truck code"), false);
    m_finEquip =
        m_forme.champ(QStringLiteral("txtFinEquip"), 6, QStringLiteral("ZZZZZZ"),
                      QStringLiteral("Impression au code Camion:"), QStringLiteral("to the truck code"), false);
    m_debutChau = m_forme.champ(QStringLiteral("txtDebutChau"), 4, QStringLiteral("0"),
                                QStringLiteral("Impression du code Chaufeur:"),
                                QStringLiteral("Start printing with the driver code"), false);
    m_finChau =
        m_forme.champ(QStringLiteral("txtFinChau"), 4, QStringLiteral("9999"),
                      QStringLiteral("Impression au code Chaufeur:"), QStringLiteral("to the driver code"), false);
    m_forme.boutons(QStringLiteral("cmdConfirmer"), m_forme.texte(screentext::confirmerRequete),
                    QStringLiteral("cmdCancel"), m_forme.texte(screentext::anulerRequete),
                    [this] { confirmer(); });
    // The company takes no part in the list: one missing from the store (the
    // profile's own included) never keeps the clerk from leaving.
    m_forme.checks().setCausesValidation(findChild<QPushButton*>(QStringLiteral("cmdCancel")), false);
}

void frmImprEnveloppe::confirmer()
{
    // bornesChauffeur gives nothing when the driver bounds are refused. The report then does not
    // run and the window stays open.
    const auto bornes = bornesChauffeur(m_forme, m_debutChau, m_finChau);
    if (!bornes)
        return;
    // The equipment bounds go to the report as typed text, and the driver bounds as
    // bornesChauffeur returned them. The window closes only when montrerListe returns true.
    if (montrerListe(m_context, this, tripsheets::enveloppeReport(),
                     {m_debutEquip->text(), m_finEquip->text(), bornes->first, bornes->second}))
        close();
}

void ouvrirImprEnveloppe(AppContext& context, QWidget* parent)
{
    ouvrirRequete<frmImprEnveloppe>(context, parent, QStringLiteral("frmImprEnveloppe"));
}
