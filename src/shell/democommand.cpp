/*
 * Runs --demo: makes a new demo database at the given path and reports what it holds. The path is
 * made absolute first, so the messages name the full file. An existing file is refused with
 * kWrongCommandLine, and a store::Error raised while creating gives kRefused with the error's text
 * in the chosen language.
 */
#include "shell/democommand.h"

#include "period/demodatabase.h"
#include "shell/batchsupport.h"

#include <QFileInfo>

namespace {

int demo(const ArgumentValues& values, const BatchEnvironment& environment)
{
    const bool english = environment.english;
    QTextStream& out = environment.out;
    QTextStream& err = environment.err;
    const QString file = QFileInfo(values.positional(0)).absoluteFilePath();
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
    // One positional, FILE, of kind Text, so the path is kept exactly as typed.
    return {QStringLiteral("--demo"), {{{{QStringLiteral("FICHIER"), QStringLiteral("FILE")}}}}, demo};
}
