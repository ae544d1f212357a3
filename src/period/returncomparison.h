#pragma once

#include "period/filedreturns.h"
#include "report/report.h"
#include "report/reportpages.h"

#include <QByteArray>
#include <vector>

namespace period {

// One line of a filed return beside the same line recomputed: the amended
// return's figures. A line only one side has is empty on the other.
struct ComparedLine {
    QString etat;
    std::optional<store::Decimal> filedKm, newKm;           // distance travelled
    std::optional<store::Decimal> filedTaxable, newTaxable; // taxable litres
    std::optional<store::Decimal> filedBought, newBought;   // litres bought
    std::optional<store::Decimal> filedAmount, newAmount;   // tax or surtax
};

// The lines of both returns matched by their jurisdiction line (a surtax line
// by its own), in the recomputed return's order, then the lines it no longer
// has; the last line totals each column ("Total") as the return does: exact
// figures, the taxable litres of the tax lines only.
std::vector<ComparedLine> compareReturns(const std::vector<IftaLine>& filed, const std::vector<IftaLine>& recomputed);

// The difference new − filed, exact; empty when both sides are.
std::optional<store::Decimal> difference(const std::optional<store::Decimal>& filed,
                                         const std::optional<store::Decimal>& recomputed);

// ComparaisonIftaReport: per line, the filed figures and the new ones printed
// as the return prints them (whole kilometres and litres, amounts to the
// cent), and the difference of those printed figures; a line's rows never
// split across pages. It prints in the language of the print; its rows name
// their side in English by the flag.
const store::report::Definition& comparisonReport();
store::report::Result comparisonRows(const std::vector<ComparedLine>& lines, bool english);
// "Comparée à : Déclaration produite le …", the comparison's note.
QString comparisonNote(const FiledReturn& filed, bool english);
// The report with that note.
store::report::Document comparisonDocument(const FiledReturn& filed, const std::vector<ComparedLine>& lines,
                                           store::report::PrintContext context, bool english);

// The same as CSV, one row per line: etat, then filed, new and difference of
// kmparc, fueltx, fuelpa and montto; a point as decimal mark, exact figures
// without the zeros that end their decimals.
QByteArray comparisonCsv(const std::vector<ComparedLine>& lines);

} // namespace period
