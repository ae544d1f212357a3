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

// Records the session as running (seen now), after removing the work rows of
// every session not seen for a day (a program killed, or whose workstation
// lost power, never released its rows). Called once the program has its
// connection, before it writes any work row, and again more often than once
// a day by a program that may run for long.
void beginWorkSession(store::Connection& connection, WorkSession session);

// How often a long-running program refreshes its session, and how long one
// unseen is kept.
constexpr qint64 kWorkSessionRefreshSeconds = 3600;
constexpr qint64 kWorkSessionAbandonedSeconds = 24 * 3600;

// Empties this session's rows of every work table, and its record, for a
// program that ends.
void releaseWorkSession(store::Connection& connection, WorkSession session);

} // namespace period
