#include "store/schemaupgrade.h"

#include "store/dialect.h"
#include "store/journalschema.h"
#include "store/schema.h"

#include <QDateTime>
#include <QSqlRecord>
#include <functional>
#include <vector>

namespace store {

namespace {

const QString kVersionTable = QStringLiteral("torva_schema");

void createTable(Connection& c, const Table& table)
{
    const bool pg = c.config().isPostgres();
    QStringList defs{dialect::rowKeyDefinition(pg)};
    for (const Column& column : table.columns)
        defs << column.name + QLatin1Char(' ') + dialect::columnType(column.type, pg);
    if (!table.uniqueKey.isEmpty())
        defs << QStringLiteral("UNIQUE (%1)").arg(table.uniqueKey.join(QStringLiteral(", ")));
    c.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(table.name, defs.join(QStringLiteral(", "))));
    int n = 0;
    for (const QStringList& index : table.indexes)
        c.exec(QStringLiteral("CREATE INDEX %1_ix%2 ON %1 (%3)")
                   .arg(table.name)
                   .arg(++n)
                   .arg(index.join(QStringLiteral(", "))));
}

void createTables(Connection& c)
{
    for (const Table& table : schemaTables())
        createTable(c, table);
}

void seedRows(Connection& c)
{
    for (const Jurisdiction& j : memberJurisdictions())
        c.exec(QStringLiteral("INSERT INTO ltetat (etcode, etnome, etpays) VALUES (?, ?, ?)"),
               {QString::fromLatin1(j.code), QString::fromLatin1(j.name), QString::fromLatin1(j.country)});
    c.exec(QStringLiteral("INSERT INTO ltcous (usnom1, uslang) VALUES (?, ?)"),
           {QStringLiteral("user1"), QStringLiteral("F")});
}

// Step n brings a database from version n-1 to n. Later versions append here.
const std::vector<std::function<void(Connection&)>>& upgradeSteps()
{
    static const std::vector<std::function<void(Connection&)>> steps = {
        [](Connection& c) {
            c.exec(QStringLiteral("CREATE TABLE %1 (version INTEGER NOT NULL)").arg(kVersionTable));
            c.exec(QStringLiteral("INSERT INTO %1 (version) VALUES (0)").arg(kVersionTable));
            createTables(c);
            seedRows(c);
        },
        [](Connection& c) {
            // One row per company whose trip sheets are being numbered: a save
            // writes it first, so saves of one company run one after another.
            c.exec(QStringLiteral("CREATE TABLE torva_numbering (company %1 PRIMARY KEY)")
                       .arg(dialect::columnType(ColumnType::Text, c.config().isPostgres())));
            // Searches by period and by unit and period; the highest end
            // odometer of a unit is read from the index alone.
            c.exec(QStringLiteral("DROP INDEX IF EXISTS ltfuen_ix2"));
            c.exec(QStringLiteral("CREATE INDEX ltfuen_ix4 ON ltfuen (encoeq, entype, entaux)"));
            c.exec(QStringLiteral("CREATE INDEX ltfuen_ix5 ON ltfuen (enperi, encomp, ennume)"));
            c.exec(QStringLiteral("CREATE INDEX ltfuen_ix6 ON ltfuen (encoeq, enperi)"));
        },
        // Programs sharing one database each keep their own register and IFTA
        // rows in the work tables; the register also remembers which trip-sheet
        // line each of its rows came from, so that it posts exactly those.
        [](Connection& c) {
            const QString owner = kWorkSession + QStringLiteral(" BIGINT");
            for (const char* table : {"ltfute", "ltfudi", "t_usa", "t_calcul", "t_res"})
                c.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QLatin1String(table), owner));
            c.exec(QStringLiteral("ALTER TABLE ltfute ADD COLUMN terkey BIGINT"));
            c.exec(QStringLiteral("CREATE INDEX ltfute_wk ON ltfute (%1, terkey)").arg(kWorkSession));
            c.exec(QStringLiteral("CREATE INDEX ltfudi_wk ON ltfudi (%1, dicoeq, diprov, dimois)").arg(kWorkSession));
            // t_calcul goes without: it takes a row per posted total, and its
            // reads and deletes run over most of it anyway.
            c.exec(QStringLiteral("CREATE INDEX t_usa_wk ON t_usa (%1, etcode)").arg(kWorkSession));
            c.exec(QStringLiteral("CREATE INDEX t_res_wk ON t_res (%1)").arg(kWorkSession));
        },
        // Tax rates per quarter, and the returns the office filed, kept as
        // filed. Rates and figures are decimal texts, so that what was filed
        // reads back digit for digit.
        [](Connection& c) {
            for (const Table& table : filingTables())
                createTable(c, table);
        },
        // Each program records its session while it runs. Rows already in the
        // work tables may belong to a program running now: their sessions
        // count as seen at the upgrade, and go a day later unless refreshed.
        [](Connection& c) {
            c.exec(QStringLiteral("CREATE TABLE %1 (%2 BIGINT PRIMARY KEY, started BIGINT NOT NULL, "
                                  "seen BIGINT NOT NULL)")
                       .arg(kSessionTable, kWorkSession));
            const qint64 now = QDateTime::currentSecsSinceEpoch();
            for (const QString& table : kWorkTables)
                c.exec(QStringLiteral("INSERT INTO %1 (%2, started, seen) "
                                      "SELECT DISTINCT w.%2, CAST(? AS BIGINT), CAST(? AS BIGINT) FROM %3 w "
                                      "WHERE w.%2 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM %1 s WHERE s.%2 = w.%2)")
                           .arg(kSessionTable, kWorkSession, table),
                       {now, now});
        },
        // The posting journal; each posted purchase names the posting that
        // added it, so that undoing the posting takes exactly those away.
        // Purchases posted before the journal name none.
        [](Connection& c) {
            for (const Table& table : journalTables())
                createTable(c, table);
            c.exec(QStringLiteral("ALTER TABLE ltfuel ADD COLUMN eljour %1")
                       .arg(dialect::columnType(ColumnType::Integer, c.config().isPostgres())));
            c.exec(QStringLiteral("CREATE INDEX ltfuel_jo ON ltfuel (eljour)"));
        },
        // A selection filed again is an amended return: each return counts
        // which filing of its selection it is, and one selection is filed
        // once per count. A return also keeps whether the office filed it
        // over the checks' findings, and the last posting it includes, so a
        // posting made after it may still be undone. Returns filed before
        // count in the order they were filed; their last posting is the last
        // one made by their time.
        [](Connection& c) {
            const QString integer = dialect::columnType(ColumnType::Integer, c.config().isPostgres());
            for (const char* column : {"filing", "forced"})
                c.exec(QStringLiteral("ALTER TABLE filed_returns ADD COLUMN %1 %2").arg(QLatin1String(column), integer));
            c.exec(QStringLiteral("ALTER TABLE filed_returns ADD COLUMN last_posting BIGINT"));
            const QString sameSelection = QStringLiteral(
                "f.company = filed_returns.company AND f.first_number = filed_returns.first_number AND "
                "f.last_number = filed_returns.last_number AND f.first_state = filed_returns.first_state AND "
                "f.last_state = filed_returns.last_state AND f.first_unit = filed_returns.first_unit AND "
                "f.last_unit = filed_returns.last_unit");
            c.exec(QStringLiteral("UPDATE filed_returns SET forced = 0, "
                                  "filing = (SELECT COUNT(*) FROM filed_returns f WHERE %1 AND f.return_id <= "
                                  "filed_returns.return_id), "
                                  "last_posting = (SELECT MAX(j.%2) FROM ltjour j WHERE j.jodate <= filed_returns.filed_at)")
                       .arg(sameSelection, kRowKey));
            c.exec(QStringLiteral("CREATE UNIQUE INDEX filed_returns_once ON filed_returns (company, first_number, "
                                  "last_number, first_state, last_state, first_unit, last_unit, filing)"));
        },
        // Track files brought in as trip sheets, so a track is never counted twice.
        [](Connection& c) { createTable(c, gpsTracksTable()); },
        // The IFTA return reads the posted totals one jurisdiction at a time,
        // from the index alone: a million rows are copied and summed without
        // being sorted or looked up one by one.
        [](Connection& c) {
            c.exec(QStringLiteral("CREATE INDEX ltfukm_et ON ltfukm (kmcomp, kmetat, kmperi, kmcoeq, kmdist, kmfuel)"));
        },
    };
    return steps;
}

bool hasTable(Connection& c, const QString& name)
{
    return c.exists(dialect::tableExistsQuery(c.config().isPostgres()), {name.toLower()});
}

} // namespace

int latestSchemaVersion() { return int(upgradeSteps().size()); }

int schemaVersion(Connection& connection)
{
    if (!hasTable(connection, kVersionTable))
        return 0;
    // A program holding the table locked makes this fail as busy, not wait on.
    const bool postgres = connection.config().isPostgres();
    TransactionGuard reading(connection, TransactionGuard::Access::Read);
    if (postgres)
        connection.exec(dialect::boundedLockWait(postgres));
    return connection.scalar(QStringLiteral("SELECT MAX(version) FROM %1").arg(kVersionTable)).toInt();
}

SchemaResult ensureSchema(Connection& connection)
{
    // Also proves that a SQLite file is a database at all.
    connection.exec(QStringLiteral("SELECT 1"));
    const int start = schemaVersion(connection);
    if (start == 0 && hasTable(connection, QStringLiteral("ltetat")))
        throw DbError(ErrorNumber::None,
                      QStringLiteral("La base de données contient des tables sans version de schéma."));
    if (start > latestSchemaVersion())
        throw DbError(
            QStringLiteral("0"),
            QStringLiteral("La base de données est d'une version plus récente (%1) que ce programme.").arg(start));
    for (int version = start + 1; version <= latestSchemaVersion(); ++version) {
        TransactionGuard transaction(connection);
        upgradeSteps()[size_t(version - 1)](connection);
        connection.exec(QStringLiteral("UPDATE %1 SET version = ?").arg(kVersionTable), {version});
        transaction.commit();
    }
    if (start == latestSchemaVersion())
        return SchemaResult::UpToDate;
    return start == 0 ? SchemaResult::Created : SchemaResult::Upgraded;
}

bool canWrite(Connection& connection)
{
    TransactionGuard transaction(connection);
    try {
        connection.exec(QStringLiteral("UPDATE %1 SET version = version").arg(kVersionTable));
    } catch (const DbError& error) {
        if (dialect::isReadOnly(error))
            return false;
        throw;
    }
    return true; // rolled back as the guard goes
}

} // namespace store
