#include "shell/democommand.h"

#include "period/demodatabase.h"
#include "shell/batchsupport.h"

#include <QFileInfo>

namespace {

int demo(const QStringList& arguments, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    QTextStream& out = environment.out;
    QTextStream& err = environment.err;
    if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) {
        err << batchtext::usageOf(demoCommand().usage).in(english) << '\n';
        return kWrongCommandLine;
    }
    const QString file = QFileInfo(arguments[0]).absoluteFilePath();
    // A demo never lands on the office's data.
    if (QFileInfo::exists(file)) {
        err << batchtext::demoFileExists(file).in(english) << '\n';
        return kWrongCommandLine;
    }
    try {
        const period::DemoSummary summary = period::createDemoDatabase(file);
        out << batchtext::demoCreated(file, summary.company, summary.firstPeriod, summary.lastPeriod,
                                      summary.tripSheets, summary.lines)
                   .in(english)
            << '\n';
        return 0;
    } catch (const store::Error& e) {
        err << batchtext::demoFailed().in(english).arg(e.text(english)) << '\n';
        return kRefused;
    }
}

} // namespace

BatchCommand demoCommand()
{
    return {QStringLiteral("--demo"), {QStringLiteral("--demo FICHIER"), QStringLiteral("--demo FILE")}, demo};
}
