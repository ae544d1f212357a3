#pragma once

#include "shell/commandline.h"

// --import-trips FILE [--company CODE]: trip sheets from CSV, all or nothing.
BatchCommand importTripsCommand();
