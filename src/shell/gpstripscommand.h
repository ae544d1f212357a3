/*
 * Declares the definition of the --gps-trips batch command.
 */
#pragma once

#include "shell/commandline.h"

BatchCommand gpsTripsCommand();
