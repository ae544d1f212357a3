#pragma once

#include "store/bilingual.h"
#include "store/schemaupgrade.h"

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
store::Bilingual usageHead();
store::Bilingual valueNeeded(const QString& option);
store::Bilingual versionWithInit();

store::Bilingual databaseMissing(const QString& database);
store::Bilingual databaseWithoutTables(const QString& database);
store::Bilingual databaseNotOpened(); // %1 the database, %2 the engine's text
store::Bilingual databaseBusy(const QString& database);
store::Bilingual companyMissing(const QString& company);
store::Bilingual nothingToImport(const QString& file);
store::Bilingual nothingUpdated();
store::Bilingual pagesWritten(const QString& report, qsizetype pages, const QString& file);
store::Bilingual rowsWritten(const QString& what, qsizetype rows, const QString& file);
store::Bilingual backupWritten(const QString& file);
store::Bilingual backupBeforeFailed(); // %1 the reason
store::Bilingual unknownArgument(const QString& argument);
store::Bilingual valuesNeeded(const QString& option, int count);
store::Bilingual givenTwice(const QString& option);
store::Bilingual optionNeeded(const QString& option, const store::Bilingual& values);
store::Bilingual oneOfNeeded(const QStringList& options);
store::Bilingual argumentsMissing(const QString& french, const QString& english);
store::Bilingual argumentInExcess(const QString& argument);
store::Bilingual notANumber(const QString& text);
store::Bilingual languageValue();
store::Bilingual databaseValue();

extern const store::Bilingual kPeriodMissing;
store::Bilingual rangeReversed(const QString& first, const QString& last);
store::Bilingual compareCsvAlone();
store::Bilingual onlyWithFile();
store::Bilingual nothingToCompare(const QString& company);
store::Bilingual comparison();
store::Bilingual comparisonWritten(qint64 filed, qsizetype pages, const QString& file);
store::Bilingual returnFiled(qint64 id);
store::Bilingual nothingToRegister(const QString& company, qint64 period, const QString& from, const QString& to);
store::Bilingual registerLines(const QString& company, qint64 period, const QString& from, const QString& to,
                               qsizetype lines);
store::Bilingual notPosted();
store::Bilingual posted(qint64 lines, qint64 purchases, qint64 odometers, qint64 journal);
extern const store::Bilingual kRegisterFailed;

store::Bilingual usageOf(const QString& french, const QString& english);
store::Bilingual commandRefused(const QString& option, const QString& reason);
store::Bilingual noFindings(const QString& company, qint64 first, qint64 last);
store::Bilingual findingsHeading(const QString& company, qint64 first, qint64 last);
store::Bilingual demoFileExists(const QString& file);
store::Bilingual demoCreated(const QString& file, const QString& company, qint64 first, qint64 last, qint64 tripSheets,
                             qint64 lines);
store::Bilingual demoFailed();
store::Bilingual nothingPosted(const QString& company, qint64 first, qint64 last);
store::Bilingual postedLinesWritten(qsizetype lines, const QString& company, qint64 first, qint64 last,
                                    const QString& file);
store::Bilingual noReturnFiled();
store::Bilingual filedReturnLine(qint64 id, const QString& company, const QString& first, const QString& last,
                                 const QString& rates, const QString& filed);
store::Bilingual noSuchReturn(qint64 id);
store::Bilingual returnNumber(qint64 id);
store::Bilingual unposted(qint64 journal, const QString& company, qint64 period, qint64 lines);
store::Bilingual journalEntry();
store::Bilingual journalQuantities();
store::Bilingual journalUndone();
store::Bilingual journalEmpty(const QString& company);
store::Bilingual journalHeading();
store::Bilingual noRate();
store::Bilingual notAQuarter(const QString& quarter);
store::Bilingual ratesFileRefused(const QString& file);
store::Bilingual rateChanged();
// A jurisdiction a quarter's file left out, %1 its code, %2 and %3 the rates
// it keeps.
store::Bilingual rateKept();
store::Bilingual quarterWithoutRate(const QString& quarter, const QStringList& codes);
store::Bilingual ratesRead(qint64 read, qint64 changed);
store::Bilingual quarterRatesKept(const QString& quarter);
store::Bilingual tripFileRefused(qsizetype rows, const QString& file);
store::Bilingual numberTaken(const QString& company, qint64 number);
store::Bilingual numberChanged(const QString& company, qint64 asked, qint64 number);
store::Bilingual tripsImported(qint64 lines, qint64 tripSheets);
extern const store::Bilingual kBackupFailed;
extern const store::Bilingual kUnpostFailed;
extern const store::Bilingual kRatesUnchanged;
extern const store::Bilingual kNothingSaved;

// %1 what went wrong.
store::Bilingual reportFailed(const QString& report);
store::Bilingual unknownReport(const QString& report, const QStringList& reports);
store::Bilingual parameterCount(const QString& report, const QStringList& parameters);
// What --init did to the database; %1 the database and %2 the engine's text
// when it failed.
store::Bilingual initialised(store::SchemaResult result, const QString& database);
store::Bilingual notInitialised();
store::Bilingual versionLines(const QString& version, int schema, const QString& engine, const QString& database);
extern const store::Bilingual kDashboardNotDrawn;
store::Bilingual writtenTo(const QString& what, const QString& file);

// The labels of long work shown on a terminal, and the percentage after them.
extern const store::Bilingual kBackupProgress;
extern const store::Bilingual kRegisterProgress;
extern const store::Bilingual kReturnProgress;
extern const store::Bilingual kImportProgress;
extern const store::Bilingual kPercent; // %1 the percentage

// What the main window says of its database as it opens.
extern const store::Bilingual kReadOnlyCaption;
store::Bilingual readOnlyDatabase(const QString& database);
store::Bilingual databaseCreated(const QString& database);
// The demo and another database opened from the Help menu.
extern const store::Bilingual kDemoCaption;
extern const store::Bilingual kOtherDatabaseTitle;
extern const store::Bilingual kOtherDatabaseLabel;

// --gps-distance
extern const store::Bilingual kGpsProgress;
store::Bilingual mapFormat(const QString& file);
store::Bilingual mapWritten(const QString& file);
store::Bilingual gpsDateMalformed(const QString& date);
store::Bilingual odometerUnitValue();
store::Bilingual gpsDone(qsizetype units, qint64 pings, qsizetype flags);

// --gps-trips
store::Bilingual gpsTripCreated(int number, const QString& unit, qsizetype lines);
store::Bilingual gpsTripsDone(qsizetype sheets, qsizetype lines);

} // namespace batchtext
