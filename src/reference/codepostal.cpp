/*
 * Places the dash of a postal code and limits what the field accepts.
 */
#include "reference/codepostal.h"

namespace reference {

namespace {

const QChar kTiret = QLatin1Char('-');

// The dash sits fourth from the end: in H1A-2B3, of size 7, at(3) is the dash.
bool dejaFormate(const QString& text) { return text.size() > 3 && text.at(text.size() - 4) == kTiret; }

} // namespace

QString FormaterCodePostal(const QString& text)
{
    if (dejaFormate(text))
        return text;
    QString caracteres = text;
    caracteres.remove(kTiret);
    if (caracteres.size() <= 3)
        return text;
    return caracteres.left(caracteres.size() - 3) + kTiret + caracteres.right(3);
}

QValidator::State CodePostalValidator::validate(QString& input, int&) const
{
    const qsizetype tirets = input.count(kTiret);
    // H1A2B3X has seven characters besides dashes, over six, so it is Invalid.
    if (input.size() - tirets > kCaracteres || input.size() > kLongueurFormatee)
        return Invalid;
    return Acceptable;
}

} // namespace reference
