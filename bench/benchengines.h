#pragma once

#include "store/database.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>

// Runs one measure on a fresh SQLite file, then on the PostgreSQL database
// that TORVA_BENCH_PG names, when it names one. Figures are printed in the
// office's locale, as the program shows them.
inline int measureOnEngines(int argc, char** argv,
                            const std::function<void(const store::DbConfig&, QTextStream&)>& measure)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    QTextStream out(stdout);
    QTemporaryDir dir;
    store::Bilingual error;
    measure(store::DbConfig::fromLocation(dir.filePath(QStringLiteral("bench.mdb")), {}, &error), out);
    const QString pg = qEnvironmentVariable("TORVA_BENCH_PG");
    if (pg.isEmpty())
        return 0;
    const store::DbConfig config = store::DbConfig::fromLocation(pg, {}, &error);
    if (!error.isEmpty()) {
        out << error.french << "\n";
        return 1;
    }
    measure(config, out);
    return 0;
}
