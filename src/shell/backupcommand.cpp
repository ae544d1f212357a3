#include "shell/batchsupport.h"
#include "shell/postingcommands.h"

#include <QDir>

namespace {

int backup(const QStringList& arguments, const store::DbConfig& database, const QString&, QTextStream& out,
           QTextStream& err)
{
    if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) {
        err << QStringLiteral("usage : --backup FICHIER") << '\n';
        return 2;
    }
    if (database.isPostgres()) {
        err << store::serverBackupNotice() << '\n';
        return 1;
    }
    try {
        store::backupSqlite(database.path, arguments[0], printedProgress(out));
        out << QStringLiteral("Copie de sécurité écrite : %1").arg(QDir::toNativeSeparators(arguments[0])) << '\n';
        return 0;
    } catch (const store::Error& e) {
        err << QStringLiteral("La copie de sécurité n'a pu être faite : %1").arg(e.text()) << '\n';
        return 1;
    }
}

} // namespace

BatchCommand backupCommand() { return {QStringLiteral("--backup"), QStringLiteral("--backup FICHIER"), backup}; }
