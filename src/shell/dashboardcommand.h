#pragma once

#include "shell/commandline.h"

// --dashboard COMPANY FROM TO --pdf FILE [--png FILE]: the quarter at a
// glance, drawn without a window.
BatchCommand dashboardCommand();
