/*
 * Looks up company names with a one-row query on the company table. Wires the company, name and
 * report date fields of a report request screen to field checks.
 */
#include "screens/champsrapport.h"

#include "screens/saisie.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "screens/fieldchecks.h"

#include <QLineEdit>

namespace {

const QString kDateFormat = QStringLiteral("dd-MM-yyyy");

} // namespace

std::optional<QString> nomCompagnie(const store::DbConfig& config, const QString& code)
{
    store::Connection connection(config);
    QSqlQuery query = connection.exec(QStringLiteral("SELECT conom1 FROM ltcomp WHERE cocomp = ?"), {code});
    if (!query.next())
        return std::nullopt;
    return query.value(0).toString();
}

bool dateRapportValide(const QString& text) { return QDate::fromString(text, kDateFormat).isValid(); }

void preparerDateRapport(QLineEdit* date, const QDate& today)
{
    // Each 9 position requires a digit, and an unfilled position shows as an underscore.
    date->setInputMask(QStringLiteral("99-99-9999;_"));
    date->setText(today.toString(kDateFormat));
}

void lierChampsRapport(AppContext& context, FieldChecks& checks, QLineEdit* compagnie, QLineEdit* nom, QLineEdit* date)
{
    nom->setEnabled(false);
    MajusculesEnSaisie(compagnie);
    // Each entry overwrites whatever code is there with the profile's company.
    checks.onEnter(compagnie, [&context, compagnie] { compagnie->setText(context.state.CompagnieUsager); });
    checks.onValidate(compagnie, [&context, compagnie, nom] {
        std::optional<QString> name;
        try {
            name = nomCompagnie(context.database, compagnie->text());
        } catch (const store::Error& e) {
            // A failed look-up is shown to the user and returns false, so the focus stays in the
            // code field.
            context.desktop.message(compagnie->window(), e.text(), QMessageBox::Ok, QMessageBox::Critical);
            return false;
        }
        if (!name) {
            // An unknown code, an empty one included, clears both boxes.
            compagnie->clear();
            nom->clear();
            return false;
        }
        nom->setText(*name);
        return true;
    });
    checks.onValidate(date, [date] { return dateRapportValide(date->text()); });
}
