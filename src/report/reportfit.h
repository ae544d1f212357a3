#pragma once

#include "report/reportpages.h"

#include <vector>

namespace store::report {

// A text that does not print whole where its layout puts it.
struct FitFault {
    enum class Kind { Wider, Taller, Overlaps };
    Kind kind = Kind::Wider;
    int page = 0; // from 0
    QString text;
    QRect cell;
    double needed = 0;      // twips: the text's width or height
    double room = 0;        // twips: what its cell gives it
    QString neighbour = {}; // the other text, for an overlap

    QString description() const;
};

// Every text of the document measured, whole, in the font it is painted in:
// one wider or taller than the room its cell gives it (a field's value would
// be cut, a fixed text would run out of its cell), and each pair of cells
// holding a text that overlap on a page.
std::vector<FitFault> fitFaults(const Document& document);

} // namespace store::report
