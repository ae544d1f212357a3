/*
 * Provides the parts the listing request screens share. One row holds the company code and its
 * name box, a report date field sits below, and lierChampsRapport ties the three together. A
 * reference listing is looked up by name before it is shown.
 */
#include "reference/screens/requeteliste.h"

#include "reference/listingreports.h"
#include "app/desktop.h"
#include "reference/screens/champsrapport.h"
#include "screens/ecranfiche.h"

#include <QHBoxLayout>
#include <QLineEdit>

// Supplies the usual French labels and the txtdate label name, takes only the English texts, and
// passes everything to the Libelle overload.
void champsCommuns(FormeRequete& forme, const QString& compagnieName, const QString& nomName, int longueur,
                   const QString& englishCompagnie, const QString& englishDate)
{
    champsCommuns(forme, compagnieName, nomName, longueur,
                  {QStringLiteral("lblcocomp"), QStringLiteral("Code Compagnie: "), englishCompagnie},
                  {QStringLiteral("lbldate"), QStringLiteral("Date du rapport:"), englishDate});
}

void champsCommuns(FormeRequete& forme, const QString& compagnieName, const QString& nomName, int longueur,
                   const Libelle& libelleCompagnie, const Libelle& libelleDate)
{
    QWidget* const screen = forme.screen();
    auto* compagnie = new QLineEdit(screen);
    forme.setCompagnie(compagnie);
    compagnie->setObjectName(compagnieName);
    // A length of zero or below keeps the field's default maximum length.
    if (longueur > 0)
        compagnie->setMaxLength(longueur);
    // Sized for six wide letters plus 12 pixels; the name box beside it, with stretch 1, takes the
    // rest of the row.
    compagnie->setFixedWidth(compagnie->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")) + 12);
    auto* nom = new QLineEdit(screen);
    nom->setObjectName(nomName);
    nom->setMinimumWidth(nom->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 20);
    auto* rangee = new QWidget(screen);
    auto* layout = new QHBoxLayout(rangee);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(compagnie);
    layout->addWidget(nom, 1);
    forme.ligne(libelleCompagnie, rangee);

    auto* date = new QLineEdit(screen);
    date->setObjectName(QStringLiteral("txtdate"));
    preparerDateRapport(date, forme.context().desktop.today());
    // Wide enough for text shaped like 00-00-00000 plus 12 pixels.
    date->setFixedWidth(date->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")) + 12);
    forme.ligne(libelleDate, date);
    // Called only after the company, name and date fields all exist, because it links all three.
    lierChampsRapport(forme.context(), forme.checks(), compagnie, nom, date);
}

// An unknown report name is reported as an input error under the Confirmer prefix and returns
// false without showing anything. A known name passes its definition to the overload that shows
// it.
bool montrerListe(AppContext& context, QWidget* screen, const QString& report, const QVariantList& values)
{
    const store::report::Definition* definition = store::report::find(reference::listingReports(), report);
    if (!definition) {
        ErreurOperation(context, screen, prefixe::Confirmer,
                        store::InputError(store::ErrorNumber::None, QStringLiteral("Rapport inconnu : %1").arg(report)));
        return false;
    }
    return montrerListe(context, screen, *definition, values);
}
