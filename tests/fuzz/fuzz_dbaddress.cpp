// The database's address as given on the command line or in the settings: a
// file path or postgresql://user@host:port/database?parameters.
#include "fuzzsupport.h"

#include <QUrl>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString location = fuzz::text(data, size);
    store::Bilingual error;
    const store::DbConfig config = store::DbConfig::fromLocation(location, QStringLiteral("/srv/torva"), &error);
    const QString masked = store::maskedLocation(location);
    if (!error.isEmpty()) {
        // A password refused is not shown back in the message either.
        if (!QUrl(location.trimmed()).password().isEmpty())
            fuzz::check(masked.contains(QLatin1String("****")), "a refused password shown", location);
        return 0;
    }
    config.describe();
    if (config.isPostgres()) {
        fuzz::check(!config.host.isEmpty() && !config.name.isEmpty(), "an address without host or database", masked);
        fuzz::check(config.port >= 0 && config.port <= 65535, "a port out of range", masked);
    } else {
        fuzz::check(config.path.startsWith(QLatin1Char('/')), "a file that is not absolute", masked);
    }
    return 0;
}
