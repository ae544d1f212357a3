#pragma once

#include "store/database.h"

#include <QSqlQuery>
#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace store {

// Rows into one table, their values given one after another in the order of
// `columns` (names separated by ", "), all through one statement prepared
// once. Within the caller's transaction. flush() writes the last rows.
// Throws DbError.
//
// SQLite runs each statement in the program, where binding a value through
// Qt costs more than SQLite's own work on it: each row is bound by SQLite's
// interface and run as it comes; a text given as such is bound as UTF-8, the
// store's own encoding, so SQLite neither copies nor converts it again.
// A PostgreSQL server answers each statement
// over the network: rows go to it a couple of hundred a statement.
class RowInserter {
public:
    RowInserter(Connection& connection, const QString& table, const QString& columns);
    ~RowInserter();
    RowInserter(const RowInserter&) = delete;
    RowInserter& operator=(const RowInserter&) = delete;

    void add(const QVariant& value);
    // The same for a value of known kind, without a QVariant around it. A
    // null QString is the empty text; NULL is addNull().
    void addText(const QString& text);
    void addNumber(double value);
    void addInteger(qlonglong value);
    void addNull();
    void flush();

private:
    void prepare(QSqlQuery& q, int rows) const;
    void run(QSqlQuery& q);
    void bindSqlite(int index, const QVariant& value);
    // Binds the next value on SQLite by `bind(statement, index)`; steps
    // once the row is whole.
    template <typename Bind>
    void next(Bind bind);

    Connection& m_connection;
    QString m_table;
    QString m_columns;
    int m_perRow;
    int m_bound = 0; // values of rows not yet written
    sqlite3_stmt* m_statement = nullptr;
    std::vector<QByteArray> m_texts; // the UTF-8 of the row's texts, bound as they are
    std::optional<QSqlQuery> m_full; // PostgreSQL's
};

} // namespace store
