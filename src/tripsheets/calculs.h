#pragma once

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

// "#######0.00" and "#######0": no grouping, the locale's decimal mark.
QString formatMontant(double valeur);
QString formatEntier(double valeur);
// The whole part as the odometers and the quantity limit take it.
double partieEntiere(double valeur);

// Purchase lines: two of quantity, price and amount give the third.
double montantAchat(double quantite, double prix);
// nullopt for a quantity of 0: the price cannot follow from the amount, so it
// stays as it was and the amount typed is kept.
std::optional<double> prixDepuisMontant(double montant, double quantite);

// Distance lines: two of start, end and distance give the third.
double distanceParcourue(double depart, double fin);
double odometreFin(double depart, double distance);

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
