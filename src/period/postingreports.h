#pragma once

#include "period/postingjournal.h"
#include "report/report.h"
#include "store/bilingual.h"

namespace period {

// The lines a posting kept, printed as the trip-sheet list prints the lines
// of ltfuen; its one parameter is the posting's number.
const store::report::Definition& postedLinesReport();

// The lines kept by the standing postings of a company whose period lies in
// the range, every column of each, after the posting's number and date: what
// an auditor asks for. Throws store::DbError.
store::report::Result postedLinesOfPeriods(store::Connection& connection, const QString& company, int first, int last);

// The title a reprint of a posting's lines carries; an undone posting's says
// when it was undone and by whom, so that its lines are not taken as standing.
store::Bilingual postedLinesTitle(const JournalEntry& entry);

} // namespace period
