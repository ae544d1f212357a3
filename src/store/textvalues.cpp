/*
 * Converts between the text of a field and the value stored in its column. TexteVersValeur picks a
 * reader by column type and throws through typeIncompatible when the text does not fit, and
 * ValeurVersTexte goes back from value to text.
 */
#include "store/textvalues.h"

#include "store/error.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace store {

namespace {

// Group separators are refused: in English "0,202" would otherwise read 202.
QLocale lecture()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

double LireNombre(const QString& text, bool* ok)
{
    // Offices mix system and profile languages: "0,091" and "0.091" are the
    // same rate to them.
    static const QLocale c = [] {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        return locale;
    }();
    bool valid = false;
    // A comma becomes a point before the C locale reads the text, so "0,091" reads as 0.091 while
    // "1,234.5" becomes "1.234.5" and fails; a text read as infinity or not-a-number also counts
    // as invalid, and every failure returns 0.
    const double value = c.toDouble(text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')), &valid);
    valid = valid && std::isfinite(value);
    if (ok)
        *ok = valid;
    return valid ? value : 0.0;
}

QString EcrireNombre(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fixed notation: the shortest general form writes 100000 as "1E+05", which
    // a clerk cannot read as an odometer or a quantity.
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

namespace {

[[noreturn]] void typeIncompatible(const QString& text)
{
    throw store::InputError(store::ErrorNumber::TypeMismatch, QStringLiteral("Type incompatible : %1").arg(text));
}

} // namespace

QVariant TexteVersValeur(ColumnType type, const QString& text)
{
    // Only an exactly empty text is NULL, for every type including Text; a text of spaces reaches
    // the switch.
    if (text.isEmpty())
        return {};
    bool ok = false;
    switch (type) {
    case store::ColumnType::Text:
        return text;
    case store::ColumnType::Double: {
        const double value = LireNombre(text, &ok);
        if (!ok)
            typeIncompatible(text);
        return value;
    }
    case store::ColumnType::Integer: {
        // Integers are read in the user's locale with group separators refused, not with
        // LireNombre's comma rule.
        const qlonglong value = lecture().toLongLong(text.trimmed(), &ok);
        if (!ok)
            typeIncompatible(text);
        return value;
    }
    case store::ColumnType::Date: {
        const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!date.isValid())
            typeIncompatible(text);
        return date;
    }
    }
    return text;
}

QString ValeurVersTexte(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::Double:
        return EcrireNombre(value.toDouble());
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QString::number(value.toLongLong());
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return value.toString();
    }
}

} // namespace store
