#pragma once

#include "store/bilingual.h"
#include "store/database.h"
#include "store/schema.h"

#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>
#include <vector>

namespace store::report {

struct Parameter {
    QString name;
    ColumnType type;
};

struct Sum {
    QString alias;
    QString column;
};

// A two-level report: one parent row per distinct set of values of the "by"
// columns, holding its child rows and the sums over them; with no "by"
// columns, one parent row over every row.
struct Grouping {
    QStringList by;
    std::vector<Sum> sums;
};

// A named query of the report layer: its values come from the positional "?"
// parameters, in order.
struct Command {
    QString name;
    QString sql;
    std::vector<Parameter> parameters;
    std::optional<Grouping> grouping;
};

// Rows with named columns; names are found without regard to case, since
// PostgreSQL folds unquoted aliases to lower case.
struct Rows {
    QStringList columns;
    std::vector<QVector<QVariant>> rows;

    int columnIndex(const QString& column) const;
};

// What a command leaves for its report.
struct Result {
    QString name;
    Rows detail;
    bool grouped = false;
    Rows parents;                           // the "by" columns, then the sums
    std::vector<std::vector<int>> children; // per parent, indexes into detail.rows
};

// Runs the command with its values (converted to the parameters' types) and
// groups its rows. Throws DbError, also for a value that does not fit its
// parameter.
Result run(const DbConfig& config, const Command& command, const QVariantList& values);
Result run(Connection& connection, const Command& command, const QVariantList& values);

// The grouping step alone. Parents come in the order of their first row; empty
// or non-numeric values add nothing, and a sum that got nothing is empty.
Result group(const QString& name, Rows rows, const std::optional<Grouping>& grouping);

// A value typed for a parameter (command line, request screen), in the
// parameter's type; an empty QVariant and the refusal, in both languages, when
// it does not fit.
QVariant parameterValue(const Parameter& parameter, const QString& text, Bilingual* error);

} // namespace store::report
