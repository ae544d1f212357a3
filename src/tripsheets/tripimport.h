#pragma once

#include "store/bilingual.h"
#include "store/csv.h"
#include "store/database.h"

#include <QDate>
#include <functional>
#include <vector>

namespace tripsheets {

// Trip sheets from a CSV file, one record per line, in these columns:
// company, equipment, driver, input date, period, type, supplier, place,
// province, invoice number, invoice date, quantity, price, amount, and the
// trip-sheet number (the last column may be left out). A first record whose
// first field is "company", "compagnie" or "encomp" names the columns.
//
// Rows with a number make one trip sheet per company and number, and must
// repeat the same header; rows without one make one trip sheet per company,
// equipment, driver, input date and period. An empty company is the one given
// to the import; an empty input date is today and an empty period that of the
// input date, as Ajout fills them.

struct ImportedTripSheet {
    QString company;
    int numberAsked = 0; // 0: none was given
    int number = 0;      // the number it was stored under
    int lines = 0;
    bool numberReused = false; // a free number below the company's 32767
};

struct ImportResult {
    // The file itself refused: unreadable, not a regular file, not CSV, bytes
    // that are not UTF-8 or a NUL, changed while it was read. Nothing stored.
    store::Bilingual fileRefused;
    QList<store::Bilingual> refusals; // "line N: reason" for the first bad rows; nothing stored then
    int refusedRows = 0;              // every bad row, told or not
    std::vector<ImportedTripSheet> tripSheets;
    int lines = 0;
    bool stopped = false; // the file passed, but beforeWrite said not to write it
};

// Called once the file has passed every check and before anything is
// written, only when there is something to write (the copy of the store is
// taken then); false stops the import, nothing written.
using BeforeWrite = std::function<bool()>;

// Of the bad rows, those told: a file of a million bad rows is refused as
// surely with the first thousand listed.
constexpr int kRefusalsTold = 1000;

// Every row passes the trip-sheet screen's checks and computations
// (verifierEntete, verifierLigne); a file with any bad row stores nothing,
// otherwise every trip sheet is stored in one transaction.
// Throws store::DbError (nothing stored).
ImportResult importTripSheets(store::Connection& connection, const std::vector<store::csv::Record>& records,
                              const QString& company, const QDate& today);

// Bytes read of the file, over its size.
using ImportProgress = std::function<void(qint64 done, qint64 total)>;

// The same import from a file read once, a piece at a time, never held whole:
// within one transaction every row is checked and, while none is bad, set
// aside in the store; once all passed the trip sheets are numbered and their
// rows stored. A file that changed while it was read is refused. What is kept
// from one row to the next is the state of each trip sheet (its key, first
// line, rows so far and start odometer) and the store's values looked up.
// A path that is not a regular file is refused before anything is read.
ImportResult importTripSheetFile(store::Connection& connection, const QString& path, const QString& company,
                                 const QDate& today, const ImportProgress& progress = {},
                                 const BeforeWrite& beforeWrite = {});

} // namespace tripsheets
