#pragma once

#include "store/textvalues.h"

#include <QString>

class QLineEdit;

// How an entry field treats what is typed.

// At every change of the field's text (typed or set), turns the whole text
// into upper case; puts the caret at the end after each change unless told to
// leave it where it was.
void MajusculesEnSaisie(QLineEdit* field, bool curseurFin = true);
