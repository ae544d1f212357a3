#pragma once

#include "period/worksession.h"
#include "store/database.h"
#include "store/decimal.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace period {

// What the clerk asks the register for.
struct RegisterRequest {
    QString company;
    QString period; // as typed
    QString firstEquipment = QStringLiteral("******");
    QString lastEquipment = QStringLiteral("ZZZZZZ");
};

// One trip-sheet line the register read: its row and the digest of every
// value it had then.
struct RegisterLine {
    qint64 rowKey = 0;
    int ennume = 0;
    QByteArray fingerprint;
};

// A requested register: the selection and the lines it condensed into its
// rows of ltfute and ltfudi. It outlives the request screen; the reports read
// the work tables through `session` and the posting takes it whole.
struct RegisterSelection {
    WorkSession session = 0;
    QString company;
    int period = 0;
    QString firstEquipment;
    QString lastEquipment;
    std::vector<RegisterLine> lines; // ascending rowKey
};

// The register's lines of ltfuen (as f), joined through the session's work
// rows (as t), for statements that go on with more conditions and bind the
// session first.
inline const QString kRegisterLines =
    QStringLiteral("ltfuen f JOIN ltfute t ON f.rowkey = t.terkey WHERE t.wksess = ?");

// One mile in kilometres, for the distances.
inline constexpr store::Decimal kKmPerMile{1609, 3};

// Replaces the session's rows of ltfute (one per "CA", "CB" or "MI" line of the
// company, period and equipment range, keyed by the line's rowkey in terkey)
// and ltfudi (their sums per period, jurisdiction and equipment with the fuel
// unit), in one transaction. Throws store::Refusal (no company, empty or malformed
// period) and store::DbError.
RegisterSelection requestRegister(store::Connection& connection, WorkSession session, const RegisterRequest& request);

// The register's lines of ltfuen as they are now, each with its digest,
// ascending rowKey; `lockRows` holds them until the transaction ends.
std::vector<RegisterLine> readRegisterLines(store::Connection& connection, WorkSession session, bool lockRows);

} // namespace period
