/*
 * Looks up whether a code or a fuel type code is already in use, and a company's name. Each lookup
 * opens a connection from the config, except the nomCompagnie overload that is given one.
 */
#include "reference/recherches.h"

#include "store/schema.h"

namespace reference {

bool codeExiste(const store::DbConfig& config, const QString& table, const QString& column, const QString& code)
{
    // Table and column are looked up in the schema before being put into the SQL text, and only
    // text columns are accepted. Anything else throws InputError.
    const store::Table* t = store::findTable(table);
    const store::Column* c = t ? t->column(column) : nullptr;
    if (!c || c->type != store::ColumnType::Text)
        throw store::InputError(store::ErrorNumber::UnknownItem,
                                QStringLiteral("Colonne de code inconnue : %1.%2").arg(table, column));
    store::Connection connection(config);
    // An empty code matches rows holding null as well as an empty string.
    if (code.isEmpty())
        return connection.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NULL OR %2 = ?").arg(t->name, c->name),
                                 {QString("")});
    return connection.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(t->name, c->name), {code});
}

// saufCle leaves out the row being edited, so a row never clashes with itself.
bool typeCodeExiste(const store::DbConfig& config, const QString& compagnie, const QString& code, qlonglong saufCle)
{
    store::Connection connection(config);
    // A company left empty is stored as no value: it is one company all the same.
    return connection.exists(QStringLiteral("SELECT 1 FROM ltfuty WHERE COALESCE(tycomp, '') = ? AND tycode = ? "
                                            "AND %1 <> ?")
                                 .arg(store::kRowKey),
                             {compagnie, code, saufCle});
}

std::optional<QString> nomCompagnie(const store::DbConfig& config, const QString& code)
{
    store::Connection connection(config);
    // Both overloads run the same query; this one only opens the connection.
    return nomCompagnie(connection, code);
}

std::optional<QString> nomCompagnie(store::Connection& connection, const QString& code)
{
    QSqlQuery query = connection.exec(QStringLiteral("SELECT conom1 FROM ltcomp WHERE cocomp = ?"), {code});
    // When no company has the code, nothing comes back; a null name comes back as an empty string.
    if (!query.next())
        return std::nullopt;
    return query.value(0).toString();
}

} // namespace reference
