#pragma once

#include "store/schema.h"

#include <QString>
#include <QVariant>

namespace store {

// Numbers, dates and column values as the user reads and writes them.

// A number as typed, whatever the workstation's or the profile's language:
// a comma or a point is the decimal mark, and there is no grouping of
// thousands; *ok tells whether the text was one. Every number read from what
// a user typed goes through here.
double LireNombre(const QString& text, bool* ok);
// A number as the user's locale writes it, without grouping.
QString EcrireNombre(double value);

// The text of a field as a value of its column's type: an empty text is no
// value (NULL); a number in the user's locale; a date as dd/mm/yyyy. Throws
// InputError 13 when the text is not of the column's type.
QVariant TexteVersValeur(ColumnType type, const QString& text);
// A stored value as a field shows it.
QString ValeurVersTexte(const QVariant& value);

} // namespace store
