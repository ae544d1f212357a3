#include "shell/reportcatalog.h"

#include "reference/listingreports.h"

const store::report::Definition* findReport(const QString& name)
{
    return store::report::find(reference::listingReports(), name);
}

QStringList reportNames()
{
    QStringList names;
    for (const store::report::Definition& report : reference::listingReports())
        names << report.layout.name;
    return names;
}
