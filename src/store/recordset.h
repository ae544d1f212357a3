#pragma once

#include "store/database.h"
#include "store/schema.h"

#include <QVariant>
#include <QVector>
#include <optional>

namespace store {

struct Condition {
    QString column;
    QVariant value;
};

// The rows a record screen works on: a whole table or the result of a query by
// form, with a current row, navigation, and the add / edit / write / cancel /
// delete of the current row. Rows are read once; a write targets the row by
// its hidden key, on a connection of its own or on the caller's.
class RecordSet {
public:
    enum class EditMode { None, Adding, Editing };

    RecordSet() = default;
    // Every row of the table that meets all the conditions (each "column = ?"),
    // positioned on the first row. Throws DbError.
    static RecordSet open(const DbConfig& config, const QString& table, const QVector<Condition>& where = {});

    const QString& tableName() const { return m_table; }
    const Table* table() const;
    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    bool hasCurrent() const { return m_current >= 0 && m_current < count(); }
    // The hidden key of the row being edited or shown; -1 while adding.
    qlonglong currentKey() const { return m_mode != EditMode::Adding && hasCurrent() ? m_keys[m_current] : -1; }

    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();

    // Value of a column of the current row, or of the pending row while editing.
    QVariant value(const QString& column) const;
    ColumnType columnType(const QString& column) const;

    EditMode editMode() const { return m_mode; }
    void addNew();
    void edit();
    void setValue(const QString& column, const QVariant& value);
    // Writes the pending row; on failure throws DbError (ConflictError when the
    // row changed or went meanwhile) and stays in edit.
    void update();
    // The same on the caller's connection, inside whatever transaction it
    // holds; the rows kept here take the write at once, so a caller that rolls
    // back opens the set again.
    void update(Connection& connection);
    void cancelUpdate();
    // Deletes the current row and moves to the next one, or to the last.
    void deleteCurrent();
    void deleteCurrent(Connection& connection);

private:
    void write(Connection& connection);
    void keep();
    void requireUnchanged(Connection& connection);
    void removeStored(Connection& connection);
    void dropCurrent();
    const Column& requireColumn(const QString& column) const;
    static QVariant toStorage(ColumnType type, const QVariant& value);

    DbConfig m_config;
    QString m_table;
    QStringList m_columns;
    QVector<qlonglong> m_keys;
    QVector<QVector<QVariant>> m_rows;
    QVector<QVariant> m_pending;
    int m_current = -1;
    EditMode m_mode = EditMode::None;
    qlonglong m_addedKey = -1;
};

// The stored row with that key, its columns in the program's types, held
// against other writers until the caller's transaction ends; nothing when the
// row is gone. Throws DbError.
std::optional<QVector<QVariant>> lockRow(Connection& connection, const Table& table, qlonglong key);

// A stored value in the program's types whatever the engine returned:
// QDate for dates, qlonglong, double or QString, or a null QVariant.
QVariant fromStorage(ColumnType type, const QVariant& value);

} // namespace store
