/*
 * Gathers every report definition the program knows into one list, built once on first use, then
 * looks a definition up by its layout name through store::report::find and lists all the layout
 * names. The names come back in the list's order, which is also the order shown when an unknown
 * report name is refused.
 */
#include "shell/reportcatalog.h"

#include "period/iftareports.h"
#include "period/postingreports.h"
#include "period/registrereports.h"
#include "reference/listingreports.h"
#include "tripsheets/enveloppereport.h"

namespace {

const std::vector<store::report::Definition>& catalog()
{
    // The lambda runs only on the first call; each later call returns the same vector.
    static const std::vector<store::report::Definition> reports = [] {
        std::vector<store::report::Definition> all = reference::listingReports();
        all.push_back(tripsheets::enveloppeReport());
        all.insert(all.end(), period::periodReports().begin(), period::periodReports().end());
        for (const store::report::Definition& report : period::registreReports())
            all.push_back(report);
        all.push_back(period::postedLinesReport());
        return all;
    }();
    return reports;
}

} // namespace

const store::report::Definition* findReport(const QString& name) { return store::report::find(catalog(), name); }

// Reads the catalogue in its stored order, so the names follow the listing reports, the envelope
// report, the period reports, the register reports and the posted-lines report.
QStringList reportNames()
{
    QStringList names;
    for (const store::report::Definition& report : catalog())
        names << report.layout.name;
    return names;
}
