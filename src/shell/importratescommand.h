#pragma once

#include "shell/commandline.h"

// --import-rates FILE [--quarter YYYYQn]: the quarterly tax-rate matrix, all
// or nothing, into ltetat or, with a quarter, as that quarter's matrix.
BatchCommand importRatesCommand();
