#include "reference/userlist.h"

#include "store/schema.h"

#include <QSet>
#include <QSqlQuery>

namespace userlist {

namespace {

// Nothing typed is stored as nothing, as for a column the program never writes.
QVariantList boundValues(const UserRow& row)
{
    QVariantList values;
    for (const QString& value : row.values)
        values << (value.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value));
    return values;
}

} // namespace

const QStringList& columns()
{
    static const QStringList list = {QStringLiteral("usnom1"), QStringLiteral("uscomp"), QStringLiteral("ustari"),
                                     QStringLiteral("usgrgl"), QStringLiteral("uslang"), QStringLiteral("usnome"),
                                     QStringLiteral("usmen1"), QStringLiteral("usimpr")};
    return list;
}

bool UserRow::isBlank() const
{
    for (const QString& value : values)
        if (!value.trimmed().isEmpty())
            return false;
    return true;
}

QVector<UserRow> readAll(const store::DbConfig& config)
{
    store::Connection connection(config);
    QSqlQuery query = connection.exec(QStringLiteral("SELECT %1, %2 FROM ltcous ORDER BY %1")
                                          .arg(store::kRowKey, columns().join(QStringLiteral(", "))));
    QVector<UserRow> rows;
    while (query.next()) {
        UserRow row;
        row.key = query.value(0).toLongLong();
        for (int i = 0; i < columns().size(); ++i)
            row.values << query.value(i + 1).toString();
        rows << row;
    }
    return rows;
}

Problem check(const QVector<UserRow>& rows)
{
    QSet<QString> names;
    for (int i = 0; i < rows.size(); ++i) {
        const UserRow& row = rows[i];
        if (row.key < 0 && row.isBlank())
            continue;
        const QString name = row.values.value(0);
        if (name.trimmed().isEmpty())
            return {Problem::Kind::MissingName, i, name};
        if (names.contains(name))
            return {Problem::Kind::DuplicateName, i, name};
        names.insert(name);
    }
    return {};
}

void save(const store::DbConfig& config, const QVector<UserRow>& rows, const QVector<qlonglong>& deletedKeys)
{
    const QString columnList = columns().join(QStringLiteral(", "));
    const QString assignments = columns().join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?");
    store::Connection connection(config);
    store::TransactionGuard transaction(connection);
    // Deletions first, so that a name given up by one row may go to another.
    for (const qlonglong key : deletedKeys)
        connection.exec(QStringLiteral("DELETE FROM ltcous WHERE %1 = ?").arg(store::kRowKey), {key});
    for (const UserRow& row : rows) {
        if (row.key >= 0 && row.changed) {
            connection.exec(QStringLiteral("UPDATE ltcous SET %1 WHERE %2 = ?").arg(assignments, store::kRowKey),
                            boundValues(row) << row.key);
        } else if (row.key < 0 && !row.isBlank()) {
            connection.exec(QStringLiteral("INSERT INTO ltcous (%1) VALUES (%2)")
                                .arg(columnList, store::placeholders(int(columns().size()))),
                            boundValues(row));
        }
    }
    transaction.commit();
}

} // namespace userlist
