#pragma once

#include "store/database.h"

#include <QDate>
#include <QStringList>

// A command run in this process as the program runs it: its exit code and
// what it wrote.
struct BatchOutcome {
    int code = -1;
    QString out;
    QString err;
};
BatchOutcome runBatchCommand(const QString& option, const QStringList& arguments, const store::DbConfig& database,
                             bool english = false, const QDate& today = QDate::currentDate());
