#include "period/periodinput.h"

#include "tripsheets/calculs.h"

namespace period {

int periodNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    return tripsheets::periodeValide(trimmed) ? trimmed.toInt() : 0;
}

int requirePeriod(const QString& text, const QString& emptyFrench, const QString& emptyEnglish)
{
    if (text.trimmed().isEmpty())
        throw store::Refusal(emptyFrench, emptyEnglish);
    const int number = periodNumber(text);
    if (number == 0)
        throw store::Refusal(QStringLiteral("La période « %1 » doit avoir six chiffres, l'année puis le mois (AAAAMM).")
                          .arg(text.trimmed()),
                      QStringLiteral("The period \"%1\" must be six digits, the year then the month (YYYYMM).")
                          .arg(text.trimmed()));
    return number;
}

} // namespace period
