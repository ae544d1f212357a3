#pragma once

#include "store/database.h"

#include <QDate>
#include <optional>

class FieldChecks;
class QLineEdit;
struct AppContext;

// The company code and the report date that every report request screen asks
// for, and the look-up behind them.

// The name (conom1) of a stored company, or nothing when the code is not
// stored. Throws store::DbError.
std::optional<QString> nomCompagnie(const store::DbConfig& config, const QString& code);

// A report date is written dd-mm-yyyy and must be a real day.
bool dateRapportValide(const QString& text);

// Makes the field a masked date "##-##-####" holding today's date.
void preparerDateRapport(QLineEdit* date, const QDate& today);

// Company code: filled with the profile's company each time it is entered;
// when left, looked up: found, its name shows in the name box; not found (an
// empty code included), the code and the name are emptied and the focus stays.
// Report date: the focus stays while its text is not a valid date.
void lierChampsRapport(AppContext& context, FieldChecks& checks, QLineEdit* compagnie, QLineEdit* nom, QLineEdit* date);
