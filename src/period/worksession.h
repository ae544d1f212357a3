#pragma once

#include "store/database.h"

#include <QtGlobal>

namespace period {

// The mark of one running program on its rows of the work tables (column
// store::kWorkSession). A program takes one when it starts and passes it to
// every register request, posting and IFTA computation it runs; the report
// commands that read the work tables bind it.
using WorkSession = qint64;
WorkSession newWorkSession();

// Empties this session's rows of every work table, for a program that ends.
void releaseWorkSession(store::Connection& connection, WorkSession session);

} // namespace period
