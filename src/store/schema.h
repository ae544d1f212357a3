#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace store {

enum class ColumnType { Text, Integer, Double, Date };

struct Column {
    QString name;
    ColumnType type;
};

struct Table {
    QString name;
    std::vector<Column> columns;
    QStringList uniqueKey; // empty when the table has no natural key
    std::vector<QStringList> indexes;

    const Column* column(const QString& columnName) const;
    QStringList columnNames() const;
};

// Every table carries this hidden key of the store's own, so that a screen can
// change or delete exactly the row it shows even where the data has no key.
inline const QString kRowKey = QStringLiteral("rowkey");

// The work tables of the register and of the IFTA computation (ltfute, ltfudi,
// t_usa, t_calcul, t_res) carry this column: the session (a number) of the
// program that filled the row. Every read and delete of those tables filters on it.
inline const QString kWorkSession = QStringLiteral("wksess");
inline const QStringList kWorkTables = {QStringLiteral("ltfute"), QStringLiteral("ltfudi"), QStringLiteral("t_usa"),
                                        QStringLiteral("t_calcul"), QStringLiteral("t_res")};
// One row per running program's session: when it started and when it was last
// seen running (seconds since 1970, UTC), so that the rows of a program that
// was killed can be told from those of one still at work.
inline const QString kSessionTable = QStringLiteral("torva_sessions");

const std::vector<Table>& schemaTables();
// The quarters' rates and the filed returns, which an upgrade step creates.
const std::vector<Table>& filingTables();
// The kept record of each GPS track file brought in, one row per file and
// unit, naming the trip sheet made from it.
const Table& gpsTracksTable();
const Table* findTable(const QString& name);

struct Jurisdiction {
    const char* code;
    const char* name;
    const char* country;
};
// IFTA member jurisdictions a new database starts with; their rates change
// every quarter, so they are left for the office to enter.
const std::vector<Jurisdiction>& memberJurisdictions();

} // namespace store
