#pragma once

#include "store/decimal.h"
#include "store/linetype.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tripsheets {

// Numbers are read and shown in the user's locale (QLocale()); dates in one
// numeric form whatever the locale.

// A number as a clerk types it: the locale's decimal mark, or a point, or a
// comma; no grouping of thousands. Empty or anything else: nullopt.
std::optional<double> typedNumber(const QString& texte);

// "#######0.00" and "#######0": no grouping, the locale's decimal mark;
// halves away from zero.
QString formatMontant(const store::Decimal& valeur);
QString formatEntier(const store::Decimal& valeur);
// The whole part as the odometers and the quantity limit take it.
double partieEntiere(double valeur);

// A line's three figures: a purchase's quantity, price and amount; a distance
// line's start, end and distance.
struct LineFigures {
    store::Decimal quantity;
    std::optional<store::Decimal> price;
    std::optional<store::Decimal> amount;
};

// The third figure from the other two, as the screen works it out. Given a
// price, the amount follows: quantity × price to the cent, or on a distance
// line end − start to the whole. Given only an amount, the price follows:
// amount ÷ quantity to the cent, none for a quantity of 0 (the price cannot
// follow, so it stays as it was); on a distance line the end is start +
// distance, their whole parts.
LineFigures thirdFigure(std::optional<store::LineType> type, LineFigures figures);

// A receipt's amount beside quantity × price to the cent: the pump rounds its
// own way, so one within a cent of it is what was paid.
bool paidAsComputed(const store::Decimal& amount, const store::Decimal& computed);

// "CA" lines take at most 1000 (whole part); "CB" lines have no limit.
bool quantiteAdmise(std::optional<store::LineType> type, double quantite);

// Period YYYYMM of a date.
QString periodeDe(const QDate& date);
// Six digits, the month 01 to 12.
bool periodeValide(const QString& texte);

// A whole number that fits the store's 16-bit columns (0 to 32767); a larger
// one, a sign, a fraction or any other text: nullopt, never a wrapped value.
std::optional<qint16> lireEntier16(const QString& texte);

// Dates as typed: day/month/year (with "/", "-" or "." and one or two digits
// for day and month, four or two digits for the year, two meaning 20yy), the
// ISO form. Never the locale's short form, whose order of day and month
// changes with the locale: a date shown by ecrireDateSaisie reads back as itself.
std::optional<QDate> lireDate(const QString& texte);
// "dd/mm/yyyy", the form Ajout writes and every date of the screen is shown in.
QString ecrireDateSaisie(const QDate& date);

// Colour of an amount cell: true for light red (whole part 0 or less). An
// empty cell keeps its colour (nullopt); a text that is not a number shows in
// the normal colour, since red tells of a number that is too low.
std::optional<bool> montantEnRouge(const QString& texte);

} // namespace tripsheets
