#include "period/periodinput.h"

namespace period {

Refusal::Refusal(const QString& french, const QString& english)
    : store::InputError(QStringLiteral("0"), french), m_english(english)
{}

int periodNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() != 6)
        return 0;
    for (const QChar c : trimmed)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    const int month = trimmed.right(2).toInt();
    if (month < 1 || month > 12)
        return 0;
    return trimmed.toInt();
}

int requirePeriod(const QString& text, const QString& emptyFrench, const QString& emptyEnglish)
{
    if (text.trimmed().isEmpty())
        throw Refusal(emptyFrench, emptyEnglish);
    const int number = periodNumber(text);
    if (number == 0)
        throw Refusal(QStringLiteral("La période « %1 » doit avoir six chiffres, l'année puis le mois (AAAAMM).")
                          .arg(text.trimmed()),
                      QStringLiteral("The period \"%1\" must be six digits, the year then the month (YYYYMM).")
                          .arg(text.trimmed()));
    return number;
}

} // namespace period
