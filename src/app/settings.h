#pragma once

#include <QString>
#include <QStringList>

// What an installation sets in torvataxes.ini beside the program.
struct Settings {
    // A SQLite file (relative to the program's folder) or postgresql://user@host:port/database.
    // Empty means torvataxe.mdb in the program's folder.
    QString databaseLocation;
    // The program started to open a banner's link; the link is added as its last argument.
    QString browserCommand;
    QStringList bannerLinks; // four entries

    static Settings load(const QString& iniPath);
};

inline const QString kSettingsFile = QStringLiteral("torvataxes.ini");
inline const QString kDatabaseFile = QStringLiteral("torvataxe.mdb");

// torvataxe.mdb in the folder, matched without regard to case; the plain name
// when no such file exists yet.
QString defaultDatabasePath(const QString& folder);

// Where the program keeps its database when the installation names none: the
// program's folder when the file is there or the folder takes new files (a
// copy unpacked by hand), otherwise the user's own data folder (an installed
// package, whose folder belongs to the system).
QString defaultDatabaseLocation(const QString& programFolder, const QString& userDataFolder);
