/*
 * Prints a paginated report document on a printer, sizing the paper to the document and painting
 * each page through a PagePainter in the printer's units.
 */
#include "app/printdocument.h"

#include "report/reportpainter.h"

#include <QPainter>
#include <QPrinter>

bool printDocument(const store::report::Document& document, QPrinter& printer)
{
    // Full page puts the painter's origin at the paper's corner rather than at the printable
    // margin.
    printer.setFullPage(true);
    printer.setPageSize(store::report::pageSizeOf(document));
    printer.setDocName(document.caption);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const int last = int(document.pages.size());
    // fromPage and toPage are 0 when no range was chosen; a range of 2 to 9 on a 5-page document
    // prints pages 2 to 5, handed to the painter counted from 0.
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? std::min(printer.toPage(), last) : last;
    store::report::PagePainter pages(document);
    // A twip is 1/1440 inch: at 600 dpi one twip is about 0.417 device units.
    const double unitsPerTwip = printer.resolution() / 1440.0;
    for (int page = from; page <= to; ++page) {
        if (page > from)
            printer.newPage();
        pages.paint(painter, page - 1, unitsPerTwip);
    }
    return painter.end();
}
