/*
 * Takes values one by one for rows of a single INSERT target, counting them into whole rows of
 * m_perRow values. On SQLite it drives a one-row statement through SQLite's C interface on the
 * connection's own handle, binding each value by position, then stepping and resetting the
 * statement as each row completes. On PostgreSQL it binds into a QSqlQuery prepared for
 * kRowsPerStatement rows and executes it each time it fills. flush() sends any remaining rows
 * through a statement sized for them, then releases both statements.
 */
#include "store/rowinserter.h"

#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>

namespace store {

namespace {

// With five columns a full PostgreSQL statement carries 1000 bound values.
constexpr int kRowsPerStatement = 200;

// Qt's SQLite driver hands out its connection as a QVariant whose type is named "sqlite3*"; any
// other driver or type throws before the pointer is read.
sqlite3* sqliteHandle(QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw DbError(ErrorNumber::None, QStringLiteral("Pilote SQLite sans accès à sa connexion"));
    // The variant's data is the pointer itself, so it is read through a pointer to it.
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The SQLite result code becomes the error number, as text, beside SQLite's message for that
// connection.
[[noreturn]] void fail(sqlite3* db, int code)
{
    throw DbError(QString::number(code), QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace

// m_perRow counts columns by commas: "a, b, c" gives 3.
RowInserter::RowInserter(Connection& connection, const QString& table, const QString& columns)
    : m_connection(connection), m_table(table), m_columns(columns), m_perRow(int(columns.count(QLatin1Char(',')) + 1))
{
    // On PostgreSQL m_statement stays null and every value goes to m_full.
    if (connection.config().isPostgres()) {
        m_full.emplace(connection.db());
        prepare(*m_full, kRowsPerStatement);
        return;
    }
    sqlite3* db = sqliteHandle(connection.db());
    const QByteArray sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, placeholders(m_perRow)).toUtf8();
    const int code = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_statement, nullptr);
    if (code != SQLITE_OK)
        fail(db, code);
    // One UTF-8 buffer per column, reused row after row by addText().
    m_texts.resize(size_t(m_perRow));
}

// sqlite3_finalize on a null statement does nothing, so this also holds after flush() and on
// PostgreSQL.
RowInserter::~RowInserter() { sqlite3_finalize(m_statement); }

// Repeats the group of m_perRow placeholders once per row into one multi-row VALUES list; a failed
// prepare throws with the driver's error.
void RowInserter::prepare(QSqlQuery& q, int rows) const
{
    QStringList marks;
    for (int i = 0; i < rows; ++i)
        marks << QLatin1Char('(') + placeholders(m_perRow) + QLatin1Char(')');
    if (!q.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(m_table, m_columns, marks.join(QLatin1Char(',')))))
        throw DbError(q.lastError());
}

void RowInserter::run(QSqlQuery& q)
{
    if (!q.exec())
        throw DbError(q.lastError());
    // The rows bound so far are written, so counting starts again for the next statement.
    m_bound = 0;
}

void RowInserter::bindSqlite(int index, const QVariant& value)
{
    int code = SQLITE_OK;
    if (value.isNull()) {
        code = sqlite3_bind_null(m_statement, index);
    } else {
        // Only Int, LongLong and Short go as integers and Double as a real; any other type, a bool
        // or a date among them, goes as its toString() text.
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
            code = sqlite3_bind_int64(m_statement, index, value.toLongLong());
            break;
        case QMetaType::Double:
            code = sqlite3_bind_double(m_statement, index, value.toDouble());
            break;
        default: {
            // Bound as Qt's driver binds it: the text, copied by SQLite.
            const QString text = value.toString();
            // The length is in bytes, two per UTF-16 code unit, and SQLITE_TRANSIENT makes SQLite
            // copy the text before the local string goes away.
            code = sqlite3_bind_text16(m_statement, index, text.utf16(), int(text.size() * sizeof(char16_t)),
                                       SQLITE_TRANSIENT);
        }
        }
    }
    if (code != SQLITE_OK)
        fail(sqlite3_db_handle(m_statement), code);
}

template <typename Bind>
void RowInserter::next(Bind bind)
{
    // SQLite numbers parameters from 1, so the count is raised before it serves as the index.
    const int code = bind(m_statement, ++m_bound);
    if (code != SQLITE_OK)
        fail(sqlite3_db_handle(m_statement), code);
    if (m_bound < m_perRow)
        return;
    // The row is complete: the counter restarts, the statement runs once and is reset so the next
    // row reuses it.
    m_bound = 0;
    const int stepped = sqlite3_step(m_statement);
    sqlite3_reset(m_statement);
    if (stepped != SQLITE_DONE)
        fail(sqlite3_db_handle(m_statement), stepped);
}

void RowInserter::add(const QVariant& value)
{
    if (m_full) {
        // Qt's positional binding counts from 0, so m_bound is first the index, then the count.
        m_full->bindValue(m_bound++, value);
        // With five columns this runs at the 1000th value, after 200 rows.
        if (m_bound == kRowsPerStatement * m_perRow)
            run(*m_full);
        return;
    }
    next([&](sqlite3_stmt*, int index) {
        bindSqlite(index, value);
        return SQLITE_OK;
    });
}

void RowInserter::addText(const QString& text)
{
    if (m_full)
        return add(text);
    next([&](sqlite3_stmt* statement, int index) {
        // Kept until the row is stepped, so SQLite need not copy it.
        QByteArray& utf8 = m_texts[size_t(index - 1)];
        utf8 = text.toUtf8();
        return sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    });
}

void RowInserter::addNumber(double value)
{
    if (m_full)
        return add(value);
    next([&](sqlite3_stmt* statement, int index) { return sqlite3_bind_double(statement, index, value); });
}

void RowInserter::addInteger(qlonglong value)
{
    if (m_full)
        return add(value);
    next([&](sqlite3_stmt* statement, int index) { return sqlite3_bind_int64(statement, index, value); });
}

void RowInserter::addNull()
{
    if (m_full)
        return add(QVariant(QMetaType::fromType<QString>()));
    next([](sqlite3_stmt* statement, int index) { return sqlite3_bind_null(statement, index); });
}

void RowInserter::flush()
{
    if (m_full && m_bound > 0) {
        QSqlQuery rest(m_connection.db());
        // Only the leftover rows: with five columns and 450 rows added, two full statements ran
        // and 250 values remain, so this statement holds 50 rows.
        prepare(rest, m_bound / m_perRow);
        // The values are copied from the full statement's bindings, positions 0 to m_bound - 1.
        for (int k = 0; k < m_bound; ++k)
            rest.bindValue(k, m_full->boundValue(k));
        run(rest);
    }
    // A statement still prepared on the table would keep SQLite from dropping it.
    m_full.reset();
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
}

} // namespace store
