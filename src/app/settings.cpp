/*
 * Reads the installation's INI settings and decides where the database file lives when the
 * installation names none, preferring a file beside the program and otherwise the user's data
 * folder.
 */
#include "app/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

Settings Settings::load(const QString& iniPath)
{
    const QSettings ini(iniPath, QSettings::IniFormat);
    Settings s;
    s.databaseLocation = ini.value(QStringLiteral("database/location")).toString();
    s.browserCommand = ini.value(QStringLiteral("banner/browser"), QStringLiteral("xdg-open")).toString();
    const QStringList defaults = {
        QStringLiteral("https://www.torva-taxes.example/"),
        QStringLiteral("https://www.torva-taxes.example/ifta"),
        QStringLiteral("https://www.torva-taxes.example/paie"),
        QStringLiteral("https://www.torva-taxes.example/entretien"),
    };
    // Keys link1 to link4 are read in turn, each falling back to its own default, so bannerLinks
    // always holds four entries whatever the file contains.
    for (int i = 0; i < defaults.size(); ++i)
        s.bannerLinks << ini.value(QStringLiteral("banner/link%1").arg(i + 1), defaults[i]).toString();
    return s;
}

QString defaultDatabasePath(const QString& folder)
{
    const QDir dir(folder);
    // The case-insensitive match finds an existing file whatever its case on a case-sensitive file
    // system; the first match in the listing's order wins.
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(kDatabaseFile, Qt::CaseInsensitive) == 0)
            return dir.absoluteFilePath(entry);
    return dir.absoluteFilePath(kDatabaseFile);
}

QString defaultDatabaseLocation(const QString& programFolder, const QString& userDataFolder)
{
    const QString beside = defaultDatabasePath(programFolder);
    // The path returned need not exist yet: a writable program folder gets a new file there.
    if (QFileInfo::exists(beside) || QFileInfo(programFolder).isWritable())
        return beside;
    // The user's folder is created so that the database can be made in it.
    QDir().mkpath(userDataFolder);
    return defaultDatabasePath(userDataFolder);
}
