#include "shell/batchsupport.h"

#include "store/schemaupgrade.h"

#include <QFileInfo>

std::unique_ptr<store::Connection> openExistingDatabase(const store::DbConfig& database, QTextStream& err)
{
    if (!database.isPostgres() && !QFileInfo::exists(database.path)) {
        err << QStringLiteral("La base de données %1 n'existe pas.").arg(database.describe()) << '\n';
        return nullptr;
    }
    try {
        auto connection = std::make_unique<store::Connection>(database);
        if (store::schemaVersion(*connection) == 0) {
            err << QStringLiteral("La base de données %1 n'a pas les tables du programme (voir --init).")
                       .arg(database.describe())
                << '\n';
            return nullptr;
        }
        store::ensureSchema(*connection);
        return connection;
    } catch (const store::Error& e) {
        err << QStringLiteral("La base de données %1 ne peut être ouverte : %2").arg(database.describe(), e.text())
            << '\n';
        return nullptr;
    }
}

std::optional<std::vector<store::csv::Record>> readImportFile(const QString& path, QTextStream& err)
{
    QString error;
    std::vector<store::csv::Record> records = store::csv::readFile(path, &error);
    if (!error.isEmpty()) {
        err << error << '\n';
        return std::nullopt;
    }
    return records;
}

int refuseFile(QTextStream& err, const QString& heading, const QStringList& reasons)
{
    err << heading << '\n';
    for (const QString& reason : reasons)
        err << "  " << reason << '\n';
    return 1;
}
