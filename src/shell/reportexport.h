#pragma once

#include "store/database.h"

struct CommandLine;

// --report: runs the report's command with the values given, lays it out and
// writes it to the PDF file, without a window. Returns the process exit code
// and what to tell the user.
int exportReport(const CommandLine& line, const store::DbConfig& database, const QString& programFolder,
                 QString* report);
