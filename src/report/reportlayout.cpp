/*
 * Builds report layouts out of Controls made by small factory functions and tuned with chained
 * setters, grouped into Sections by band and tied to a command and width by Layout. Heights come
 * from the controls unless a size is fixed: a control without a height takes one line of its font,
 * and a section without one ends kSectionGap below its lowest control. layoutOf adds the shared
 * page footer, and withTitleLine adds a line for a run-time title to the report header when no
 * label already prints it.
 */
#include "report/reportlayout.h"

#include "report/texts.h"

#include <algorithm>
#include <cmath>

namespace store::report {

namespace {

// Room left under a section's lowest control.
constexpr int kSectionGap = 48;
// The logo's square side in the common footer: 432 twips, which is 0.3 inch at 1440 twips an inch.
constexpr int kLogoSize = 432;

} // namespace

// Worked: at the default 8.25 points, 8.25 × 20 × 1.4 = 231 twips, under the 240 floor, so a
// default line is 240 twips tall; at 12 points it is 336.
int Control::heightTwips() const
{
    if (height > 0)
        return height;
    // A rule with no height of its own takes 15 twips, the same as the pen width the painter draws
    // rules with.
    if (kind == Kind::Rule)
        return 15;
    // A point is 20 twips; a line of text needs some leading over its size.
    return std::max(240, int(std::lround(points * 20 * 1.4)));
}

// The common start of the factories: kind and place set, every other member left at its struct
// default.
static Control placed(Control::Kind kind, int left, int width, int top = 0)
{
    Control c;
    c.kind = kind;
    c.left = left;
    c.width = width;
    c.top = top;
    return c;
}

Control label(const QString& text, int left, int width)
{
    Control c = placed(Control::Kind::Label, left, width);
    c.text = text;
    return c;
}

// The French text goes to text and the English to english; place() uses english only for a print
// in English with a non-empty english, so an empty English falls back to French.
Control label(const store::Bilingual& text, int left, int width)
{
    Control c = label(text.french, left, width);
    c.english = text.english;
    return c;
}

Control heading(const QString& text, int left, int width) { return label(text, left, width).bolded(); }

Control heading(const store::Bilingual& text, int left, int width) { return label(text, left, width).bolded(); }

Control field(const QString& column, int left, int width)
{
    Control c = placed(Control::Kind::Field, left, width);
    c.column = column;
    return c;
}

Control rule(int left, int width, int top) { return placed(Control::Kind::Rule, left, width, top); }

// Only a picture is given a height here, so its heightTwips is that height rather than a line of
// text.
Control picture(const QString& file, int left, int top, int width, int height)
{
    Control c = placed(Control::Kind::Picture, left, width, top);
    c.text = file;
    c.height = height;
    return c;
}

Control title(const QString& text, int left, int width, double points)
{
    return label(text, left, width).sized(points).bolded();
}

Control title(const store::Bilingual& text, int left, int width, double points)
{
    return label(text, left, width).sized(points).bolded();
}

// A fixed height, 0 included, wins. Otherwise, for a label at top 0 and one at top 300, both 240
// tall, the bottom is 540 and the height is 540 + 48 = 588. An empty section with no fixed height
// is 0 tall and takes no room.
int Section::heightTwips() const
{
    if (height >= 0)
        return height;
    int bottom = 0;
    for (const Control& c : controls)
        bottom = std::max(bottom, c.top + c.heightTwips());
    return controls.empty() ? 0 : bottom + kSectionGap;
}

// The first section of that band; a second section of the same band is never returned.
const Section* Layout::section(Band band) const
{
    for (const Section& s : sections)
        if (s.band == band)
            return &s;
    return nullptr;
}

// A "%i" in any label of any section counts; only the French text is searched, not english.
Layout withTitleLine(Layout layout)
{
    for (const Section& s : layout.sections)
        for (const Control& c : s.controls)
            if (c.kind == Control::Kind::Label && c.text.contains(QLatin1String("%i")))
                return layout;
    auto header = std::find_if(layout.sections.begin(), layout.sections.end(),
                               [](const Section& s) { return s.band == Band::ReportHeader; });
    // A layout without a report header gets an empty one at the front.
    if (header == layout.sections.end())
        header = layout.sections.insert(layout.sections.begin(), Section{Band::ReportHeader, {}});
    int left = 0;
    int width = layout.width;
    int bottom = 0;
    // The line starts at the first control's left and is at least 4320 twips wide, without passing
    // the report's right edge: at left 1000 in a 9063-wide report, a first control 2000 wide gives
    // min(8063, 4320) = 4320.
    if (!header->controls.empty()) {
        left = header->controls.front().left;
        width = std::min(layout.width - left, std::max(header->controls.front().width, 4320));
    }
    for (const Control& c : header->controls)
        bottom = std::max(bottom, c.top + c.heightTwips());
    header->controls.push_back(label(QStringLiteral("%i"), left, width).at(bottom).bolded());
    // A fixed header height grows to hold the new line; a computed one (-1) stays -1 and reaches
    // it anyway.
    if (header->height >= 0)
        header->height = std::max(header->height, bottom + header->controls.back().heightTwips());
    return layout;
}

Section section(Band band, std::vector<Control> controls) { return Section{band, std::move(controls)}; }

Control printDate(int left) { return label(QStringLiteral("%d"), left); }

Layout layoutOf(const char* name, const store::Bilingual& caption, const QString& command, int width,
                std::vector<Section> sections, bool pageFooter)
{
    Layout layout;
    layout.name = QString::fromUtf8(name);
    layout.caption = caption;
    layout.command = command;
    layout.width = width;
    layout.sections = std::move(sections);
    if (pageFooter)
        layout.sections.push_back(commonPageFooter(width));
    return layout;
}

Layout layoutOf(const char* name, const char* caption, const QString& command, int width, std::vector<Section> sections,
                bool pageFooter)
{
    const QString both = QString::fromUtf8(caption);
    return layoutOf(name, store::Bilingual{both, both}, command, width, std::move(sections), pageFooter);
}

// For the default width 9063, the page number's box runs 7767 to 8343, the slash's 8343 to 8487
// and the count's 8487 to 9063, so the three boxes touch and end at the report's right edge; the
// credit line fills the room between the logo and them.
Section commonFooterAs(Band band, int reportWidth)
{
    const int textTop = 144;
    Section footer;
    footer.band = band;
    footer.controls = {
        picture(kLogoFile, 0, 0, kLogoSize, kLogoSize),
        label(text::kCreditLine, 576, reportWidth - 576 - 1440).at(textTop),
        label(QStringLiteral("%p"), reportWidth - 1296, 576).aligned(Qt::AlignRight).at(textTop),
        label(QStringLiteral("/"), reportWidth - 720, 144).aligned(Qt::AlignHCenter).at(textTop),
        label(QStringLiteral("%P"), reportWidth - 576, 576).at(textTop),
    };
    return footer;
}

Section commonPageFooter(int reportWidth) { return commonFooterAs(Band::PageFooter, reportWidth); }

} // namespace store::report
