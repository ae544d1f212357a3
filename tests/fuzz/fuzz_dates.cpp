// The dates and quarters a clerk types or a file carries: a date read is a
// real day that reads back from the form the screen shows it in.
#include "fuzzsupport.h"

#include "reference/ratequarter.h"
#include "store/error.h"
#include "store/textvalues.h"
#include "tripsheets/calculs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::text(data, size);
    if (const std::optional<QDate> date = tripsheets::lireDate(text)) {
        fuzz::check(date->isValid(), "an invalid date read", text);
        const QString shown = tripsheets::ecrireDateSaisie(*date);
        fuzz::check(tripsheets::lireDate(shown) == date, "a date shown does not read back", shown);
    }
    try {
        const QVariant value = store::TexteVersValeur(store::ColumnType::Date, text);
        fuzz::check(value.isNull() || value.toDate().isValid(), "a field read as an invalid date", text);
    } catch (const store::InputError&) {
    }
    if (const auto quarter = reference::rateimport::parseQuarter(text)) {
        fuzz::check(quarter->number >= 1 && quarter->number <= 4, "a quarter out of the year", text);
        for (const bool english : {true, false})
            fuzz::check(reference::rateimport::parseQuarter(reference::rateimport::quarterText(*quarter, english)) ==
                            quarter,
                        "a quarter shown does not read back", text);
    }
    return 0;
}
