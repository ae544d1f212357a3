#pragma once

#include "store/csv.h"
#include "store/database.h"

#include <QDate>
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

struct EnveloppeImportee {
    QString compagnie;
    int numeroDemande = 0; // 0: none was given
    int numero = 0;        // the number it was stored under
    int lignes = 0;
    bool numeroRepris = false; // a free number below the company's 32767
};

struct ResultatImport {
    QStringList refus; // "ligne N : reason", for every bad row; nothing stored then
    std::vector<EnveloppeImportee> enveloppes;
    int lignes = 0;
};

// Every row passes the trip-sheet screen's checks and computations
// (verifierEntete, verifierLigne); a file with any bad row stores nothing,
// otherwise every trip sheet is stored by ecrireEnveloppes in one transaction.
// Throws store::DbError (nothing stored).
ResultatImport importerEnveloppes(store::Connection& connection, const std::vector<store::csv::Record>& records,
                                  const QString& compagnie, const QDate& aujourdhui);

} // namespace tripsheets
