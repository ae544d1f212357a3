#pragma once

#include "shell/commandline.h"

// --check COMPANY FROM TO: what may be wrong before the IFTA return is filed.
BatchCommand checkCommand();
