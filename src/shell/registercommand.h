#pragma once

#include "shell/commandline.h"

// --register COMPANY PERIOD [--from EQUIP --to EQUIP] --pdf PART1 PART2
// [--accept]: builds the register, writes its two reports to PDF and, only
// when told, posts it.
BatchCommand registerCommand();
