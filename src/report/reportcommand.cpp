/*
 * Runs a report command's SQL with its values and shapes the rows into detail rows and, when
 * grouped, parent rows with sums. run checks the number of values, converts each through
 * boundValue, executes, then reads each result column back into the program's types by looking its
 * name up among every schema table's columns. group then gives each detail row to a parent keyed
 * by its "by" values, in order of first appearance, and adds the summed columns as Decimals before
 * storing each total as a double.
 */
#include "report/reportcommand.h"

#include "report/texts.h"
#include "store/decimal.h"
#include "store/recordset.h"
#include "store/textvalues.h"

#include <QDate>
#include <QHash>
#include <QSqlRecord>

namespace store::report {

namespace {

using store::Decimal;

// Every stored column has one type wherever it appears, so a result column is
// read back in the program's types by its name alone; computed columns keep
// what the engine gave.
const QHash<QString, ColumnType>& storedTypes()
{
    // Built once on first call; where two tables share a column name, QHash::insert keeps the
    // later type, which the rule above makes harmless.
    static const QHash<QString, ColumnType> types = [] {
        QHash<QString, ColumnType> map;
        for (const Table& table : schemaTables())
            for (const Column& column : table.columns)
                map.insert(column.name, column.type);
        return map;
    }();
    return types;
}

QVariant boundValue(const Parameter& parameter, const QVariant& value)
{
    // A null value binds as a typed null string, so the query receives SQL NULL whatever the
    // parameter's type.
    if (value.isNull())
        return QVariant(QMetaType::fromType<QString>());
    // Dates go as yyyy-MM-dd text.
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().toString(Qt::ISODate);
    if (parameter.type == ColumnType::Text)
        return value.toString();
    // Text for a non-text parameter is parsed as typed input: "12" for an Integer parameter
    // becomes the number 12, while "abc" throws InputError with the bilingual reason.
    if (value.metaType().id() == QMetaType::QString) {
        Bilingual error;
        QVariant converted = parameterValue(parameter, value.toString(), &error);
        if (!error.isEmpty())
            throw InputError(QStringLiteral("0"), error);
        return parameter.type == ColumnType::Date ? converted.toDate().toString(Qt::ISODate) : converted;
    }
    // Values of any other type go through as given, unchecked against the parameter's type.
    return value;
}

// Blank and non-numeric values take no part in a sum. Each figure adds as the
// decimal it stands for, so that a total is the exact sum of its lines.
bool addTo(Decimal& total, const QVariant& value)
{
    if (value.isNull())
        return false;
    bool ok = false;
    const double number =
        value.metaType().id() == QMetaType::QString ? store::LireNombre(value.toString(), &ok) : value.toDouble(&ok);
    if (ok)
        total += Decimal::fromDouble(number);
    return ok;
}

QString groupKey(const QVector<QVariant>& row, const QVector<int>& columns)
{
    QString key;
    for (int column : columns) {
        const QVariant& value = row[column];
        // Empty and blank are different groups, as they are different values.
        key += value.isNull() ? QStringLiteral("\x01") : QStringLiteral("\x02") + value.toString();
        key += QLatin1Char('\x1f');
    }
    return key;
}

int requireColumn(const Rows& rows, const QString& column, const QString& command)
{
    const int index = rows.columnIndex(column);
    // A grouping that names a column the query did not return is refused here, before any row is
    // grouped.
    if (index < 0)
        throw DbError(store::ErrorNumber::None, QStringLiteral("La commande %1 n'a pas de colonne %2").arg(command, column));
    return index;
}

} // namespace

int Rows::columnIndex(const QString& column) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant parameterValue(const Parameter& parameter, const QString& text, Bilingual* error)
{
    const QString trimmed = text.trimmed();
    bool ok = true;
    QVariant value;
    switch (parameter.type) {
    case ColumnType::Text:
        // Text keeps the input untrimmed; the other types parse the trimmed text.
        return text;
    case ColumnType::Integer:
        // An empty text fails toLongLong, so a blank value is refused for Integer, as it is for
        // Date.
        value = trimmed.toLongLong(&ok);
        break;
    case ColumnType::Double:
        value = store::LireNombre(trimmed, &ok);
        break;
    case ColumnType::Date: {
        // dd-MM-yyyy is tried first, then ISO yyyy-MM-dd.
        QDate date = QDate::fromString(trimmed, QStringLiteral("dd-MM-yyyy"));
        if (!date.isValid())
            date = QDate::fromString(trimmed, Qt::ISODate);
        ok = date.isValid();
        value = date;
        break;
    }
    }
    if (!ok) {
        *error = store::report::text::invalidValue(parameter.name, text);
        return {};
    }
    return value;
}

Result run(const DbConfig& config, const Command& command, const QVariantList& values)
{
    Connection connection(config);
    return run(connection, command, values);
}

Result run(Connection& connection, const Command& command, const QVariantList& values)
{
    // A wrong count is refused before any value is converted or any query runs.
    if (values.size() != int(command.parameters.size()))
        throw InputError(store::ErrorNumber::None, QStringLiteral("La commande %1 attend %2 valeurs, %3 données")
                                                  .arg(command.name)
                                                  .arg(command.parameters.size())
                                                  .arg(values.size()));
    QVariantList bound;
    for (int i = 0; i < values.size(); ++i)
        bound << boundValue(command.parameters[size_t(i)], values[i]);

    QSqlQuery query = connection.exec(command.sql, bound);
    Rows rows;
    const QSqlRecord record = query.record();
    QVector<std::optional<ColumnType>> types;
    for (int i = 0; i < record.count(); ++i) {
        rows.columns << record.fieldName(i);
        // Lowered for the lookup; a column not found, such as a computed expression, keeps the
        // engine's value unconverted.
        const auto found = storedTypes().constFind(record.fieldName(i).toLower());
        types << (found == storedTypes().constEnd() ? std::nullopt : std::optional<ColumnType>(*found));
    }
    while (query.next()) {
        QVector<QVariant> row(record.count());
        for (int i = 0; i < record.count(); ++i)
            row[i] = types[i] ? fromStorage(*types[i], query.value(i)) : query.value(i);
        rows.rows.push_back(std::move(row));
    }
    // Always goes through group, which returns the rows ungrouped when the command has no
    // grouping.
    return group(command.name, std::move(rows), command.grouping);
}

Result group(const QString& name, Rows rows, const std::optional<Grouping>& grouping)
{
    Result result;
    result.name = QStringLiteral("rs") + name;
    result.detail = std::move(rows);
    if (!grouping)
        return result;
    result.grouped = true;

    QVector<int> by;
    for (const QString& column : grouping->by) {
        by << requireColumn(result.detail, column, name);
        result.parents.columns << result.detail.columns[by.last()];
    }
    QVector<int> summed;
    for (const Sum& sum : grouping->sums) {
        summed << requireColumn(result.detail, sum.column, name);
        result.parents.columns << sum.alias;
    }

    QHash<QString, int> parentOf;
    std::vector<std::vector<Decimal>> totals;
    std::vector<std::vector<bool>> anyValue;
    auto addParent = [&](const QVector<QVariant>& row) {
        QVector<QVariant> parent;
        for (int column : by)
            parent << row[column];
        result.parents.rows.push_back(parent);
        result.children.emplace_back();
        totals.emplace_back(summed.size(), Decimal());
        anyValue.emplace_back(summed.size(), false);
        return int(result.parents.rows.size()) - 1;
    };
    // With no "by" columns one parent exists before any row, so every row goes to parent 0, and
    // even no rows leave one parent with empty sums.
    if (by.isEmpty())
        addParent({});
    for (int r = 0; r < int(result.detail.rows.size()); ++r) {
        const QVector<QVariant>& row = result.detail.rows[size_t(r)];
        int parent = 0;
        if (!by.isEmpty()) {
            const QString key = groupKey(row, by);
            auto found = parentOf.constFind(key);
            // Example: "by" values A, B, A make parents A at 0 and B at 1, with children [0, 2]
            // and [1].
            parent = found != parentOf.constEnd() ? *found : parentOf.insert(key, addParent(row)).value();
        }
        result.children[size_t(parent)].push_back(r);
        for (int s = 0; s < summed.size(); ++s)
            if (addTo(totals[size_t(parent)][size_t(s)], row[summed[s]]))
                anyValue[size_t(parent)][size_t(s)] = true;
    }
    for (size_t p = 0; p < result.parents.rows.size(); ++p)
        for (int s = 0; s < summed.size(); ++s)
            result.parents.rows[p] << (anyValue[p][size_t(s)] ? QVariant(totals[p][size_t(s)].toDouble()) : QVariant());
    return result;
}

} // namespace store::report
