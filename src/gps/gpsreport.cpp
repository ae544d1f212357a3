/*
 * Builds the printed distance report as a store::report::Document of positioned text items on
 * landscape Letter pages, measured at 1440 units to the inch (15840 by 12240 is 11 by 8.5 inches).
 * distanceReport walks the result's rows in their given order and hands each to Pages::row, which
 * lays its cells out by the kColumns widths and starts a new page whenever the next line would
 * cross the bottom margin. The running kilometre and mile sums are printed and reset each time the
 * unit changes, so rows must arrive grouped by unit: a unit that appears in two separate runs gets
 * two totals. The flag list and one line per reordered unit follow the rows. Pages holds the only
 * state, the document being built and the current vertical position m_y.
 */
#include "gps/gpsreport.h"

#include "gps/texts.h"

#include <QDateTime>

namespace gps {

namespace {

using store::report::Item;

constexpr int kMargin = 720;
constexpr int kLine = 220;
constexpr int kPageWidth = 15840; // landscape Letter: the rows are wide
constexpr int kPageHeight = 12240;

struct Column {
    const store::Bilingual* title;
    int width;
    Qt::Alignment align;
};

// The widths add up to 14400, exactly the page width less both margins (15840 − 2 × 720), so the
// last column ends on the right margin.
const Column kColumns[] = {
    {&text::kUnit, 900, Qt::AlignLeft},          {&text::kDate, 1100, Qt::AlignLeft},
    {&text::kJurisdiction, 1000, Qt::AlignLeft}, {&text::kKm, 1200, Qt::AlignRight},
    {&text::kMiles, 1200, Qt::AlignRight},       {&text::kEntered, 1500, Qt::AlignLeft},
    {&text::kLeft, 1500, Qt::AlignLeft},         {&text::kOdometerStart, 1100, Qt::AlignRight},
    {&text::kOdometerEnd, 1100, Qt::AlignRight}, {&text::kSource, 900, Qt::AlignLeft},
    {&text::kFlags, 2900, Qt::AlignLeft},
};

QString shortTime(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

class Pages {
public:
    explicit Pages(bool english) : m_english(english)
    {
        m_document.caption = text::kTitle.in(english);
        m_document.pageWidth = kPageWidth;
        m_document.pageHeight = kPageHeight;
    }

    // A label, when given, spans the first three columns.
    void row(const QStringList& cells, bool bold = false, const QString& label = {})
    {
        // A row starts a new page when there is no page yet or when its bottom would pass 11520. A
        // fresh page's rows start at 1435 (720 margin, 440 title, 220 heads, 55 after the rule),
        // so rows k = 0 to 44 fit and the 46th row opens the next page.
        if (m_document.pages.empty() || m_y + kLine > kPageHeight - kMargin)
            newPage();
        if (!label.isEmpty()) {
            Item item;
            // The label box is 900 + 1100 + 1000 − 60 = 2940 wide, the same right inset as a
            // right-aligned cell.
            item.rect = QRect(kMargin, m_y, kColumns[0].width + kColumns[1].width + kColumns[2].width - 60, kLine);
            item.text = label;
            item.bold = bold;
            m_document.pages.back().items.push_back(item);
        }
        int x = kMargin;
        // Cells beyond the eleventh are dropped; a shorter list leaves the remaining columns
        // blank, as in the total rows.
        for (int i = 0; i < cells.size() && i < int(std::size(kColumns)); ++i) {
            const Column& c = kColumns[i];
            Item item;
            item.rect = cell(x, c);
            item.text = cells[i];
            item.align = c.align;
            item.bold = bold;
            item.clip = true;
            m_document.pages.back().items.push_back(item);
            x += c.width;
        }
        m_y += kLine;
    }

    void line(const QString& text, bool bold = false)
    {
        if (m_document.pages.empty() || m_y + kLine > kPageHeight - kMargin)
            newPage();
        Item item;
        item.rect = QRect(kMargin, m_y, kPageWidth - 2 * kMargin, kLine);
        item.text = text;
        item.bold = bold;
        m_document.pages.back().items.push_back(item);
        m_y += kLine;
    }

    void gap() { m_y += kLine / 2; }

    // A text starts a little after a figure that ends against its column's edge.
    QRect cell(int x, const Column& c) const
    {
        // For example, a right-aligned 1200 column at x gets the box x..x+1140, and the
        // left-aligned column after it starts its text 120 past its own edge.
        return c.align == Qt::AlignRight ? QRect(x, m_y, c.width - 60, kLine)
                                         : QRect(x + 120, m_y, c.width - 120, kLine);
    }

    // Moves the document out, so this Pages is left empty and is not meant to be used again.
    store::report::Document take() { return std::move(m_document); }

private:
    // Each page repeats the 12-point bold title, the bold column heads aligned like their cells,
    // and a zero-height rule, then leaves m_y a quarter line below the rule.
    void newPage()
    {
        m_document.pages.emplace_back();
        m_y = kMargin;
        Item title;
        title.rect = QRect(kMargin, m_y, kPageWidth - 2 * kMargin, 2 * kLine);
        title.text = text::kTitle.in(m_english);
        title.points = 12;
        title.bold = true;
        m_document.pages.back().items.push_back(title);
        m_y += 2 * kLine;
        QStringList heads;
        for (const Column& c : kColumns)
            heads << c.title->in(m_english);
        int x = kMargin;
        for (int i = 0; i < heads.size(); ++i) {
            Item item;
            item.rect = cell(x, kColumns[i]);
            item.text = heads[i];
            item.bold = true;
            item.align = kColumns[i].align;
            m_document.pages.back().items.push_back(item);
            x += kColumns[i].width;
        }
        m_y += kLine;
        Item rule;
        rule.kind = Item::Kind::Rule;
        rule.rect = QRect(kMargin, m_y, kPageWidth - 2 * kMargin, 0);
        m_document.pages.back().items.push_back(rule);
        m_y += kLine / 4;
    }

    bool m_english;
    store::report::Document m_document;
    int m_y = 0;
};

// Only bits 0 to kFlagCount − 1 are read; for example, flags 5 gives the short texts of bits 0 and
// 2 joined by ", ".
QString flagsText(int flags, bool english)
{
    QStringList out;
    for (int i = 0; i < kFlagCount; ++i)
        if (flags & (1 << i))
            out << text::flagShort(1 << i).in(english);
    return out.join(QStringLiteral(", "));
}

} // namespace

store::report::Document distanceReport(const Result& result, bool english)
{
    Pages pages(english);
    store::Decimal km;
    store::Decimal miles;
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const DayRow& r = result.rows[i];
        km += r.km();
        miles += r.miles();
        // The odometer cells stay blank unless the row comes from the odometer and that end's
        // reading is known.
        pages.row(
            {r.unit, r.date.toString(Qt::ISODate), r.jurisdiction, r.km().toString(), r.miles().toString(),
             shortTime(r.enteredMsecs), shortTime(r.leftMsecs),
             r.fromOdometer && r.odometerStart != kNoOdometer
                 ? odometerReading(r.odometerStart, r.odometerUnit).toString()
                 : QString(),
             r.fromOdometer && r.odometerEnd != kNoOdometer ? odometerReading(r.odometerEnd, r.odometerUnit).toString()
                                                            : QString(),
             (r.fromOdometer ? text::kSourceOdometer : text::kSourceGps).in(english), flagsText(r.flags, english)});
        // The total is printed after the last row or when the next row belongs to another unit;
        // its km and miles are the sums of the Decimal values printed above it.
        if (i + 1 == result.rows.size() || result.rows[i + 1].unit != r.unit) {
            // A printed total is the sum of its printed lines.
            pages.row({QString(), QString(), QString(), km.toString(), miles.toString()}, true,
                      text::unitTotal(r.unit).in(english));
            pages.gap();
            km = store::Decimal();
            miles = store::Decimal();
        }
    }
    // Each flag gets one line: unit, time, latitude and longitude to five decimals, jurisdiction
    // and the flag's text.
    if (!result.flags.empty()) {
        pages.gap();
        pages.line(text::kFlags.in(english), true);
        for (const FlagEvent& f : result.flags)
            pages.line(QStringLiteral("%1  %2  %3, %4  %5  %6")
                           .arg(f.unit, shortTime(f.msecs), QString::number(f.where.lat, 'f', 5),
                                QString::number(f.where.lon, 'f', 5), f.jurisdiction,
                                text::flagText(int(f.flag)).in(english)));
    }
    for (const QString& unit : result.reorderedUnits)
        pages.line(text::reordered(unit).in(english));
    return pages.take();
}

} // namespace gps
