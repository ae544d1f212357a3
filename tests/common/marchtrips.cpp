/*
 * Builds a fresh database for the engine and writes company TR, the Quebec and New York
 * jurisdictions, two units and four trip sheet lines straight into the tables.
 */
#include "marchtrips.h"

#include "testdatabase.h"

namespace testdb {

store::DbConfig marchTrips(const QString& engine)
{
    const store::DbConfig config = fresh(engine);
    store::Connection c(config);
    c.exec("INSERT INTO ltcomp (cocomp, conom1) VALUES ('TR', 'TRANSPORT ROBERGE')");
    // Deleting first lets the insert succeed whatever rows the fresh database already holds for
    // these codes.
    c.exec("DELETE FROM ltetat WHERE etcode IN ('QC', 'NY')");
    c.exec("INSERT INTO ltetat (etcode, etnome, etpays) VALUES ('QC', 'QUEBEC', 'C'), ('NY', 'NEW YORK', 'U')");
    c.exec("INSERT INTO equipt (eqcode, eqcomp, eqkmto) VALUES ('101', 'TR', 900), ('102', 'TR', 50)");
    const QString line = "INSERT INTO ltfuen (encomp, ennume, encoeq, enchau, endate, enperi, entype, enprov, "
                         "enquan, entaux, enmont, endevi, enfour) VALUES ('TR', ?, ?, 7, '2024-03-31', ?, ?, ?, ?, ?, "
                         "?, ?, ?)";
    // Values follow the statement's placeholders: on the MI lines the three numbers are 400, 500
    // and 100, the last being the gap between the first two; on the purchases 50 × 1.15 = 57.5 and
    // 20 × 3.5 = 70.
    c.exec(line, {1, "101", 202403, "MI", "QC", 400, 500, 100, "M", QString()});
    c.exec(line, {1, "101", 202403, "CA", "QC", 50, 1.15, 57.5, "C", "ESSO"});
    c.exec(line, {2, "102", 202403, "CB", "NY", 20, 3.5, 70, "U", "SHELL"});
    c.exec(line, {3, "101", 202404, "MI", "QC", 500, 600, 100, "K", QString()});
    return config;
}

} // namespace testdb
