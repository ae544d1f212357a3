#pragma once

#include "tripsheets/ligneenveloppe.h"

namespace tripsheets {

// The three figures of a line: on a purchase its quantity, unit price and
// amount; on a distance line its start odometer, end odometer and distance.
enum class Chiffre { Quantite, Prix, Montant };

// What a truck and a fuel pump can produce: a purchase of at most 100 000
// litres or gallons (a bulk delivery to the yard; a credit as much below
// zero), a unit price of at most 100 and an amount of at most 1 000 000;
// odometers and distances from 0 to 9 999 999. A figure beyond them, infinite
// or not a number is a typing or export fault, never a fill-up.
bool chiffreAdmis(std::optional<store::LineType> type, Chiffre chiffre, double valeur);

// The line's three figures within those bounds; throws store::Refusal
// naming the first that is not.
void verifierBornes(const LigneEnveloppe& ligne);
// One figure as typed, before anything is worked out from it.
void verifierChiffre(std::optional<store::LineType> type, Chiffre chiffre, double valeur);

} // namespace tripsheets
