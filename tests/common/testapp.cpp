#include "testapp.h"

#include "app/banner.h"
#include "period/worksession.h"

#include <QCoreApplication>
#include <QProcess>

QString TestApp::programFolder()
{
    const QString folder = qEnvironmentVariable("TORVA_PROGRAM_FOLDER");
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/..") : folder;
}

TestApp::TestApp(const QString& engine, const QString& language)
    : context{ProgramState{}, Settings::load(QString()), testdb::fresh(engine), desktop, programFolder(), {}}
{
    context.state.LangueUsager = language;
    context.state.UsagerUnique = true;
    context.workSession = period::newWorkSession();
    remplirBannieres(context.state, context.settings, context.programFolder);
}

QString pdfText(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::vector<ProgramRun> runPrograms(const std::vector<QStringList>& runs)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList& arguments : runs) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(TestApp::programFolder() + QStringLiteral("/torvataxes"), arguments);
    }
    std::vector<ProgramRun> results(runs.size());
    for (size_t i = 0; i < processes.size(); ++i) {
        QProcess& process = *processes[i];
        if (!process.waitForFinished(120000))
            continue;
        results[i].code = process.exitCode();
        results[i].out = QString::fromUtf8(process.readAllStandardOutput());
        results[i].err = QString::fromUtf8(process.readAllStandardError());
    }
    return results;
}

ProgramRun runProgram(const QStringList& arguments) { return runPrograms({arguments}).front(); }
