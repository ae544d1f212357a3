/*
 * Fills the refused-value message, in both languages, with the parameter's name and the value
 * typed.
 */
#include "report/texts.h"

namespace store::report::text {

Bilingual invalidValue(const QString& parameter, const QString& value)
{
    return Bilingual{QStringLiteral("Valeur invalide pour %1 : « %2 »"), QStringLiteral("Invalid value for %1: \"%2\"")}
        .arg(parameter, value);
}

} // namespace store::report::text
