#include "report/reportformat.h"

#include "store/decimal.h"
#include "store/textvalues.h"

#include <QDate>

namespace store::report {

namespace {

bool isNumber(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Rounded on the decimal the figure stands for, halves away from zero: 4.545
// prints 4.55 although its double lies a hair below.
QString withDecimals(double number, int decimals, const QLocale& locale)
{
    const store::Decimal rounded =
        store::Decimal::fromDouble(number).rounded(decimals, store::Rounding::HalfAwayFromZero);
    // No "-0" for a small negative that rounds to nothing.
    return locale.toString(rounded.isZero() ? 0.0 : rounded.toDouble(), 'f', decimals);
}

} // namespace

QString formatValue(const QVariant& value, NumberFormat format, const QLocale& locale)
{
    if (value.isNull())
        return {};
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().toString(kPrintedDateFormat);

    double number = 0.0;
    bool numeric = isNumber(value);
    if (numeric) {
        number = value.toDouble();
    } else if (format != NumberFormat::None) {
        number = store::LireNombre(value.toString(), &numeric);
    }
    if (!numeric)
        return value.toString();

    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (format) {
    case NumberFormat::None:
        if (value.metaType().id() == QMetaType::LongLong || value.metaType().id() == QMetaType::Int)
            return plain.toString(value.toLongLong());
        // Fifteen significant digits, as the office's first program printed a
        // figure: sums of decimal values carry binary noise past them.
        return plain.toString(QString::number(number, 'g', 15).toDouble(), 'f', QLocale::FloatingPointShortest);
    case NumberFormat::Whole:
        return withDecimals(number, 0, plain);
    case NumberFormat::TwoDecimals:
        return withDecimals(number, 2, plain);
    case NumberFormat::Amount: {
        QLocale grouped = locale;
        grouped.setNumberOptions(QLocale::DefaultNumberOptions);
        return withDecimals(number, 2, grouped) + QStringLiteral("\u00a0$");
    }
    }
    return value.toString();
}

} // namespace store::report
