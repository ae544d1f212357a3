#pragma once

#include "report/reportpages.h"
#include "store/bilingual.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageSize>
#include <map>

class QPainter;

namespace store::report {

// The font a text item is painted in, sized in twips (the units the painter
// is scaled from).
QFont itemFont(double points, bool bold);
// Where a text item's text is drawn: its cell, less a gap on the side a field's
// value would be cut at, so that it never runs into the next column.
QRectF textBox(const Item& item);

// Paints the pages of a document on any device: the painter is scaled from
// twips, so a page looks the same in the preview, on paper and in a PDF.
class PagePainter {
public:
    explicit PagePainter(const Document& document);

    // unitsPerTwip: the device's units for one twip (its dots per inch / 1440).
    void paint(QPainter& painter, int page, double unitsPerTwip);

private:
    struct Font {
        QFont font;
        QFontMetricsF metrics;
    };
    const Font& font(double points, bool bold);
    const QImage& picture(const QString& file);

    const Document& m_document;
    std::map<int, Font> m_fonts;
    QHash<QString, QImage> m_pictures;
};

// Every page as the bytes of a PDF file; empty when it cannot be made.
QByteArray pdfBytes(const Document& document);
// Writes every page to a PDF file as store::writeOutput does; false, with the
// reason in *error when given, when the file was not written whole.
bool writePdf(const Document& document, const QString& file, Bilingual* error = nullptr);

// The document's paper, for a PDF writer or a printer.
QPageSize pageSizeOf(const Document& document);

} // namespace store::report
