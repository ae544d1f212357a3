#include "shell/batchsupport.h"

#include "app/backupbeforechange.h"
#include "period/periodinput.h"
#include "store/dialect.h"
#include "store/outputfile.h"
#include "store/schemaupgrade.h"

#include <QDir>

#include <QFileInfo>

QString periodArgumentError(const QString& text)
{
    try {
        period::requirePeriod(text, QStringLiteral("Il manque une période (AAAAMM)."), QString());
        return {};
    } catch (const period::Refusal& refusal) {
        return refusal.french();
    }
}

QString rangeArgumentError(const QString& first, const QString& last)
{
    if (first.isEmpty() || last.isEmpty() || first <= last)
        return {};
    return QStringLiteral("« %1 » suit « %2 » : le début de l'intervalle doit venir avant sa fin.").arg(first, last);
}

std::optional<int> refuseOutputs(const QStringList& outputs, const store::DbConfig& database, QTextStream& err)
{
    const QString refusal = store::refusedOutputs(outputs, database);
    if (refusal.isEmpty())
        return std::nullopt;
    err << refusal << '\n';
    return kWrongCommandLine;
}

int nothingToImport(QTextStream& err, const QString& file)
{
    err << QStringLiteral("Rien à importer : le fichier %1 n'a aucune ligne de données; rien n'a été enregistré.")
               .arg(file)
        << '\n';
    return kRefused;
}

QString databaseFailure(const store::DbConfig& database, const store::Error& error, const QString& otherwise)
{
    if (store::dialect::isBusy(error))
        return QStringLiteral("La base de données %1 est occupée par un autre programme; réessayez dans un moment.")
            .arg(database.describe());
    return otherwise.arg(database.describe(), error.text());
}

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
        err << databaseFailure(database, e, QStringLiteral("La base de données %1 ne peut être ouverte : %2")) << '\n';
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

store::BackupProgress printedProgress(QTextStream& out)
{
    return [&out, shown = -1](int copied, int total) mutable {
        const int tenth = total > 0 ? copied * 10 / total : 10;
        if (tenth == shown)
            return;
        shown = tenth;
        out << QStringLiteral("Copie de sécurité : %1 %").arg(tenth * 10) << '\n';
        out.flush();
    };
}

bool backupBeforeCommand(const store::DbConfig& database, const QString& programFolder, const QString& what,
                         QTextStream& out, QTextStream& err)
{
    if (database.isPostgres()) {
        out << store::serverBackupNotice() << '\n';
        return true;
    }
    try {
        const QString copy = store::backupBeforeChange(database, what, backupsKept(programFolder),
                                                       QDateTime::currentDateTime(), printedProgress(out));
        out << QStringLiteral("Copie de sécurité écrite : %1").arg(QDir::toNativeSeparators(copy)) << '\n';
        return true;
    } catch (const store::Error& e) {
        err << QStringLiteral("La copie de sécurité n'a pu être faite; rien n'a été changé : %1").arg(e.text()) << '\n';
        return false;
    }
}
