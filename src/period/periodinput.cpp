#include "period/periodinput.h"

#include "period/texts.h"
#include "tripsheets/calculs.h"

namespace period {

int periodNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    return tripsheets::periodeValide(trimmed) ? trimmed.toInt() : 0;
}

int requirePeriod(const QString& text, const store::Bilingual& empty)
{
    if (text.trimmed().isEmpty())
        throw store::Refusal(empty.french, empty.english);
    const int number = periodNumber(text);
    if (number == 0)
        throw period::text::periodMalformed(text.trimmed());
    return number;
}

} // namespace period
