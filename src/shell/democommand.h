#pragma once

#include "shell/commandline.h"

// --demo FILE: a new SQLite database holding a sample carrier's quarter.
BatchCommand demoCommand();
