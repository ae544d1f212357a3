#pragma once

#include "store/bilingual.h"

#include <QString>

// The reference rules' texts, each in French and in English: why a rates
// file was refused.
namespace reference::text {

store::Bilingual rateFieldCount(qsizetype fields);
store::Bilingual codeMissing();
store::Bilingual unknownJurisdiction(const QString& code);
store::Bilingual jurisdictionTwice(const QString& code, int line);
// The two rates of a row, named in the reasons below.
inline const store::Bilingual kTaxRate{QStringLiteral("taux"), QStringLiteral("rate")};
inline const store::Bilingual kSurtaxRate{QStringLiteral("taux de surtaxe"), QStringLiteral("surtax rate")};
store::Bilingual notANumber(const store::Bilingual& rate, const QString& text);
store::Bilingual negativeRate(const store::Bilingual& rate, const QString& text);
store::Bilingual rateTooHigh(const store::Bilingual& rate, const QString& text, double highest);
store::Bilingual tooManyPlaces(const store::Bilingual& rate, const QString& text, int places);

} // namespace reference::text
