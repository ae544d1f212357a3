// The trip import from bytes to its refusals or its stored trip sheets, on a
// store in memory holding a company, its fuel type, a driver and units.
#include "fuzzsupport.h"

#include "store/csv.h"
#include "tripsheets/tripimport.h"

namespace {

// Company TR with fuel type CA at 1.5 and driver 12, and three units whose odometers read in K, in
// m, and with none given. T100 and T200 also carry starting readings.
void fillReference(store::Connection& c)
{
    c.exec("INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"TR", "TRANSPORT ROY"});
    c.exec("INSERT INTO ltfuty (tycomp, tycode, tytaux) VALUES (?, ?, ?)", {"TR", "CA", 1.5});
    c.exec("INSERT INTO ltchau (chnume, chnomc) VALUES (?, ?)", {12, "BOUCHARD"});
    c.exec("INSERT INTO equipt (eqcode, eqodom, eqkmto) VALUES (?, ?, ?)", {"T100", "K", 98000.0});
    c.exec("INSERT INTO equipt (eqcode, eqodom, eqkmto) VALUES (?, ?, ?)", {"T200", "m", 5000.0});
    c.exec("INSERT INTO equipt (eqcode) VALUES (?)", {"T300"});
    // Those of the documented sample files.
    c.exec("INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)", {"DM", "DEMENAGEMENT MARTIN"});
    c.exec("INSERT INTO ltfuty (tycomp, tycode, tytaux) VALUES (?, ?, ?)", {"DM", "CA", 1.6});
    for (const int driver : {101, 102})
        c.exec("INSERT INTO ltchau (chnume, chnomc) VALUES (?, ?)", {driver, "MARTIN"});
    for (const char* unit : {"T101", "T102"})
        c.exec("INSERT INTO equipt (eqcode, eqodom, eqkmto) VALUES (?, ?, ?)", {unit, "K", 100000.0});
}

} // namespace

// Filled once, since the store in memory lasts over every input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    fillReference(fuzz::memoryStore());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    store::Bilingual error;
    const std::vector<store::csv::Record> records = store::csv::read(fuzz::text(data, size), &error);
    if (!error.isEmpty())
        return 0;
    store::Connection& c = fuzz::memoryStore();
    const tripsheets::ImportResult result =
        tripsheets::importTripSheets(c, records, QStringLiteral("TR"), QDate(2026, 8, 14));
    const int stored = c.scalar("SELECT COUNT(*) FROM ltfuen").toInt();
    // One refused row keeps the whole file out: refusals given, no trip sheets, and no ltfuen
    // rows.
    if (result.refusedRows > 0) {
        fuzz::check(!result.refusals.isEmpty() && result.tripSheets.empty() && stored == 0,
                    "rows refused, yet something stored");
        return 0;
    }
    fuzz::check(result.refusals.isEmpty(), "refusals without a refused row");
    int lines = 0;
    for (const tripsheets::ImportedTripSheet& e : result.tripSheets)
        lines += e.lines;
    // The sum of each trip sheet's lines, the total reported, and the rows in ltfuen must be one
    // number.
    fuzz::check(lines == result.lines && stored == result.lines, "rows told and rows stored disagree",
                QStringLiteral("%1 %2 %3").arg(lines).arg(result.lines).arg(stored));
    // Each input starts from the same store.
    c.exec("DELETE FROM ltfuen");
    // The numbering table is emptied too, so each input meets the store as the first one did.
    c.exec("DELETE FROM torva_numbering");
    return 0;
}
