#pragma once

#include "store/backup.h"

class QWidget;
struct AppContext;

// How many copies of a SQLite store its "backups" folder keeps: the setting
// keep of [backup] in the installation's torvataxes.ini, 14 without it.
int backupsKept(const QString& programFolder);

// The copy of a SQLite store a screen takes before it changes it, as many kept
// as the installation says, its progress in a window when it takes a while;
// nothing on PostgreSQL, whose copies are the server's. Returns the copy's
// path, empty on PostgreSQL. Throws store::Error.
QString backupBeforeChange(AppContext& context, QWidget* parent, const QString& what);
