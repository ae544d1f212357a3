#pragma once

#include "store/error.h"

#include <QString>

namespace tripsheets {

// The refusals of the trip-sheet rules, each in both languages, thrown before
// anything is written.
store::Refusal listePleine();
store::Refusal enteteIncomplete();
store::Refusal dateSaisieInvalide();
store::Refusal periodeInvalide();
store::Refusal numeroHorsLimite();
store::Refusal chauffeurHorsLimite();
store::Refusal numerosEpuises(const QString& compagnie);
store::Refusal numeroDejaPris(const QString& compagnie, int numero);
store::Refusal uniteDesDistances(const QString& equipement);
store::Refusal critereNonEntier(const QString& champFrancais, const QString& champAnglais);

// Why a trip sheet being modified was not saved: it is no longer stored as it
// was read.
store::Bilingual enveloppeReportee(int numero);
store::Bilingual enveloppeEffacee(int numero);
store::Bilingual enveloppeModifiee(int numero);

} // namespace tripsheets
