#pragma once

#include "store/database.h"

#include <QStringList>
#include <QVector>

// The user profiles as the users grid edits them: every row of ltcous, changed
// in memory and written back in one go.
namespace reference::userlist {

// The ltcous columns in the grid's order.
const QStringList& columns();

struct UserRow {
    qlonglong key = -1; // hidden row key; -1 for a row not stored yet
    QStringList values; // one text per column, in the grid's order
    QStringList read;   // the values as read from the store
    bool changed = false;

    bool isBlank() const;
};

// Every stored profile, in the order of their row keys. Throws store::DbError.
QVector<UserRow> readAll(const store::DbConfig& config);

// What keeps the rows from being saved.
struct Problem {
    enum class Kind { None, MissingName, DuplicateName };
    Kind kind = Kind::None;
    int row = -1; // index of the offending row
    QString name;
};
// New rows left blank are not counted: they are simply not saved.
Problem check(const QVector<UserRow>& rows);

// Deletes, changes and adds as one transaction: all of it is written or none.
// A row changed or deleted here must still hold what was read: otherwise
// store::ConflictError, naming the first such row, and nothing is written.
// Throws store::DbError.
void save(const store::DbConfig& config, const QVector<UserRow>& rows, const QVector<UserRow>& deleted);

// After a conflict, the row as the store now holds it becomes what was read
// (a row now gone becomes a new one), so that saving again writes what was
// typed knowingly. Returns the index of that row among `rows`, or -1.
int takeConflict(QVector<UserRow>& rows, QVector<UserRow>& deleted, const store::ConflictError& conflict);

} // namespace reference::userlist
