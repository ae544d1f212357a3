#pragma once

#include "app/appcontext.h"
#include "fakedesktop.h"
#include "testdatabase.h"
#include "testfiles.h"

#include <memory>
#include <vector>

// A program context over a fresh database, with the scripted desktop.
struct TestApp {
    FakeDesktop desktop;
    AppContext context;

    explicit TestApp(const QString& engine = QStringLiteral("sqlite"), const QString& language = QStringLiteral("F"));
};

// The built program run to its end with these arguments: its exit code (-1
// when it did not end within two minutes) and what it wrote.
struct ProgramRun {
    int code = -1;
    QString out;
    QString err;
};
ProgramRun runProgram(const QStringList& arguments);
// Several runs at once, each with its arguments.
std::vector<ProgramRun> runPrograms(const std::vector<QStringList>& runs);
