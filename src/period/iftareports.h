#pragma once

#include "period/ifta.h"
#include "report/report.h"
#include "report/reportpages.h"

#include <QVariantList>
#include <vector>

namespace period {

// The reports of the posted quarter: the IFTA return in two parts (the fleet
// totals, then a line per jurisdiction and surtax), the fuel purchases and the
// distances per unit.
//
// The two parts of the return read the work tables of one program: their
// commands take its work session. The purchases and the distances keep to one
// company: their commands take its code after the ranges.
const store::report::Definition& fuelTaxesEntReport();
const store::report::Definition& fuelTaxesReport();
const store::report::Definition& achatsCarbReport();
const store::report::Definition& milEquipReport();
const std::vector<store::report::Definition>& periodReports();

// The titles the reports print for the periods as typed.
QString titreFuelTaxes(const IftaRequest& request, bool english);
QString titrePeriodes(const IftaRequest& request, bool english);

// The values of the purchases and mileage commands, in their order. Empty or
// malformed periods are refused (Refusal) with the messages of the request
// screens.
QVariantList achatsCarbValues(const IftaRequest& request);
QVariantList milEquipValues(const IftaRequest& request);

// Both parts of the return computed by that session, laid out one after the
// other: the totals page first. The context's note tells where the rates came
// from. Throws store::Error.
store::report::Document iftaDocument(const store::DbConfig& database, WorkSession session, const IftaRequest& request,
                                     const store::report::PrintContext& context);
// The same from the two parts' rows, however they were read.
store::report::Document iftaDocument(const store::report::Result& totals, const store::report::Result& lines,
                                     const store::report::PrintContext& context);
// Adds the pages of another document after the document's own.
void appendPages(store::report::Document& document, store::report::Document&& more);

} // namespace period
