#pragma once

#include "store/error.h"

#include <QString>

namespace tripsheets {

// A trip sheet or a value the rules refuse, thrown before anything is written.
using EnveloppeRefusee = store::Refusal;

// The refusals of the trip-sheet rules, each in both languages.
EnveloppeRefusee listePleine();
EnveloppeRefusee enteteIncomplete();
EnveloppeRefusee dateSaisieInvalide();
EnveloppeRefusee periodeInvalide();
EnveloppeRefusee numeroHorsLimite();
EnveloppeRefusee chauffeurHorsLimite();
EnveloppeRefusee numerosEpuises(const QString& compagnie);
EnveloppeRefusee numeroDejaPris(const QString& compagnie, int numero);
EnveloppeRefusee uniteDesDistances(const QString& equipement);
EnveloppeRefusee critereNonEntier(const QString& champFrancais, const QString& champAnglais);

} // namespace tripsheets
