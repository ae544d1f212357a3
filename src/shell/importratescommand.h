#pragma once

#include "shell/commandline.h"

// --import-rates FILE: the quarterly tax-rate matrix into ltetat, all or nothing.
BatchCommand importRatesCommand();
