#pragma once

#include "period/postingjournal.h"
#include "period/registre.h"

#include <functional>

namespace period {

// The steps of a posting, in the order they run.
enum class PostingStep { Verify, Journal, Odometers, Totals, Purchases, DeleteLines, EmptyWorkTables };

struct PostingSummary {
    JournalId journal = 0; // the posting's row of ltjour
    int odometers = 0;     // units whose eqkmto was set
    int purchases = 0;     // rows added to ltfuel
    int linesPosted = 0;   // ltfuen rows deleted
};

// Posts an accepted register, all of it or nothing, in one transaction: its
// journal row and what it keeps to be undone (see openJournal), eqkmto of each unit from its greatest end reading (a
// unit whose readings are all empty keeps its odometer), the session's ltfudi added into ltfukm, the purchase lines
// copied into ltfuel (unit price from amount ÷ quantity when the price is empty or 0; left empty when the quantity is 0
// or empty too), the register's lines deleted from ltfuen, the session's ltfute and ltfudi rows emptied. Only the lines
// the request read are posted; a line added since stays for a later register. `beforeStep` is called as each step
// starts (a progress display; an exception it throws abandons the posting). Throws store::Refusal when a line the register
// read was changed or deleted since, or the session's work tables hold another request; store::DbError.
PostingSummary postRegister(store::Connection& connection, const RegisterSelection& selection,
                            const JournalStamp& stamp, const std::function<void(PostingStep)>& beforeStep = {});

} // namespace period
