#pragma once

#include "shell/programstate.h"
#include "shell/settings.h"
#include "shell/sharedwindows.h"
#include "store/database.h"

class Desktop;

// What every screen is given: the program-wide state, the installation's
// settings, where the data lives, and the window-system seams.
struct AppContext {
    ProgramState state;
    Settings settings;
    store::DbConfig database;
    Desktop& desktop;
    QString programFolder;
    SharedWindows shared;
};
