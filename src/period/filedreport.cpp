/*
 * Rebuilds a filed return's report from its stored figures instead of live data. The figures are
 * shaped as the rows the live FuelTaxesEntReport and FuelTaxesReport commands would produce and
 * grouped with those commands' own names and grouping, so one page layout prints both. The title,
 * note and dates come from the filing, not from the moment of printing.
 */
#include "period/filedreport.h"

#include "period/iftareports.h"

namespace period {

namespace {

// A report cell holds a double: the figure turns into one only as it is printed.
QVariant value(const store::Decimal& figure) { return figure.toDouble(); }
// A missing figure becomes a null QVariant, an empty cell rather than zero.
QVariant value(const std::optional<store::Decimal>& figure) { return figure ? value(*figure) : QVariant(); }

} // namespace

store::report::Result filedTotals(const FiledReturn& filed)
{
    store::report::Rows rows;
    rows.columns = {QStringLiteral("Tot_Dist"), QStringLiteral("Tot_Fuel"), QStringLiteral("Consom")};
    // A single row holding the stored header totals, under the column names the totals report
    // uses.
    rows.rows.push_back({filed.totalDistance, filed.totalFuel, filed.consumption});
    const store::report::Command& command = fuelTaxesEntReport().command;
    return store::report::group(command.name, rows, command.grouping);
}

store::report::Result filedLines(const FiledReturn& filed)
{
    store::report::Rows rows;
    // The values pushed below follow this column order one for one; the last column repeats fueltx
    // only for lines that have a taxable distance.
    rows.columns = {QStringLiteral("etat"),   QStringLiteral("kmparc"), QStringLiteral("kmtaxa"),
                    QStringLiteral("taux"),   QStringLiteral("fueltx"), QStringLiteral("fuelpa"),
                    QStringLiteral("sumpar"), QStringLiteral("tauxtx"), QStringLiteral("montpa"),
                    QStringLiteral("montnul"), QStringLiteral("montto"), QStringLiteral("taxable")};
    // As the return's own command gives them: a surtax line's litres are
    // taxed again, not counted again in the total.
    for (const IftaLine& l : filed.lines)
        rows.rows.push_back({l.etat, value(l.kmparc), value(l.kmtaxa), value(l.taux), value(l.fueltx), value(l.fuelpa),
                             value(l.sumpar), value(l.tauxtx), value(l.montpa), value(l.montnul), value(l.montto),
                             l.kmtaxa ? value(l.fueltx) : QVariant()});
    const store::report::Command& command = fuelTaxesReport().command;
    return store::report::group(command.name, rows, command.grouping);
}

QString filedNote(const FiledReturn& filed, bool english)
{
    return filedText(filed, english) + QStringLiteral(" — ") + rateSourceText(filed.rateQuarter, english);
}

// context is taken by value and only its title, note and two dates are replaced; everything else
// prints as passed in.
store::report::PrintContext filedPrintContext(const FiledReturn& filed, store::report::PrintContext context,
                                              bool english)
{
    context.title = titreFuelTaxes(filed.request, english);
    context.note = filedNote(filed, english);
    context.printDate = filed.filedAt.date();
    context.created = filed.filedAt;
    return context;
}

store::report::Document filedReturnDocument(const FiledReturn& filed, store::report::PrintContext context,
                                            bool english)
{
    // The caller's context is moved into filedPrintContext, which returns it with the filing's
    // fields set.
    return iftaDocument(filedTotals(filed), filedLines(filed), filedPrintContext(filed, std::move(context), english));
}

} // namespace period
