#include "testapp.h"

#include "app/banner.h"

#include <QCoreApplication>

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
    remplirBannieres(context.state, context.settings, context.programFolder);
}
