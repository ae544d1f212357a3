/*
 * Runs a record screen's query. Each bound field holding text becomes an equality condition on its
 * column, and the matching rows are opened. When there are any, they replace the screen's record
 * set and the fields are bound to it.
 */
#include "app/appcontext.h"
#include "app/desktop.h"
#include "screens/ecranfiche.h"
#include "screens/saisie.h"

#include <QLineEdit>

bool LancerRequete(EcranFiche& fiche)
{
    const store::Table* table = store::findTable(fiche.table);
    if (!table)
        throw store::InputError(store::ErrorNumber::UnknownTable, QStringLiteral("Table inconnue : %1").arg(fiche.table));

    // Every typed criterion is a condition "column = value"; none selects every row.
    QVector<store::Condition> conditions;
    for (const QLineEdit* field : ChampsLies(fiche.forme)) {
        if (field->text().isEmpty())
            continue;
        // The column name is the field's name after its first three characters: "txtCode" gives
        // "Code".
        const QString name = field->objectName().mid(3);
        const store::Column* column = table->column(name);
        if (!column)
            throw store::InputError(store::ErrorNumber::UnknownItem, QStringLiteral("Colonne inconnue : %1").arg(name));
        // The typed text is converted by the column's type, so the condition compares values of
        // that type.
        conditions.append({column->name, store::TexteVersValeur(column->type, field->text())});
    }

    store::RecordSet result = store::RecordSet::open(fiche.context.database, table->name, conditions);
    // With no match, fiche.rs keeps its previous rows and the fields stay as they were.
    if (result.isEmpty()) {
        fiche.context.desktop.message(fiche.forme, QStringLiteral("Aucun enregistrement trouve"));
        return false;
    }
    fiche.rs = std::move(result);
    LierChamps(fiche, Binding::Bound);
    // The callback runs after binding, so it sees the new record set.
    if (fiche.surDeplacement)
        fiche.surDeplacement();
    return true;
}
