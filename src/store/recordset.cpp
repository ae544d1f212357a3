/*
 * Keeps the rows of one schema table in memory, read once by open() with each row's hidden key
 * beside its values converted to the program's types, and a current index that the move methods
 * shift within bounds. An edit works on a separate pending row: addNew() or edit() fills it,
 * setValue() changes it, and update() or cancelUpdate() ends it. Before an existing row is
 * rewritten or deleted, lockRow() takes and rereads the stored row, and requireUnchanged() refuses
 * the write with a ConflictError when it differs from what was read. Only after the database
 * accepted a write do keep() or dropCurrent() bring the rows held here in line.
 */
#include "store/recordset.h"

#include <QDate>

namespace store {

namespace {

// Looks the name up in the schema without regard to case and throws DbError, with no error number,
// when no table has it; every entry point reaches its table through here.
const Table& requireTable(const QString& name)
{
    const Table* table = findTable(name);
    if (!table)
        throw DbError(ErrorNumber::None, QStringLiteral("Table inconnue : %1").arg(name));
    return *table;
}

} // namespace

// Converts by the column's declared type, not by what the driver returned, so an integer the
// engine hands back as text still comes back as qlonglong.
QVariant fromStorage(ColumnType type, const QVariant& value)
{
    // A stored NULL stays a null QVariant for every type, so an empty field and a zero stay
    // distinct.
    if (value.isNull())
        return {};
    switch (type) {
    case ColumnType::Text:
        return value.toString();
    case ColumnType::Integer:
        return value.toLongLong();
    case ColumnType::Double:
        return value.toDouble();
    case ColumnType::Date:
        // A QDate is kept as it is; a text keeps only its first ten characters, so yyyy-MM-dd
        // followed by a time parses as its date, and any text that is not ISO gives an invalid
        // QDate.
        if (value.metaType().id() == QMetaType::QDate)
            return value;
        return QDate::fromString(value.toString().left(10), Qt::ISODate);
    }
    // Reached only for a type outside the four cases.
    return value;
}

// Null and, outside Text columns, the empty string both become a null typed as QString, so
// clearing a numeric or date field stores NULL; on a Text column the empty string is kept. A QDate
// becomes its yyyy-MM-dd text; anything else goes as it is.
QVariant RecordSet::toStorage(ColumnType type, const QVariant& value)
{
    if (value.isNull())
        return QVariant(QMetaType::fromType<QString>());
    if (type != ColumnType::Text && value.metaType().id() == QMetaType::QString && value.toString().isEmpty())
        return QVariant(QMetaType::fromType<QString>());
    if (type == ColumnType::Date && value.metaType().id() == QMetaType::QDate)
        return value.toDate().toString(Qt::ISODate);
    return value;
}

RecordSet RecordSet::open(const DbConfig& config, const QString& tableName, const QVector<Condition>& where)
{
    // Throws before any connection is opened when the table is not in the schema.
    const Table& table = requireTable(tableName);
    RecordSet set;
    set.m_config = config;
    set.m_table = table.name;
    set.m_columns = table.columnNames();

    QStringList conditions;
    QVariantList values;
    for (const Condition& condition : where) {
        // Going through the schema column makes an unknown column throw and puts the schema's
        // spelling into the SQL whatever case the caller wrote; the value itself is only bound,
        // never put into the text.
        const Column& column = set.requireColumn(condition.column);
        conditions << column.name + QStringLiteral(" = ?");
        values << toStorage(column.type, condition.value);
    }
    // The key comes first, so query.value(0) is the key and column i of the table is at value(i +
    // 1).
    QString sql =
        QStringLiteral("SELECT %1, %2 FROM %3").arg(kRowKey, set.m_columns.join(QStringLiteral(", ")), table.name);
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // Rows are held in key order: keys 7, 3, 12 are held as 3, 7, 12.
    sql += QStringLiteral(" ORDER BY ") + kRowKey;

    // This connection lives only for the read; later writes open their own or use the caller's.
    Connection connection(config);
    QSqlQuery query = connection.exec(sql, values);
    while (query.next()) {
        set.m_keys << query.value(0).toLongLong();
        QVector<QVariant> row;
        row.reserve(set.m_columns.size());
        // Walks table.columns, in the same order as columnNames() in the SELECT, so each value is
        // converted by its own column's type.
        for (int i = 0; i < int(table.columns.size()); ++i)
            row << fromStorage(table.columns[size_t(i)].type, query.value(i + 1));
        set.m_rows << row;
    }
    // -1 marks no current row when nothing matched.
    set.m_current = set.m_rows.isEmpty() ? -1 : 0;
    return set;
}

// Looked up again on each call; null for a default-constructed set, whose table name is empty.
const Table* RecordSet::table() const { return findTable(m_table); }

// The lookup ignores case, so "ETCODE" finds etcode; the returned Column carries the schema's
// spelling, which value() and setValue() use to find the index in m_columns.
const Column& RecordSet::requireColumn(const QString& column) const
{
    const Column* c = requireTable(m_table).column(column);
    if (!c)
        throw DbError(ErrorNumber::None, QStringLiteral("Colonne inconnue : %1").arg(column));
    return *c;
}

// Both ends stop rather than wrap: moveNext() on the last row and movePrevious() on the first
// leave the current row as it is, and on an empty set the index stays -1.
void RecordSet::moveFirst() { m_current = isEmpty() ? -1 : 0; }
void RecordSet::movePrevious()
{
    if (m_current > 0)
        --m_current;
}
void RecordSet::moveNext()
{
    if (m_current + 1 < count())
        ++m_current;
}
// On an empty set count() - 1 is -1, the same no-current mark moveFirst() gives.
void RecordSet::moveLast() { m_current = count() - 1; }

ColumnType RecordSet::columnType(const QString& column) const { return requireColumn(column).type; }

QVariant RecordSet::value(const QString& column) const
{
    const int index = m_columns.indexOf(requireColumn(column).name);
    // While adding or editing, the pending row answers even when there is no current row;
    // otherwise no current row gives a null QVariant.
    if (m_mode != EditMode::None)
        return m_pending.value(index);
    return hasCurrent() ? m_rows[m_current].value(index) : QVariant();
}

void RecordSet::addNew()
{
    // Starts from one null per column and discards any pending row not yet written or cancelled.
    m_pending = QVector<QVariant>(m_columns.size());
    m_mode = EditMode::Adding;
}

void RecordSet::edit()
{
    if (!hasCurrent())
        throw DbError(ErrorNumber::NoCurrentRecord, QStringLiteral("Aucun enregistrement courant."));
    // The pending row starts as a copy of the row read, so columns the caller does not set are
    // written back unchanged.
    m_pending = m_rows[m_current];
    m_mode = EditMode::Editing;
}

void RecordSet::setValue(const QString& column, const QVariant& value)
{
    if (m_mode == EditMode::None)
        throw DbError(ErrorNumber::UpdateWithoutEdit, QStringLiteral("Mise à jour sans AddNew ni Edit."));
    const Column& c = requireColumn(column);
    // The round trip gives the pending value the type a read would give: "12" set on an Integer
    // column is held as the qlonglong 12, "" on a Date column as null, so keep() stores rows of
    // the same types as those read.
    m_pending[m_columns.indexOf(c.name)] = fromStorage(c.type, toStorage(c.type, value));
}

void RecordSet::update()
{
    if (m_mode == EditMode::None)
        throw DbError(ErrorNumber::UpdateWithoutEdit, QStringLiteral("Mise à jour sans AddNew ni Edit."));
    // keep() runs only after commit() returns, so when the write or the commit throws, the mode
    // and pending row stay as they were and the caller can write again or cancel.
    Connection connection(m_config);
    TransactionGuard transaction(connection);
    write(connection);
    transaction.commit();
    keep();
}

void RecordSet::update(Connection& connection)
{
    if (m_mode == EditMode::None)
        throw DbError(ErrorNumber::UpdateWithoutEdit, QStringLiteral("Mise à jour sans AddNew ni Edit."));
    // No transaction of its own: the lock lockRow() takes lasts until the caller's transaction
    // ends.
    write(connection);
    keep();
}

void RecordSet::requireUnchanged(Connection& connection)
{
    const qlonglong key = m_keys[m_current];
    const std::optional<QVector<QVariant>> stored = lockRow(connection, requireTable(m_table), key);
    if (!stored)
        throw ConflictError(ConflictError::Kind::Gone, key);
    // Both sides went through fromStorage, so the comparison is in the program's types; a
    // difference in any column, touched by the edit or not, is a conflict.
    if (*stored != m_rows[m_current]) {
        // What another workstation wrote becomes what was read: cancelling
        // shows it, and writing again replaces it knowingly.
        m_rows[m_current] = *stored;
        throw ConflictError(ConflictError::Kind::Changed, key, *stored);
    }
}

void RecordSet::write(Connection& connection)
{
    const Table& table = requireTable(m_table);
    QVariantList values;
    for (int i = 0; i < m_columns.size(); ++i)
        values << toStorage(table.columns[size_t(i)].type, m_pending[i]);

    if (m_mode == EditMode::Adding) {
        QSqlQuery query = connection.exec(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                .arg(m_table, m_columns.join(QStringLiteral(", ")), placeholders(int(m_columns.size())), kRowKey),
            values);
        // RETURNING hands back the new row's key; -1 is kept when no row came back.
        m_addedKey = query.next() ? query.value(0).toLongLong() : -1;
        return;
    }
    // Only a row unchanged since it was read is rewritten, and the check leaves it locked until
    // the transaction ends.
    requireUnchanged(connection);
    QStringList sets;
    for (const QString& column : m_columns)
        sets << column + QStringLiteral(" = ?");
    // Every column is set, so the key goes last to fill the final placeholder, the one in the
    // WHERE.
    values << m_keys[m_current];
    connection.exec(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(m_table, sets.join(QStringLiteral(", ")), kRowKey), values);
}

void RecordSet::keep()
{
    if (m_mode == EditMode::Adding) {
        // A new row is appended at the end and becomes current, whatever its key and whether or
        // not it meets the conditions the set was opened with.
        m_keys << m_addedKey;
        m_rows << m_pending;
        m_current = count() - 1;
    } else {
        m_rows[m_current] = m_pending;
    }
    m_mode = EditMode::None;
    m_pending.clear();
}

void RecordSet::cancelUpdate()
{
    // Only the pending row is dropped; a row refreshed by a conflict keeps what was stored.
    m_mode = EditMode::None;
    m_pending.clear();
}

void RecordSet::deleteCurrent()
{
    if (!hasCurrent())
        throw DbError(ErrorNumber::NoCurrentRecord, QStringLiteral("Aucun enregistrement courant."));
    Connection connection(m_config);
    TransactionGuard transaction(connection);
    // Same order as update(): the rows held here change only after the commit.
    removeStored(connection);
    transaction.commit();
    dropCurrent();
}

void RecordSet::deleteCurrent(Connection& connection)
{
    if (!hasCurrent())
        throw DbError(ErrorNumber::NoCurrentRecord, QStringLiteral("Aucun enregistrement courant."));
    removeStored(connection);
    dropCurrent();
}

void RecordSet::removeStored(Connection& connection)
{
    try {
        requireUnchanged(connection);
    } catch (const ConflictError& conflict) {
        // A row already gone is what the user asked for.
        if (conflict.kind() != ConflictError::Kind::Gone)
            throw;
        // With the stored row already gone, no DELETE runs and dropCurrent() still removes the row
        // from those held here; a Changed conflict propagates instead and nothing is deleted.
        return;
    }
    connection.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_table, kRowKey), {m_keys[m_current]});
}

void RecordSet::dropCurrent()
{
    // The following row shifts into the current index; deleting the last of three rows (index 2)
    // leaves two, so the index falls back to 1, and deleting the only row leaves -1.
    m_keys.removeAt(m_current);
    m_rows.removeAt(m_current);
    if (m_current >= count())
        m_current = count() - 1;
}

std::optional<QVector<QVariant>> lockRow(Connection& connection, const Table& table, qlonglong key)
{
    // A write that changes nothing takes the row (and, on SQLite, the
    // database) for this transaction before it is read, so no other
    // workstation can slip a change in between the comparison and the write.
    QSqlQuery touch =
        connection.exec(QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %2 = ?").arg(table.name, kRowKey), {key});
    // No row had the key, so it was deleted meanwhile and nothing is read.
    if (touch.numRowsAffected() < 1)
        return std::nullopt;
    // The columns are read in schema order without the key, giving the same shape and types as a
    // row RecordSet holds, so the two compare directly.
    QSqlQuery query = connection.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                          .arg(table.columnNames().join(QStringLiteral(", ")), table.name, kRowKey),
                                      {key});
    if (!query.next())
        return std::nullopt;
    QVector<QVariant> row;
    for (int i = 0; i < int(table.columns.size()); ++i)
        row << fromStorage(table.columns[size_t(i)].type, query.value(i));
    return row;
}

} // namespace store
