/*
 * Builds the bilingual messages for checking jurisdiction rate lines: wrong field count, missing,
 * unknown or repeated code, and a rate that is not a number, negative, above a limit or with too
 * many decimals.
 */
#include "reference/texts.h"

namespace reference::text {

using store::Bilingual;

// Bilingual::arg fills the count into both languages; for example, 2 fields gives 2 champ(s) au
// lieu de 3.
Bilingual rateFieldCount(qsizetype fields)
{
    return Bilingual{QStringLiteral("%1 champ(s) au lieu de 3 (code, taux, surtaxe)"),
                     QStringLiteral("%1 field(s) instead of 3 (code, rate, surtax)")}
        .arg(fields);
}

Bilingual codeMissing()
{
    return {QStringLiteral("code de juridiction absent"), QStringLiteral("jurisdiction code missing")};
}

Bilingual unknownJurisdiction(const QString& code)
{
    return Bilingual{QStringLiteral("juridiction %1 inconnue"), QStringLiteral("unknown jurisdiction %1")}.arg(code);
}

// The chained args fill the code first, then the line number.
Bilingual jurisdictionTwice(const QString& code, int line)
{
    return Bilingual{QStringLiteral("juridiction %1 déjà donnée à la ligne %2"),
                     QStringLiteral("jurisdiction %1 already given on line %2")}
        .arg(code)
        .arg(line);
}

// rate names the value at fault; its French side goes into the French message and its English side
// into the English one.
Bilingual notANumber(const Bilingual& rate, const QString& text)
{
    return {QStringLiteral("%1 « %2 » n'est pas un nombre").arg(rate.french, text),
            QStringLiteral("%1 \"%2\" is not a number").arg(rate.english, text)};
}

Bilingual negativeRate(const Bilingual& rate, const QString& text)
{
    return {QStringLiteral("%1 %2 négatif").arg(rate.french, text),
            QStringLiteral("%1 %2 below zero").arg(rate.english, text)};
}

Bilingual rateTooHigh(const Bilingual& rate, const QString& text, double highest)
{
    // The limit and the number of places are added by a second arg after the rate name and the
    // text are filled.
    return {QStringLiteral("%1 %2 au-delà de %3").arg(rate.french, text).arg(highest),
            QStringLiteral("%1 %2 above %3").arg(rate.english, text).arg(highest)};
}

Bilingual tooManyPlaces(const Bilingual& rate, const QString& text, int places)
{
    return {QStringLiteral("%1 %2 : plus de %3 décimales").arg(rate.french, text).arg(places),
            QStringLiteral("%1 %2: over %3 decimals").arg(rate.english, text).arg(places)};
}

} // namespace reference::text
