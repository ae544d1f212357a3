#include "store/database.h"

#include <QUrl>
#include <QUrlQuery>

namespace store {

QString DbConfig::location() const
{
    const DbConfig& config = *this;
    if (!config.isPostgres())
        return config.path;
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(config.user);
    url.setHost(config.host);
    url.setPort(config.port);
    url.setPath(QLatin1Char('/') + config.name);
    // Without parameters no query is set, so the URL ends at the database name.
    if (!config.parameters.isEmpty()) {
        QUrlQuery query;
        for (const auto& [parameter, value] : config.parameters)
            query.addQueryItem(parameter, value);
        url.setQuery(query);
    }
    return url.toString();
}

} // namespace store
