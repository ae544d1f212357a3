#include "shell/reportcatalog.h"

#include "reference/listingreports.h"

namespace {

std::vector<const store::report::Definition*> allReports()
{
    std::vector<const store::report::Definition*> reports;
    for (const store::report::Definition& report : period::listingReports())
        reports.push_back(&report);
    return reports;
}

} // namespace

const store::report::Definition* findReport(const QString& name)
{
    for (const store::report::Definition* report : allReports())
        if (report->layout.name.compare(name, Qt::CaseInsensitive) == 0)
            return report;
    return nullptr;
}

QStringList reportNames()
{
    QStringList names;
    for (const store::report::Definition* report : allReports())
        names << report->layout.name;
    return names;
}
