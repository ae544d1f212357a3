#pragma once

#include "store/bilingual.h"

#include <QString>

// The command line's own texts, each in French and in English. A refusal of
// the rules already carries both (store::Refusal) and is told as it comes.

// The language of the messages, by the POSIX rule: LC_ALL, else LC_MESSAGES,
// else LANG, the first one set; English when it starts with "en", French
// otherwise.
bool englishLocale(const QString& lcAll, const QString& lcMessages, const QString& lang);
// The same rule over this process's environment.
bool englishEnvironment();

namespace batchtext {

// The first lines of the usage, before each command's.
QString usageHead(bool english);
QString onlyWithDatabase(bool english, const QString& option);
QString valueNeeded(bool english, const QString& option);
QString versionWithInit(bool english);
QString reportWithVersionOrInit(bool english);
QString reportOutputs(bool english);

QString databaseMissing(bool english, const QString& database);
QString databaseWithoutTables(bool english, const QString& database);
QString databaseNotOpened(bool english); // %1 the database, %2 the engine's text
QString databaseBusy(bool english, const QString& database);
QString companyMissing(bool english, const QString& company);
QString nothingToImport(bool english, const QString& file);
QString nothingUpdated(bool english);
QString pagesWritten(bool english, const QString& report, qsizetype pages, const QString& file);
QString rowsWritten(bool english, const QString& what, qsizetype rows, const QString& file);
QString backupWritten(bool english, const QString& file);
QString backupFailed(bool english); // %1 the reason
QString backupBeforeFailed(bool english); // %1 the reason
QString unknownArgument(bool english, const QString& argument);
QString valuesNeeded(bool english, const QString& option, int count);
QString languageValue(bool english);
QString databaseValue(bool english);

QString rangeReversed(bool english, const QString& first, const QString& last);
QString periodPositionals(bool english);
QString pdfNeeded(bool english);
QString pdfOrCsvNeeded(bool english);
QString compareCsvAlone(bool english);
QString nothingToCompare(bool english, const QString& company);
QString comparison(bool english);
QString comparisonWritten(bool english, qint64 filed, qsizetype pages, const QString& file);
QString returnFiled(bool english, qint64 id);
QString unitNeeded(bool english, const QString& option);
QString registerPositionals(bool english);
QString registerPdfs(bool english);
QString registerWithoutPdfs(bool english);
QString nothingToRegister(bool english, const QString& company, qint64 period, const QString& from, const QString& to);
QString registerLines(bool english, const QString& company, qint64 period, const QString& from, const QString& to,
                      qsizetype lines);
QString notPosted(bool english);
QString posted(bool english, qint64 lines, qint64 purchases, qint64 odometers, qint64 journal);
extern const store::Bilingual kRegisterFailed;

QString usageOf(bool english, const store::Bilingual& usage);
QString periodMalformed(bool english, const QString& period);
QString periodsReversed(bool english, qint64 first, qint64 last);
QString noFindings(bool english, const QString& company, qint64 first, qint64 last);
QString findingsHeading(bool english, const QString& company, qint64 first, qint64 last);
QString demoFileExists(bool english, const QString& file);
QString demoCreated(bool english, const QString& file, const QString& company, qint64 first, qint64 last, qint64 tripSheets, qint64 lines);
QString demoFailed(bool english);
QString periodsMalformed(bool english, const QString& first, const QString& last);
QString outputIsDatabase(bool english, const QString& file);
QString nothingPosted(bool english, const QString& company, qint64 first, qint64 last);
QString fileNotWritten(bool english, const QString& file);
QString postedLinesWritten(bool english, qsizetype lines, const QString& company, qint64 first, qint64 last, const QString& file);
QString noReturnFiled(bool english);
QString filedReturnLine(bool english, qint64 id, const QString& company, const QString& first, const QString& last, const QString& rates, const QString& filed);
QString noSuchReturn(bool english, qint64 id);
QString returnNumber(bool english, qint64 id);
QString unposted(bool english, qint64 journal, const QString& company, qint64 period, qint64 lines);
QString journalEntry(bool english);
QString journalQuantities(bool english);
QString journalUndone(bool english);
QString journalEmpty(bool english, const QString& company);
QString journalHeading(bool english);
QString noRate(bool english);
QString notAQuarter(bool english, const QString& quarter);
QString ratesFileRefused(bool english, const QString& file);
QString rateChanged(bool english);
QString ratesRead(bool english, qint64 read, qint64 changed);
QString quarterRatesKept(bool english, const QString& quarter);
QString tripFileRefused(bool english, qsizetype rows, const QString& file);
QString numberTaken(bool english, const QString& company, qint64 number);
QString numberChanged(bool english, const QString& company, qint64 asked, qint64 number);
QString tripsImported(bool english, qint64 lines, qint64 tripSheets);
extern const store::Bilingual kBackupFailed;
extern const store::Bilingual kUnpostFailed;
extern const store::Bilingual kRatesUnchanged;
extern const store::Bilingual kNothingSaved;

// The labels of long work shown on a terminal.
extern const store::Bilingual kBackupProgress;
extern const store::Bilingual kRegisterProgress;
extern const store::Bilingual kReturnProgress;
extern const store::Bilingual kImportProgress;

} // namespace batchtext
