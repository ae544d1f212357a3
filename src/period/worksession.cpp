#include "period/worksession.h"

#include "store/schema.h"

#include <QUuid>

namespace period {

QString newWorkSession() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

void releaseWorkSession(store::Connection& connection, const QString& session)
{
    store::TransactionGuard transaction(connection);
    for (const char* table : {"ltfudi", "ltfute", "t_calcul", "t_usa", "t_res"})
        connection.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(table), store::kWorkSession),
                        {session});
    transaction.commit();
}

} // namespace period
