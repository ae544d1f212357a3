/*
 * Checks a paged Document for texts that do not fit: each non-empty text item is measured with
 * metrics cached by point size and boldness, its width and height are compared with the box
 * textBox gives, and its cell is tested against each later text item on the same page, one
 * FitFault per finding.
 */
#include "report/reportfit.h"

#include "report/reportpainter.h"

#include <QFontMetricsF>
#include <map>

namespace store::report {

namespace {

// The metrics the painter places each text by: a font sized in pixels
// measures the same on any device, and the PDF, at 1440 dots per inch, draws
// a pixel to the twip.
class Measures {
public:
    const QFontMetricsF& of(const Item& item)
    {
        const std::pair key{item.points, item.bold};
        auto found = m_metrics.find(key);
        if (found == m_metrics.end())
            found = m_metrics.try_emplace(key, QFontMetricsF(itemFont(item.points, item.bold))).first;
        return found->second;
    }

private:
    std::map<std::pair<double, bool>, QFontMetricsF> m_metrics;
};

// Less than a twip is lost in any device's rounding.
constexpr double kTolerance = 0.5;

// Items of any other kind, and empty texts, are skipped both when measured and as overlap
// neighbours.
bool printsText(const Item& item) { return item.kind == Item::Kind::Text && !item.text.isEmpty(); }

} // namespace

QString FitFault::description() const
{
    const QString where = QStringLiteral("page %1, \"%2\" at (%3, %4, %5 x %6)")
                              .arg(page + 1)
                              .arg(text)
                              .arg(cell.left())
                              .arg(cell.top())
                              .arg(cell.width())
                              .arg(cell.height());
    switch (kind) {
    case Kind::Wider:
        // needed and room print with no decimals.
        return QStringLiteral("%1: %2 twips wide, room for %3").arg(where).arg(needed, 0, 'f', 0).arg(room, 0, 'f', 0);
    case Kind::Taller:
        return QStringLiteral("%1: %2 twips high, room for %3").arg(where).arg(needed, 0, 'f', 0).arg(room, 0, 'f', 0);
    case Kind::Overlaps:
        return QStringLiteral("%1: overlaps \"%2\"").arg(where, neighbour);
    }
    return where;
}

std::vector<FitFault> fitFaults(const Document& document)
{
    Measures measures;
    std::vector<FitFault> faults;
    for (size_t p = 0; p < document.pages.size(); ++p) {
        const std::vector<Item>& items = document.pages[p].items;
        for (size_t i = 0; i < items.size(); ++i) {
            const Item& item = items[i];
            if (!printsText(item))
                continue;
            const QFontMetricsF& metrics = measures.of(item);
            const QRectF box = textBox(item);
            const auto add = [&](FitFault::Kind kind, double needed, double room, const QString& neighbour) {
                faults.push_back({kind, int(p), item.text, item.rect, needed, room, neighbour});
            };
            const double width = metrics.horizontalAdvance(item.text);
            // Example: a text 1200.3 twips wide in a 1200-twip box passes within the tolerance;
            // 1200.6 is reported.
            if (width > box.width() + kTolerance)
                add(FitFault::Kind::Wider, width, box.width(), {});
            if (metrics.height() > box.height() + kTolerance)
                add(FitFault::Kind::Taller, metrics.height(), box.height(), {});
            // j starts after i, so each pair is reported once; overlap tests the cells, not
            // textBox.
            for (size_t j = i + 1; j < items.size(); ++j)
                if (printsText(items[j]) && item.rect.intersects(items[j].rect))
                    add(FitFault::Kind::Overlaps, 0, 0, items[j].text);
        }
    }
    return faults;
}

} // namespace store::report
