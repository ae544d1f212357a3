/*
 * Reads, checks and writes back the rows of the ltcous table for an editing grid. readAll fills
 * each UserRow with its row key and column texts and copies those texts into read; check refuses a
 * row whose first column is empty or repeated; save writes deletions, then updates, then inserts
 * in one transaction, locking each changed or deleted row first and throwing a conflict if its
 * stored texts no longer match read. takeConflict then folds the stored state into the in-memory
 * rows so that a later save can go through.
 */
#include "reference/userlist.h"

#include "store/recordset.h"
#include "store/schema.h"

#include <QSet>
#include <QSqlQuery>

namespace reference::userlist {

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
    // This order fixes the order of values in every UserRow and of the SELECT, UPDATE and INSERT
    // lists; index 0, usnom1, is the name that check requires and keeps unique.
    static const QStringList list = {QStringLiteral("usnom1"), QStringLiteral("uscomp"), QStringLiteral("ustari"),
                                     QStringLiteral("usgrgl"), QStringLiteral("uslang"), QStringLiteral("usnome"),
                                     QStringLiteral("usmen1"), QStringLiteral("usimpr")};
    return list;
}

bool UserRow::isBlank() const
{
    // A value of spaces counts as blank, so a new row holding only spaces is skipped by both check
    // and save.
    for (const QString& value : values)
        if (!value.trimmed().isEmpty())
            return false;
    return true;
}

QVector<UserRow> readAll(const store::DbConfig& config)
{
    store::Connection connection(config);
    // Row key first, then the columns, so column i of columns() is query index i + 1.
    QSqlQuery query = connection.exec(QStringLiteral("SELECT %1, %2 FROM ltcous ORDER BY %1")
                                          .arg(store::kRowKey, columns().join(QStringLiteral(", "))));
    QVector<UserRow> rows;
    while (query.next()) {
        UserRow row;
        row.key = query.value(0).toLongLong();
        for (int i = 0; i < columns().size(); ++i)
            row.values << query.value(i + 1).toString();
        // read keeps the texts as loaded; requireUnchanged compares it with the locked stored row.
        row.read = row.values;
        rows << row;
    }
    return rows;
}

Problem check(const QVector<UserRow>& rows)
{
    QSet<QString> names;
    for (int i = 0; i < rows.size(); ++i) {
        const UserRow& row = rows[i];
        // Matches save, which does not insert a new blank row.
        if (row.key < 0 && row.isBlank())
            continue;
        const QString name = row.values.value(0);
        if (name.trimmed().isEmpty())
            return {Problem::Kind::MissingName, i, name};
        // Names compare untrimmed, so "A" and "A " are different. Example: names "A", "", "A" stop
        // at index 1 with MissingName; only the first problem is reported.
        if (names.contains(name))
            return {Problem::Kind::DuplicateName, i, name};
        names.insert(name);
    }
    return {};
}

namespace {

QStringList asTexts(const store::Table& table, const QVector<QVariant>& stored)
{
    QStringList texts;
    for (const QString& column : columns())
        texts << stored.value(table.columnNames().indexOf(column)).toString();
    return texts;
}

// Holds the row for this transaction and checks it is the one read.
void requireUnchanged(store::Connection& connection, const UserRow& row)
{
    const store::Table& table = *store::findTable(QStringLiteral("ltcous"));
    const std::optional<QVector<QVariant>> stored = store::lockRow(connection, table, row.key);
    if (!stored)
        throw store::ConflictError(store::ConflictError::Kind::Gone, row.key);
    // Compared as texts, the same conversion readAll applies, so an untouched stored row reads
    // equal.
    if (asTexts(table, *stored) != row.read)
        throw store::ConflictError(store::ConflictError::Kind::Changed, row.key, *stored);
}

} // namespace

int takeConflict(QVector<UserRow>& rows, QVector<UserRow>& deleted, const store::ConflictError& conflict)
{
    const bool gone = conflict.kind() == store::ConflictError::Kind::Gone;
    for (int i = 0; i < deleted.size(); ++i)
        if (deleted[i].key == conflict.key()) {
            // Deleted elsewhere too: nothing left to do. Changed: deleting it
            // again deletes what is there now.
            if (gone)
                deleted.removeAt(i);
            else
                deleted[i].read = asTexts(*store::findTable(QStringLiteral("ltcous")), conflict.current());
            return -1;
        }
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].key == conflict.key()) {
            if (gone) {
                // Key -1 makes save insert it as new, and an empty read leaves nothing to compare.
                rows[i].key = -1;
                rows[i].read.clear();
            } else {
                rows[i].read = asTexts(*store::findTable(QStringLiteral("ltcous")), conflict.current());
            }
            return i;
        }
    return -1;
}

void save(const store::DbConfig& config, const QVector<UserRow>& rows, const QVector<UserRow>& deleted)
{
    const QString columnList = columns().join(QStringLiteral(", "));
    const QString assignments = columns().join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?");
    store::Connection connection(config);
    store::TransactionGuard transaction(connection);
    // Deletions first, so that a name given up by one row may go to another.
    for (const UserRow& row : deleted) {
        requireUnchanged(connection, row);
        connection.exec(QStringLiteral("DELETE FROM ltcous WHERE %1 = ?").arg(store::kRowKey), {row.key});
    }
    for (const UserRow& row : rows) {
        // A stored row is written only when marked changed; a new row has nothing stored to lock
        // or compare.
        if (row.key >= 0 && row.changed) {
            requireUnchanged(connection, row);
            connection.exec(QStringLiteral("UPDATE ltcous SET %1 WHERE %2 = ?").arg(assignments, store::kRowKey),
                            boundValues(row) << row.key);
        } else if (row.key < 0 && !row.isBlank()) {
            connection.exec(QStringLiteral("INSERT INTO ltcous (%1) VALUES (%2)")
                                .arg(columnList, store::placeholders(int(columns().size()))),
                            boundValues(row));
        }
    }
    // Reached only when every statement succeeded; a throw before it skips the commit.
    transaction.commit();
}

} // namespace reference::userlist
