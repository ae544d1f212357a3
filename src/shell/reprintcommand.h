#pragma once

#include "shell/commandline.h"

// --return ID --pdf FILE [--csv FILE]: a filed IFTA return, exactly as filed.
BatchCommand reprintCommand();
