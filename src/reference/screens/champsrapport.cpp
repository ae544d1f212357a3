/*
 * Sets up the company and report-date fields shared by the report request screens. The date gets a
 * mask and today's value; field checks tie the company code to its stored name and hold the date
 * until it parses.
 */
#include "reference/screens/champsrapport.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "reference/recherches.h"
#include "screens/fieldchecks.h"
#include "screens/saisie.h"

#include <QLineEdit>

namespace {

const QString kDateFormat = QStringLiteral("dd-MM-yyyy");

} // namespace

bool dateRapportValide(const QString& text) { return QDate::fromString(text, kDateFormat).isValid(); }

void preparerDateRapport(QLineEdit* date, const QDate& today)
{
    // With the mask, a partly typed date does not parse as dd-MM-yyyy, so the date check keeps the
    // focus until every digit is given.
    date->setInputMask(QStringLiteral("99-99-9999;_"));
    date->setText(today.toString(kDateFormat));
}

void lierChampsRapport(AppContext& context, FieldChecks& checks, QLineEdit* compagnie, QLineEdit* nom, QLineEdit* date)
{
    nom->setEnabled(false);
    MajusculesEnSaisie(compagnie);
    checks.onEnter(compagnie, [&context, compagnie] { compagnie->setText(context.state.CompagnieUsager); });
    checks.onValidate(compagnie, [&context, compagnie, nom] {
        std::optional<QString> name;
        try {
            name = reference::nomCompagnie(context.database, compagnie->text());
        } catch (const store::Error& e) {
            context.desktop.message(compagnie->window(), e.text(), QMessageBox::Ok, QMessageBox::Critical);
            return false;
        }
        if (!name) {
            compagnie->clear();
            nom->clear();
            return false;
        }
        nom->setText(*name);
        return true;
    });
    checks.onValidate(date, [date] { return dateRapportValide(date->text()); });
}
