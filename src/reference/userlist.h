#pragma once

#include "store/database.h"

#include <QStringList>
#include <QVector>

// The user profiles as the users grid edits them: every row of ltcous, changed
// in memory and written back in one go.
namespace userlist {

// The ltcous columns in the grid's order.
const QStringList& columns();

struct UserRow {
    qlonglong key = -1; // hidden row key; -1 for a row not stored yet
    QStringList values; // one text per column, in the grid's order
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
// Throws store::DbError.
void save(const store::DbConfig& config, const QVector<UserRow>& rows, const QVector<qlonglong>& deletedKeys);

} // namespace userlist
