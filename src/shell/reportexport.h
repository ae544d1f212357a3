#pragma once

#include "store/database.h"

struct CommandLine;

// --report: runs the report's command with the values given and, without a
// window, lays it out into the PDF file and/or writes its rows to the CSV file. Returns the process exit code
// and what to tell the user.
int exportReport(const CommandLine& line, const store::DbConfig& database, const QString& programFolder,
                 QString* report);
