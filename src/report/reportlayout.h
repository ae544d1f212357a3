#pragma once

#include "store/bilingual.h"

#include <QString>
#include <Qt>
#include <vector>

namespace store::report {

// Sections in the order they print.
enum class Band { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

// The number formats the reports use: "0", "0.00" and the amount (two
// decimals, grouped, then a blank and "$").
enum class NumberFormat { None, Whole, TwoDecimals, Amount };

inline constexpr double kTextPoints = 8.25;

// One control of a section. Places are twips from the section's top-left
// corner, itself at the left margin.
struct Control {
    enum class Kind { Label, Field, Rule, Picture };
    // A field of a detail row reads the child row unless told to read its group.
    enum class Source { Row, Group };

    Kind kind = Kind::Label;
    int left = 0;
    int top = 0;
    int width = 1440;
    int height = 0; // 0: one line of its font
    QString text;   // a label's text, codes "%d" "%i" "%n" "%p" "%P" included; a picture's file
    QString english; // a label's text in a report printed in English, when it has one of its own
    QString column;
    Source source = Source::Row;
    NumberFormat format = NumberFormat::None;
    double points = kTextPoints;
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft;

    Control& at(int topTwips)
    {
        top = topTwips;
        return *this;
    }
    Control& bolded()
    {
        bold = true;
        return *this;
    }
    Control& sized(double pointSize)
    {
        points = pointSize;
        return *this;
    }
    Control& formatted(NumberFormat numberFormat)
    {
        format = numberFormat;
        return *this;
    }
    Control& aligned(Qt::Alignment alignment)
    {
        align = alignment;
        return *this;
    }
    Control& ofGroup()
    {
        source = Source::Group;
        return *this;
    }

    int heightTwips() const;
};

Control label(const QString& text, int left, int width = 1440);
// A label that prints in the language of the print, as a report's own words.
Control label(const store::Bilingual& text, int left, int width = 1440);
// A column heading, or a caption inside a detail band: bold.
Control heading(const QString& text, int left, int width = 1440);
Control heading(const store::Bilingual& text, int left, int width = 1440);
Control field(const QString& column, int left, int width = 1440);
Control rule(int left, int width, int top);
Control picture(const QString& file, int left, int top, int width, int height);
// A report's title: bold, at its own size.
Control title(const QString& text, int left, int width, double points);
Control title(const store::Bilingual& text, int left, int width, double points);

struct Section {
    Band band = Band::Detail;
    std::vector<Control> controls;
    int height = -1; // -1: just below its lowest control

    int heightTwips() const;
};

struct Layout {
    QString name;
    // The preview's and the file's title, in the language of the print.
    store::Bilingual caption;
    QString command;
    int width = 9063;
    int margin = 1440;
    // Letter, portrait.
    int pageWidth = 12240;
    int pageHeight = 15840;
    std::vector<Section> sections;
    // A group that fits on a page is never split: its header, rows and footer
    // go to the next page together.
    bool keepGroupsTogether = false;

    const Section* section(Band band) const;
};

// The layout to print when a title is given at run time: unchanged when one
// of its labels already prints the title ("%i"); otherwise with a line that
// holds it under the report header, aligned with the header's first control.
Layout withTitleLine(Layout layout);

Section section(Band band, std::vector<Control> controls);
// The date of printing.
Control printDate(int left);

// A report's layout, bound to its command; with the common page footer unless
// told otherwise. A caption given once is the same in both languages.
Layout layoutOf(const char* name, const store::Bilingual& caption, const QString& command, int width,
                std::vector<Section> sections, bool pageFooter = true);
Layout layoutOf(const char* name, const char* caption, const QString& command, int width, std::vector<Section> sections,
                bool pageFooter = true);

// The page footer of every report: page number and count, the credit line and
// the logo, laid out for a report of that width.
Section commonPageFooter(int reportWidth);
// The same block, for a report that prints it once at its end.
Section commonFooterAs(Band band, int reportWidth);

inline const QString kLogoFile = QStringLiteral("logo.png");

} // namespace store::report
