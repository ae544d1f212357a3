#pragma once

#include "report/report.h"

#include <QStringList>

// Every report the program prints, by its layout's name; nullptr for a name
// that is not one of them.
const store::report::Definition* findReport(const QString& name);
QStringList reportNames();
