#pragma once

#include "period/filedreturns.h"
#include "report/reportpages.h"

namespace period {

// The two parts of a filed return's report, read from what was filed: the
// rows of FuelTaxesEntReport and of FuelTaxesReport.
store::report::Result filedTotals(const FiledReturn& filed);
store::report::Result filedLines(const FiledReturn& filed);

// The note under a filed return's title: when and by whom it was filed, and
// where its rates came from.
QString filedNote(const FiledReturn& filed, bool english);

// What a filed return prints beside its figures: its title, its note, the
// filing's date as the date of printing and the filing's time as the
// document's, so that every reprint is the same document.
store::report::PrintContext filedPrintContext(const FiledReturn& filed, store::report::PrintContext context,
                                              bool english);

// A filed return's report as it was filed, both parts, in the context
// filedPrintContext makes of `context`.
store::report::Document filedReturnDocument(const FiledReturn& filed, store::report::PrintContext context,
                                            bool english);

} // namespace period
