#pragma once

#include "store/bilingual.h"

#include <QString>

// The report engine's texts, each in French and in English: the line every
// page ends with, and why a value typed for a report is refused.
namespace store::report::text {

inline const Bilingual kCreditLine{
    QStringLiteral("TORVA-TAXES  —  enveloppes de voyage et taxes sur les carburants (IFTA)"),
    QStringLiteral("TORVA-TAXES  —  trip sheets and fuel taxes (IFTA)")};

Bilingual invalidValue(const QString& parameter, const QString& value);

} // namespace store::report::text
