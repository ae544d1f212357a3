#pragma once

#include "shell/commandline.h"

// --report NAME [--pdf FILE] [--csv FILE] [--param VALUE ...] [--title TITLE]:
// runs any report of the catalogue with the values given and, without a
// window, lays it out into the PDF and/or writes its rows to the CSV.
BatchCommand reportCommand();
