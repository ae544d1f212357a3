#pragma once

#include "shell/commandline.h"

// --returns [COMPANY]: the IFTA returns kept as filed, of one company or all.
BatchCommand returnListCommand();
