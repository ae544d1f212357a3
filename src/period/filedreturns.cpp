/*
 * Stores and reads back filed fuel-tax returns. fileReturn checks that the request is a whole
 * quarter, has no earlier filing unless it is an amendment, and has no blocking findings unless
 * forced; it then writes a header row, its lines and the rates used in one transaction, under a
 * table lock where the dialect gives one. filedReturns reads headers alone, while readFiledReturn
 * and latestFiledFor read a whole return with its lines and rates. Figures are stored as text so
 * that a reprint matches the first print. The INSERT and the readers share one header column list,
 * and the readers' indices depend on its order.
 */
#include "period/filedreturns.h"

#include "period/iftareports.h"
#include "period/periodinput.h"
#include "period/texts.h"
#include "store/csv.h"
#include "store/dialect.h"

namespace period {

using reference::rateimport::quarterOf;

namespace {

// Figures are kept as the shortest decimal that reads back to the same
// number, so a reprint prints what the first print did.
QVariant storedText(double value) { return store::csv::writeNumber(value); }
QVariant storedText(const store::Decimal& value) { return value.toShortestString(); }
QVariant storedText(const std::optional<store::Decimal>& value)
{
    // A missing figure is written as a null typed as a string, so the column gets NULL and
    // optionalNumber reads it back as nullopt.
    return value ? storedText(*value) : QVariant(QMetaType::fromType<QString>());
}
// A null QString is stored as NULL, while an empty but non-null string stays an empty string.
QVariant storedText(const QString& value) { return value.isNull() ? QVariant(QMetaType::fromType<QString>()) : value; }
store::Decimal number(const QVariant& stored)
{
    // Text that does not parse gives a default-constructed Decimal instead of failing.
    return store::Decimal::fromText(stored.toString()).value_or(store::Decimal());
}
std::optional<store::Decimal> optionalNumber(const QVariant& stored)
{
    return stored.isNull() ? std::nullopt : std::optional(number(stored));
}
// member selects the year or the number. With no quarter the column gets a null int, which
// readHeader reads back as no rate quarter.
QVariant nullableInt(const std::optional<Quarter>& quarter, int Quarter::*member)
{
    return quarter ? QVariant((*quarter).*member) : QVariant(QMetaType::fromType<int>());
}

// Whole seconds with no zone or offset in the stored text.
const QString kTimestamp = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// The indices in readHeader (0 to 17) and the first 18 values of the INSERT in fileReturn follow
// this order, so changing it means changing both.
const QString kHeaderColumns = QStringLiteral(
    "return_id, company, first_period, last_period, first_state, last_state, first_unit, last_unit, rate_year, "
    "rate_quarter, total_distance, total_fuel, consumption, average_consumption, filed_at, profile, filing, forced");

FiledReturn readHeader(const QSqlQuery& q)
{
    FiledReturn filed;
    filed.id = q.value(0).toInt();
    // The braces fill IftaRequest in its declared member order from columns 1 to 7.
    filed.request = {q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString(),
                     q.value(5).toString(), q.value(6).toString(), q.value(7).toString()};
    // A null rate year means no rate quarter was recorded, and the quarter column is then not
    // read.
    if (!q.value(8).isNull())
        filed.rateQuarter = Quarter{q.value(8).toInt(), q.value(9).toInt()};
    filed.totalDistance = q.value(10).toDouble();
    filed.totalFuel = q.value(11).toDouble();
    filed.consumption = q.value(12).toDouble();
    filed.averageConsumption = number(q.value(13));
    filed.filedAt = QDateTime::fromString(q.value(14).toString(), kTimestamp);
    filed.profile = q.value(15).toString();
    filed.filing = q.value(16).toInt();
    filed.forced = q.value(17).toInt() != 0;
    return filed;
}

void readLinesAndRates(store::Connection& connection, FiledReturn& filed)
{
    // ORDER BY line_number returns the lines in the order fileReturn numbered them.
    QSqlQuery lines = connection.exec(QStringLiteral("SELECT etat, kmparc, kmtaxa, taux, fueltx, fuelpa, sumpar, "
                                                     "tauxtx, montpa, montnul, montto FROM filed_return_lines "
                                                     "WHERE return_id = ? ORDER BY line_number"),
                                      {filed.id});
    while (lines.next())
        filed.lines.push_back({lines.value(0).toString(), optionalNumber(lines.value(1)),
                               optionalNumber(lines.value(2)), optionalNumber(lines.value(3)), number(lines.value(4)),
                               optionalNumber(lines.value(5)), optionalNumber(lines.value(6)), number(lines.value(7)),
                               number(lines.value(8)), number(lines.value(9)), number(lines.value(10))});
    QSqlQuery rates = connection.exec(QStringLiteral("SELECT etcode, etnome, tax_rate, surtax_rate FROM "
                                                     "filed_return_rates WHERE return_id = ? ORDER BY etcode"),
                                      {filed.id});
    while (rates.next())
        filed.rates.push_back({rates.value(0).toString(), rates.value(1).toString(),
                               {rates.value(2).toString(), rates.value(3).toString()}});
}

// where is SQL text pasted into the query, and values are bound to its placeholders. With several
// matches, the one with the highest return_id, the latest filing, is returned.
std::optional<FiledReturn> readWhole(store::Connection& connection, const QString& where, const QVariantList& values)
{
    QSqlQuery q = connection.exec(
        QStringLiteral("SELECT %1 FROM filed_returns WHERE %2 ORDER BY return_id DESC").arg(kHeaderColumns, where),
        values);
    if (!q.next())
        return std::nullopt;
    FiledReturn filed = readHeader(q);
    readLinesAndRates(connection, filed);
    return filed;
}

} // namespace

void requireWholeReturn(store::Connection& connection, const IftaRequest& request)
{
    const int first = periodNumber(request.firstPeriod);
    const int last = periodNumber(request.lastPeriod);
    const Quarter quarter = quarterOf(first);
    const QString company = request.company.trimmed();
    const auto outside = [&](const QString& sql, const QVariantList& values) { return connection.exists(sql, values); };
    // Whole means the periods are exactly the quarter of the first period, and no jurisdiction, no
    // company unit, and no distance row of those periods falls outside the requested ranges; the
    // ranges are compared as SQL values, so codes compare as text.
    const bool whole =
        first == quarter.firstPeriod() && last == quarter.lastPeriod() &&
        !outside(QStringLiteral("SELECT 1 FROM ltetat WHERE etcode < ? OR etcode > ?"),
                 {request.firstState, request.lastState}) &&
        !outside(QStringLiteral("SELECT 1 FROM equipt WHERE eqcomp = ? AND (eqcode < ? OR eqcode > ?)"),
                 {company, request.firstEquipment, request.lastEquipment}) &&
        !outside(QStringLiteral("SELECT 1 FROM ltfukm WHERE kmcomp = ? AND kmperi BETWEEN ? AND ? AND "
                                "(kmetat < ? OR kmetat > ? OR kmcoeq < ? OR kmcoeq > ?)"),
                 {company, first, last, request.firstState, request.lastState, request.firstEquipment,
                  request.lastEquipment});
    if (!whole)
        throw text::notWholeReturn(company, request.firstPeriod.trimmed(), request.lastPeriod.trimmed());
}

std::vector<Finding> findingsStoppingFiling(store::Connection& connection, const IftaRequest& request)
{
    std::vector<Finding> stopping;
    // Only these four kinds stop a filing; any other finding is dropped here.
    for (Finding& f : checkBeforeFiling(connection, request.company.trimmed(), periodNumber(request.firstPeriod),
                                        periodNumber(request.lastPeriod)))
        if (f.kind == Finding::Kind::NotPosted || f.kind == Finding::Kind::NoTaxRate ||
            f.kind == Finding::Kind::OdometerGap || f.kind == Finding::Kind::OdometerOverlap)
            stopping.push_back(std::move(f));
    return stopping;
}

std::vector<Finding> checkFiling(store::Connection& connection, const IftaRequest& request, FilingChoice choice)
{
    // Checks run in this order, and the first to fail throws: whole quarter, then an earlier
    // filing against the amend flag, then blocking findings. The findings returned are non-empty
    // only when overFindings let them through.
    requireWholeReturn(connection, request);
    const std::optional<FiledReturn> earlier = latestFiledFor(connection, request);
    if (earlier && !choice.amended)
        throw text::alreadyFiled(earlier->id, earlier->filedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    if (!earlier && choice.amended)
        throw text::nothingToAmend();
    std::vector<Finding> findings = findingsStoppingFiling(connection, request);
    if (!findings.empty() && !choice.overFindings)
        throw text::findingsStopFiling(findingsReport(findings));
    return findings;
}

int fileReturn(store::Connection& connection, WorkSession session, const IftaRequest& request,
               const IftaResult& result, const QString& profile, const QDateTime& at, FilingChoice choice)
{
    store::TransactionGuard transaction(connection);
    // Two programs filing the same selection at once: the second sees the
    // first's return once it is kept, and is refused.
    const QString lock = store::dialect::lockTableForWriting(QStringLiteral("filed_returns"),
                                                             connection.config().isPostgres());
    // An empty lock statement skips both steps; the wait setting is sent first so that it applies
    // to the lock.
    if (!lock.isEmpty()) {
        connection.exec(store::dialect::boundedLockWait(true));
        connection.exec(lock);
    }
    // The checks run after the lock, so they see any return another program kept before it.
    const std::vector<Finding> findings = checkFiling(connection, request, choice);
    const std::optional<FiledReturn> earlier = latestFiledFor(connection, request);

    // The totals as the totals page computes them, not as the lines summed them.
    const store::report::Result totals = store::report::run(connection, fuelTaxesEntReport().command, {session});
    // A missing column or an empty result gives 0 rather than failing.
    const auto total = [&totals](const char* column) {
        const int index = totals.detail.columnIndex(QString::fromLatin1(column));
        return totals.detail.rows.empty() || index < 0 ? 0.0 : totals.detail.rows.front()[index].toDouble();
    };
    // The next id is one past the highest, or 1 on an empty table; it is computed inside the
    // locked transaction.
    const int id =
        connection.scalar(QStringLiteral("SELECT COALESCE(MAX(return_id), 0) + 1 FROM filed_returns")).toInt();
    // Eighteen header values plus three. filing is 1 for a first filing and one more than the
    // latest earlier one for an amendment, and forced is 1 when findings were let through. The
    // period numbers are also stored as numbers, for latestFiledFor and returnIncluding to
    // compare.
    connection.exec(QStringLiteral("INSERT INTO filed_returns (%1, first_number, last_number, last_posting) VALUES (%2)")
                        .arg(kHeaderColumns, store::placeholders(21)),
                    {id, request.company.trimmed(), request.firstPeriod, request.lastPeriod, request.firstState,
                     request.lastState, request.firstEquipment, request.lastEquipment,
                     nullableInt(result.rateQuarter, &Quarter::year), nullableInt(result.rateQuarter, &Quarter::number),
                     storedText(total("Tot_Dist")), storedText(total("Tot_Fuel")), storedText(total("Consom")),
                     storedText(result.averageConsumption), at.toString(kTimestamp), profile,
                     earlier ? earlier->filing + 1 : 1, findings.empty() ? 0 : 1, periodNumber(request.firstPeriod),
                     periodNumber(request.lastPeriod), result.lastPosting});
    int number = 0;
    // line_number starts at 1 and follows the order of result.lines.
    for (const IftaLine& line : result.lines)
        connection.exec(QStringLiteral("INSERT INTO filed_return_lines (return_id, line_number, etat, kmparc, kmtaxa, "
                                       "taux, fueltx, fuelpa, sumpar, tauxtx, montpa, montnul, montto) VALUES (%1)")
                            .arg(store::placeholders(13)),
                        {id, ++number, line.etat, storedText(line.kmparc), storedText(line.kmtaxa),
                         storedText(line.taux), storedText(line.fueltx), storedText(line.fuelpa),
                         storedText(line.sumpar), storedText(line.tauxtx), storedText(line.montpa),
                         storedText(line.montnul), storedText(line.montto)});
    for (const IftaResult::UsedRate& rate : result.rates)
        connection.exec(QStringLiteral("INSERT INTO filed_return_rates (return_id, etcode, etnome, tax_rate, "
                                       "surtax_rate) VALUES (?, ?, ?, ?, ?)"),
                        {id, rate.code, rate.name, storedText(rate.rates.tax), storedText(rate.rates.surtax)});
    transaction.commit();
    return id;
}

std::vector<FiledReturn> filedReturns(store::Connection& connection, const QString& company)
{
    // An empty or blank company lists every company's returns. Only headers are read; lines and
    // rates stay empty.
    QSqlQuery q = company.trimmed().isEmpty()
                      ? connection.exec(QStringLiteral("SELECT %1 FROM filed_returns ORDER BY return_id").arg(kHeaderColumns))
                      : connection.exec(QStringLiteral("SELECT %1 FROM filed_returns WHERE company = ? ORDER BY return_id")
                                            .arg(kHeaderColumns),
                                        {company.trimmed()});
    std::vector<FiledReturn> list;
    while (q.next())
        list.push_back(readHeader(q));
    return list;
}

std::optional<FiledReturn> readFiledReturn(store::Connection& connection, int id)
{
    return readWhole(connection, QStringLiteral("return_id = ?"), {id});
}

std::optional<FiledReturn> latestFiledFor(store::Connection& connection, const IftaRequest& request)
{
    return readWhole(connection,
                     QStringLiteral("company = ? AND first_number = ? AND last_number = ? AND first_state = ? AND "
                                    "last_state = ? AND first_unit = ? AND last_unit = ?"),
                     {request.company.trimmed(), periodNumber(request.firstPeriod), periodNumber(request.lastPeriod),
                      request.firstState, request.lastState, request.firstEquipment, request.lastEquipment});
}

std::optional<int> returnIncluding(store::Connection& connection, const QString& company, int period,
                                   qint64 journal)
{
    // The latest return whose period range includes period and whose last posting is unset or at
    // least journal. MAX gives NULL when none match, hence nullopt.
    const QVariant id = connection.scalar(
        QStringLiteral("SELECT MAX(return_id) FROM filed_returns WHERE company = ? AND first_number <= ? AND "
                       "last_number >= ? AND (last_posting IS NULL OR last_posting >= ?)"),
        {company.trimmed(), period, period, journal});
    return id.isNull() ? std::nullopt : std::optional<int>(id.toInt());
}

QString rangesText(const IftaRequest& request, bool english)
{
    return text::ranges(request.firstState, request.lastState, request.firstEquipment, request.lastEquipment)
        .in(english);
}

QString filedText(const FiledReturn& filed, bool english)
{
    // Minutes only: the stored seconds are not shown.
    const QString when = filed.filedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return text::filedOn(when, filed.profile, filed.id, text::amendedAndForced(filed.amended(), filed.forced))
        .in(english);
}

} // namespace period
