#pragma once

#include <QDate>

class FieldChecks;
class QLineEdit;
struct AppContext;

// The company code and the report date that every report request screen asks
// for.

// A report date is written dd-mm-yyyy and must be a real day.
bool dateRapportValide(const QString& text);

// Makes the field a masked date "##-##-####" holding today's date.
void preparerDateRapport(QLineEdit* date, const QDate& today);

// Company code: filled with the profile's company each time it is entered;
// when left, looked up: found, its name shows in the name box; not found (an
// empty code included), the code and the name are emptied and the focus stays.
// Report date: the focus stays while its text is not a valid date.
void lierChampsRapport(AppContext& context, FieldChecks& checks, QLineEdit* compagnie, QLineEdit* nom, QLineEdit* date);
