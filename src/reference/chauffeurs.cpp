/*
 * Checks whether ltchau holds a driver number, on a connection opened just for that query.
 */
#include "reference/chauffeurs.h"

namespace reference {

bool chauffeurExiste(const store::DbConfig& config, qlonglong numero)
{
    store::Connection connection(config);
    return connection.exists(QStringLiteral("SELECT 1 FROM ltchau WHERE chnume = ?"), {numero});
}

} // namespace reference
