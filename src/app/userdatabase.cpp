/*
 * Keeps the user's last choice of database in a per-user INI file under the application's
 * configuration folder, apart from the installation's settings, and names the per-user demo
 * database file.
 */
#include "app/userdatabase.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kKey = QStringLiteral("database/location");

QString userSettingsFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("torvataxes-user.ini"));
}

} // namespace

QString rememberedDatabase() { return QSettings(userSettingsFile(), QSettings::IniFormat).value(kKey).toString(); }

void rememberDatabase(const QString& location)
{
    QSettings settings(userSettingsFile(), QSettings::IniFormat);
    // Removing the key, rather than storing an empty value, makes rememberedDatabase return empty
    // again.
    if (location.isEmpty())
        settings.remove(kKey);
    else
        settings.setValue(kKey, location);
}

QString demoDatabaseFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("torvataxes-demo.mdb"));
}
