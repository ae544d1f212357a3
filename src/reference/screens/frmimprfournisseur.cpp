/*
 * Builds the suppliers listing request: company and date fields, a report kind of A, D or S, and
 * ranges of six-character codes and two-character categories. Confirming sends all four bounds to
 * montrerListe under FournisseurReport_ followed by the kind, or warns when the kind is none of
 * the three.
 */
#include "reference/screens/frmimprfournisseur.h"

#include "app/desktop.h"
#include "reference/screens/texts.h"
#include "screens/texts.h"

#include <QComboBox>
#include <QLineEdit>

frmImprFournisseur::frmImprFournisseur(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context),
      m_forme(context, this, QStringLiteral("frmImprFournisseur"), referencescreentext::impressionFournisseurs)
{
    champsCommuns(m_forme, QStringLiteral("txtcocomp"), QStringLiteral("txtnomcomp"), 2, QStringLiteral("Company code"),
                          QStringLiteral("Report date"));
    m_liste = m_forme.liste(QStringLiteral("cboListe"), {QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("S")},
                            -1, QStringLiteral("Liste (D)étail / (S)ommaire / (A)dresse:"),
                            QStringLiteral("List  (D)etail / (S)ummary / (A)dress"));
    // The object names txtDébutCode and txtDébutCat contain é, so a look-up by name must match
    // them exactly.
    m_debutCode = m_forme.champ(QStringLiteral("txtDébutCode"), 6, QStringLiteral("AAAAAA"),
                                QStringLiteral("Impression du code:"), QStringLiteral("Start printing with the code"));
    m_finCode = m_forme.champ(QStringLiteral("txtFinCode"), 6, QStringLiteral("ZZZZZZ"),
                              QStringLiteral("Impression au code"), QStringLiteral("to the code"));
    m_debutCat = m_forme.champ(QStringLiteral("txtDébutCat"), 2, QStringLiteral("AA"),
                               QStringLiteral("Impression de la catégorie:"),
                               QStringLiteral("Start printing with the category"));
    m_finCat = m_forme.champ(QStringLiteral("txtFinCat"), 2, QStringLiteral("ZZ"),
                             QStringLiteral("Impression à la catégorie:"), QStringLiteral("to the category"));
    m_forme.boutons(QStringLiteral("cmdConfirmer"), m_forme.texte(screentext::confirmerRequete),
                    QStringLiteral("cmdCancel"), m_forme.texte(screentext::anulerRequete),
                    [this] { confirmer(); });
}

void frmImprFournisseur::confirmer()
{
    const QString kind = m_liste->currentText();
    // The bounds go in the order code start, code end, category start, category end, whatever the
    // kind.
    const QVariantList values = {m_debutCode->text(), m_finCode->text(), m_debutCat->text(), m_finCat->text()};
    // The kind is appended to the report name, so S gives FournisseurReport_S; any other text,
    // empty included, goes to the warning.
    if (kind == QLatin1String("S") || kind == QLatin1String("D") || kind == QLatin1String("A")) {
        // A false from montrerListe returns before close, leaving the request open.
        if (!montrerListe(m_context, this, QStringLiteral("FournisseurReport_") + kind, values))
            return;
    } else {
        // This box has only ever been in French.
        m_context.desktop.message(this, QStringLiteral("Veuillez choisir le type de rapport désiré"), QMessageBox::Ok,
                                  QMessageBox::Warning, QStringLiteral("Erreur création rapport"));
    }
    // Reached both after a report was shown and after the warning, so the window also closes when
    // no valid kind was chosen.
    close();
}

void ouvrirImprFournisseur(AppContext& context, QWidget* parent)
{
    ouvrirRequete<frmImprFournisseur>(context, parent, QStringLiteral("frmImprFournisseur"));
}
