#include "shell/democommand.h"

#include "period/demodatabase.h"
#include "store/schemaupgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

int demo(const QStringList& arguments, const store::DbConfig&, const QString&, QTextStream& out, QTextStream& err)
{
    if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) {
        err << QStringLiteral("usage : --demo FICHIER (une nouvelle base SQLite)") << '\n';
        return 2;
    }
    const QString file = QFileInfo(arguments[0]).absoluteFilePath();
    // A demo never lands on the office's data.
    if (QFileInfo::exists(file)) {
        err << QStringLiteral("Le fichier %1 existe déjà ; la démonstration demande un nouveau fichier.")
                   .arg(QDir::toNativeSeparators(file))
            << '\n';
        return 2;
    }
    store::DbConfig database;
    database.path = file;
    try {
        period::DemoSummary summary;
        {
            store::Connection connection(database);
            store::ensureSchema(connection);
            summary = period::fillDemo(connection);
        }
        out << QStringLiteral("Base de démonstration créée : %1\n"
                              "Compagnie %2, périodes %3 à %4 : %5 enveloppe(s), %6 ligne(s).")
                   .arg(QDir::toNativeSeparators(file), summary.company)
                   .arg(summary.firstPeriod)
                   .arg(summary.lastPeriod)
                   .arg(summary.tripSheets)
                   .arg(summary.lines)
            << '\n';
        return 0;
    } catch (const store::Error& e) {
        QFile::remove(file);
        err << QStringLiteral("La base de démonstration n'a pu être créée : %1").arg(e.text()) << '\n';
        return 1;
    }
}

} // namespace

BatchCommand demoCommand() { return {QStringLiteral("--demo"), QStringLiteral("--demo FICHIER"), demo}; }
