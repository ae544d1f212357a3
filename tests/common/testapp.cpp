#include "testapp.h"

#include "app/banner.h"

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
    remplirBannieres(context.state, context.settings, context.programFolder);
}

QString pdfText(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
