#include "period/worksession.h"

#include "store/schema.h"

#include <QRandomGenerator>

namespace period {

WorkSession newWorkSession()
{
    // Random rather than counted: programs on other workstations take theirs
    // without asking anyone. Positive, so that it reads the same everywhere.
    return WorkSession(QRandomGenerator::system()->generate64() >> 1);
}

void releaseWorkSession(store::Connection& connection, WorkSession session)
{
    store::TransactionGuard transaction(connection);
    for (const char* table : {"ltfudi", "ltfute", "t_calcul", "t_usa", "t_res"})
        connection.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(table), store::kWorkSession),
                        {session});
    transaction.commit();
}

} // namespace period
