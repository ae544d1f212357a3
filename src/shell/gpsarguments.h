#pragma once

#include "gps/tracks.h"
#include "shell/commandargs.h"

#include <optional>

// --odometer-unit km|mi, which the GPS commands take alike: the unit of the
// odometers read, over what the files and the fleet say.
Option odometerUnitOption();

// The odometer unit given, if any; refuses (WrongArguments) one that is
// neither km nor mi.
std::optional<gps::OdometerUnit> typedOdometerUnit(const ArgumentValues& values);
