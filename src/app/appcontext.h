#pragma once

#include "app/programstate.h"
#include "app/settings.h"
#include "app/sharedwindows.h"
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
    // The program's mark on its rows of the work tables (a period::WorkSession):
    // two programs on one database never read each other's register or return.
    qint64 workSession = 0;
};
