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
    // The mark of this program on its rows of the shared work tables, taken
    // at start-up, so that two programs on one database never see each
    // other's register or return.
    qint64 workSession = 0;
};
