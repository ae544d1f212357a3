/*
 * Sets up a program context for tests on a fresh database with the fake desktop, and runs the
 * built program as separate processes, catching their exit codes and output.
 */
#include "testapp.h"

#include "app/banner.h"
#include "period/worksession.h"

#include <QCoreApplication>
#include <QProcess>

// The context keeps the fake desktop given in its initializer, so that desktop must already exist
// when the context is built.
TestApp::TestApp(const QString& engine, const QString& language)
    : context{ProgramState{}, Settings::load(QString()), testdb::fresh(engine), desktop, programFolder(), {}}
{
    context.state.LangueUsager = language;
    context.state.UsagerUnique = true;
    context.workSession = period::newWorkSession();
    // The banners are filled last, from the loaded settings and the program folder, so banner
    // tests find their pictures.
    remplirBannieres(context.state, context.settings, context.programFolder);
}

std::vector<ProgramRun> runPrograms(const std::vector<QStringList>& runs)
{
    // Every process starts before any is awaited, so the runs overlap; each QProcess is owned by
    // its unique_ptr and ends with the vector.
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList& arguments : runs) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(programFolder() + QStringLiteral("/torvataxes"), arguments);
    }
    std::vector<ProgramRun> results(runs.size());
    for (size_t i = 0; i < processes.size(); ++i) {
        QProcess& process = *processes[i];
        // A run still going after 120 seconds keeps its result as constructed.
        if (!process.waitForFinished(120000))
            continue;
        results[i].code = process.exitCode();
        results[i].out = QString::fromUtf8(process.readAllStandardOutput());
        results[i].err = QString::fromUtf8(process.readAllStandardError());
    }
    return results;
}

ProgramRun runProgram(const QStringList& arguments) { return runPrograms({arguments}).front(); }
