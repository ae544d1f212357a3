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

ProgramRun runProgram(const QStringList& arguments)
{
    QProcess process;
    process.start(TestApp::programFolder() + QStringLiteral("/torvataxes"), arguments);
    ProgramRun run;
    if (!process.waitForFinished(120000))
        return run;
    run.code = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
