/*
 * Turns the computed return's lines into CSV text. Each figure is formatted with the number format
 * of the printed FuelTaxesReport's detail field for the same column, so the file shows what the
 * paper shows, except that amounts lose their grouping and " $". printedFormat searches the report
 * layout each time it is asked. nombre applies that format in the C locale. texte writes the
 * jurisdiction as one spreadsheet-safe CSV field. Every row ends with the same rate source text.
 */
#include "period/iftacsv.h"

#include "period/iftareports.h"
#include "report/reportformat.h"
#include "store/csv.h"

#include <QLocale>
#include <QStringList>

namespace period {

using reference::rateimport::quarterText;

namespace {

using store::report::NumberFormat;

// The format of the column on the printed return; an amount prints there with
// grouping and " $", here with its two decimals only.
NumberFormat printedFormat(const QString& column)
{
    // Only Detail-band fields are matched, because the footer's total fields name aggregates such
    // as Aggregate1 rather than t_res columns.
    for (const store::report::Section& section : fuelTaxesReport().layout.sections)
        if (section.band == store::report::Band::Detail)
            for (const store::report::Control& control : section.controls)
                if (control.kind == store::report::Control::Kind::Field && control.column == column)
                    return control.format == NumberFormat::Amount ? NumberFormat::TwoDecimals : control.format;
    // A column with no detail field on the printed return, such as montnul, is written with
    // NumberFormat::None.
    return NumberFormat::None;
}

QString nombre(const char* column, const store::Decimal& value)
{
    // QLocale::c() keeps a point as the decimal mark whatever the clerk's locale, so the column
    // splits on commas only where fields end.
    return store::report::formatValue(value.toDouble(), printedFormat(QString::fromLatin1(column)), QLocale::c());
}

QString nombre(const char* column, const std::optional<store::Decimal>& value)
{
    // An empty optional gives an empty field, so a surtax line has adjacent commas where kmparc,
    // kmtaxa and taux would be.
    return value ? nombre(column, *value) : QString();
}

QString texte(const QString& value) { return store::csv::writeRecord({store::csv::spreadsheetText(value)}); }

} // namespace

QByteArray iftaCsv(const std::vector<IftaLine>& lines, const std::optional<Quarter>& rateQuarter)
{
    // A missing quarter means the computation used ltetat's current rates.
    const QString source = rateQuarter ? quarterText(*rateQuarter, true) : QStringLiteral("current");
    QString csv =
        QStringLiteral("etat,kmparc,kmtaxa,taux,fueltx,fuelpa,sumpar,tauxtx,montpa,montnul,montto,rate_source\n");
    for (const IftaLine& l : lines)
        csv += QStringList{texte(l.etat),
                           nombre("kmparc", l.kmparc),
                           nombre("kmtaxa", l.kmtaxa),
                           nombre("taux", l.taux),
                           nombre("fueltx", l.fueltx),
                           nombre("fuelpa", l.fuelpa),
                           nombre("sumpar", l.sumpar),
                           nombre("tauxtx", l.tauxtx),
                           nombre("montto", l.montpa),
                           nombre("montnul", l.montnul),
                           nombre("montto", l.montto),
                           source}
                   .join(QLatin1Char(',')) +
               QLatin1Char('\n');
    return csv.toUtf8();
}

} // namespace period
