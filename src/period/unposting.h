#pragma once

#include "period/postingjournal.h"

#include <functional>

namespace period {

// The steps of undoing a posting, in the order they run.
enum class UnpostStep { Verify, Lines, Totals, Purchases, Odometers, Journal };

struct UnpostSummary {
    QString company;
    int period = 0;
    int linesRestored = 0;
};

// Undoes a posting, all of it or nothing, in one transaction: its lines go
// back into ltfuen (under their former rowkey when it is still free), the
// totals it created leave ltfukm and the others take back their values before
// it, its purchases leave ltfuel, the units' odometers take back their
// readings before it, and its journal row is marked reversed with `stamp`. What
// it kept stays in the journal. `beforeStep` is called as each step starts.
// Throws store::Refusal when there is no such posting, when it was undone already,
// when a later posting of its company stands, when a return filed after it
// covers its period, when a unit's odometer was
// changed since, or when one of its trip-sheet numbers was given again since;
// store::DbError.
// The refusals of unpostRegister, checked without changing anything: a caller
// asks first, before it copies the store. Throws Refusal, store::DbError.
void checkUnpost(store::Connection& connection, JournalId journal);

UnpostSummary unpostRegister(store::Connection& connection, JournalId journal, const JournalStamp& stamp,
                             const std::function<void(UnpostStep)>& beforeStep = {});

} // namespace period
