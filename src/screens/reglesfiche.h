#pragma once

#include "store/error.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QLineEdit;
struct EcranFiche;

// What a field may hold, beyond its column's type: the codes and rates the
// computations read. A rule runs when a field holding text is left during an
// Ajout or a Modifier, and again for every field before the row is written, so
// that a field left empty or never entered is checked too.

// Why a value is refused, in both languages.
// Nothing when the text is acceptable.
using Regle = std::function<std::optional<store::Refusal>(const QString& texte)>;

// A rule that reads other fields too is better checked only before the write
// (`enQuittant` false), so that the clerk may go and change those.
void DeclarerRegle(EcranFiche& fiche, QLineEdit* field, Regle regle, bool enQuittant = true);
// Before a write: every rule of the screen, in the order declared. The first
// refusal is shown and its field gets the focus (its page shown); false then.
bool ReglesRespectees(EcranFiche& fiche);

// A code that may not be left empty.
Regle CodeRequis(const store::Refusal& refus);
// One of a few codes (an empty text is refused too).
Regle CodeParmi(const QStringList& codes, const store::Refusal& refus);
// A rate: empty, or a number of zero or more that does not go past `plafond`.
Regle TauxPlausible(double plafond);
