#pragma once

#include "report/reportcommand.h"
#include "report/reportlayout.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRect>
#include <stdexcept>

namespace store::report {

// What a report prints beside its data.
struct PrintContext {
    QString title;
    QDate printDate;
    QLocale locale;
    QString pictureFolder;
    QString note = {}; // a line of the run's own under a title, printed by "%n"
    // When the document was made, for a print that must come out the same
    // every time (a filed return's); its PDF's creation date. Left invalid,
    // a PDF is dated when it is written.
    QDateTime created = {};
};

// One thing placed on a page; places are twips from the page's top-left corner.
struct Item {
    enum class Kind { Text, Rule, Picture };
    Kind kind = Kind::Text;
    QRect rect;
    QString text; // the text, or a picture's file
    double points = kTextPoints;
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft;
    // A field's value is cut at its control's edge; a fixed text prints whole.
    bool clip = false;
};

struct Page {
    std::vector<Item> items;
};

struct Document {
    QString caption;
    int pageWidth = 12240;
    int pageHeight = 15840;
    QString pictureFolder;
    QDateTime created; // as PrintContext::created
    std::vector<Page> pages;
};

// A layout that does not fit its result: a field whose column the command
// does not give, or a field where no row is printed.
class LayoutError : public Error {
public:
    explicit LayoutError(const QString& description) : Error(store::ErrorNumber::None, description) {}
};

// Lays the result out in pages: report header once, page header at the top of
// each page, group header and footer around each group's rows, detail per
// row, page footer at the bottom of each page, report footer after the last
// row. A section is never cut: one that does not fit starts a new page, a
// group header goes with its first row (with all of them when the layout keeps
// groups together), and a group that goes on on a new page prints its header
// again there. Throws LayoutError.
Document paginate(const Layout& layout, const Result& result, const PrintContext& context);

} // namespace store::report
