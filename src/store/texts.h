#pragma once

#include "store/bilingual.h"

#include <QString>

// The store's texts, each in French and in English: why a file read or
// written was refused, what is said of backups, and why a database's location
// is refused.
namespace store::text {

// CSV files read; a record refused for its reasons: "line N: reasons".
Bilingual onLine(int line, const Bilingual& reasons);
Bilingual quoteNeverClosed(int line);
Bilingual notRegularFile(const QString& path);
Bilingual cannotRead(const QString& path, const QString& reason);
Bilingual lineTooLong(const QString& path, qsizetype longest);
Bilingual nulCharacter();
Bilingual notUtf8();
Bilingual faultAt(int line, int column, const Bilingual& fault);
Bilingual fileFaults(const QString& path, const Bilingual& faults, int untold);

// Outputs written.
Bilingual outputInBackups(const QString& path, const QString& backups);
Bilingual outputIsDatabase(const QString& path, const QString& journal);
Bilingual outputsSameFile(const QString& first, const QString& second);
Bilingual outputIsInput(const QString& path);
Bilingual outputNotRegular(const QString& path);
Bilingual outputNotWritten(const QString& path, const QString& reason);
Bilingual documentNotMade(const QString& path);

// Backups.
inline const Bilingual kBackup{QStringLiteral("Copie de sécurité"), QStringLiteral("Backup")};
Bilingual opening(const QString& path);
Bilingual databaseMissing(const QString& path);
Bilingual copyExists(const QString& path);
Bilingual copyNotNamed(const QString& path);
Bilingual folderNotMade(const QString& path);
Bilingual engineFailure(const Bilingual& what, const QString& detail);
Bilingual serverBackupNotice();

// A database's location refused.
Bilingual addressInvalid(const QString& location);
Bilingual passwordInAddress();
Bilingual parameterUnsupported(const QString& name, const QString& known);
Bilingual parameterValueInvalid(const QString& name, const QString& value);
Bilingual noDatabaseGiven();

} // namespace store::text
