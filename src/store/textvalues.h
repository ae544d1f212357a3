#pragma once

#include "store/schema.h"

#include <QString>
#include <QVariant>

// Numbers, dates and column values as the user reads and writes them.

// A number written in the user's locale (QLocale()), without grouping of
// thousands; *ok tells whether the text was one.
double LireNombre(const QString& text, bool* ok);
// A number as the user's locale writes it, without grouping.
QString EcrireNombre(double value);

// The text of a field as a value of its column's type: an empty text is no
// value (NULL); a number in the user's locale; a date as dd/mm/yyyy. Throws
// InputError 13 when the text is not of the column's type.
QVariant TexteVersValeur(store::ColumnType type, const QString& text);
// A stored value as a field shows it.
QString ValeurVersTexte(const QVariant& value);
