/*
 * Shared setup for the fuzz targets: one QCoreApplication with French (Canada) as the default
 * locale, inputs turned into text or a scratch file, one SQLite store in memory kept for the run,
 * and a failure that prints its reason and aborts. Function-local statics make each piece once.
 * setUp runs from LLVMFuzzerInitialize before anything else uses Qt.
 */
#include "fuzzsupport.h"

#include "store/schemaupgrade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

void setUp()
{
    // Static, because QCoreApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
}

QString text(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString scratchFile(const QString& name, const uint8_t* data, size_t size)
{
    // One folder for the run. Each call rewrites the same named file, and truncating means a
    // shorter input leaves no tail of the last one.
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/torva-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/torva-fuzz-XXXXXX"));
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size) || !file.flush())
        fail("scratch file not written", path);
    return path;
}

store::Connection& memoryStore()
{
    // Never deleted, so the store stays open until the process ends.
    static store::Connection* connection = [] {
        store::DbConfig config;
        config.path = QStringLiteral(":memory:");
        auto* c = new store::Connection(config);
        store::ensureSchema(*c);
        return c;
    }();
    return *connection;
}

void fail(const char* what, const QString& detail)
{
    // Written before abort so the reason shows in the fuzzer's log beside the kept input.
    std::fprintf(stderr, "fuzz check failed: %s %s\n", what, qPrintable(detail));
    std::abort();
}

} // namespace fuzz
