#pragma once

#include "store/database.h"

struct CommandLine;
struct Settings;

// Where the data lives: the command line first, then the installation's setting,
// then torvataxe.mdb in the program's folder (or in the user's data folder when
// the program's folder takes no new file). A location refused leaves its
// reason in *error.
store::DbConfig chooseDatabase(const CommandLine& line, const Settings& settings, const QString& programFolder,
                               store::Bilingual* error);

// --init: creates the database with its schema and first rows; an existing one
// is left as it is. Returns the process exit code and what to tell the user.
int initialiseDatabase(const store::DbConfig& config, bool english, QString* report);

// --version: the program's version, the schema it writes and the database it
// would open.
QString versionText(const store::DbConfig& database, bool english);

int runProgram(int argc, char** argv);
