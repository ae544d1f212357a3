#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QLineEdit;
struct EcranFiche;

// What a field may hold, beyond its column's type: the codes and rates the
// computations read. A rule runs when the field is left during an Ajout or a
// Modifier, and again for every field before the row is written, so that a
// field never entered is checked too.

// Why a value is refused, in both languages.
struct Refus {
    QString fr;
    QString en;
};
// Nothing when the text is acceptable.
using Regle = std::function<std::optional<Refus>(const QString& texte)>;

void DeclarerRegle(EcranFiche& fiche, QLineEdit* field, Regle regle);
// Before a write: every rule of the screen, in the order declared. The first
// refusal is shown and its field gets the focus (its page shown); false then.
bool ReglesRespectees(EcranFiche& fiche);

// A code that may not be left empty.
Regle CodeRequis(const Refus& refus);
// One of a few codes (an empty text is refused too).
Regle CodeParmi(const QStringList& codes, const Refus& refus);
// A rate: empty, or a number of zero or more that does not go past `plafond`.
Regle TauxPlausible(double plafond);
