/*
 * Lays a Layout and a command's Result out as a Document of items placed in absolute twips, one
 * Page at a time. A Paginator first resolves each band's section and the column of each of its
 * fields, throwing LayoutError on any mismatch before any page is made. It then walks the rows:
 * flow() decides page breaks against the body bottom above the page footer, place() turns controls
 * into Items and moves the vertical cursor down. Labels that print the page count are recorded
 * while placed and filled in once the last page exists.
 */
#include "report/reportpages.h"

#include "report/reportformat.h"

namespace store::report {

namespace {

const QString kPageCountCode = QStringLiteral("%P");

// Band names for error messages only.
QString bandName(Band band)
{
    switch (band) {
    case Band::ReportHeader:
        return QStringLiteral("ReportHeader");
    case Band::PageHeader:
        return QStringLiteral("PageHeader");
    case Band::GroupHeader:
        return QStringLiteral("GroupHeader");
    case Band::Detail:
        return QStringLiteral("Detail");
    case Band::GroupFooter:
        return QStringLiteral("GroupFooter");
    case Band::PageFooter:
        return QStringLiteral("PageFooter");
    case Band::ReportFooter:
        return QStringLiteral("ReportFooter");
    }
    return {};
}

// A section with the column of each of its fields found once, not per row.
struct Prepared {
    // Null when the layout has no section of that band; the height is then 0, no column is kept,
    // and flow() and place() return at once.
    const Section* section = nullptr;
    int height = 0;
    std::vector<int> columns; // per control; -1 for what is not a field
};

class Paginator {
public:
    // m_bodyBottom is how far rows may reach: on the default letter page (15840), with a 1440
    // margin and a 480-twip page footer, 15840 − 1440 − 480 = 13920.
    Paginator(const Layout& layout, const Result& result, const PrintContext& context)
        : m_layout(layout), m_result(result), m_context(context)
    {
        for (Band band : {Band::ReportHeader, Band::PageHeader, Band::GroupHeader, Band::Detail, Band::GroupFooter,
                          Band::PageFooter, Band::ReportFooter})
            m_sections[int(band)] = prepare(band);
        m_english = context.locale.language() == QLocale::English;
        m_document.caption = layout.caption.in(m_english);
        m_document.pageWidth = layout.pageWidth;
        m_document.pageHeight = layout.pageHeight;
        m_document.pictureFolder = context.pictureFolder;
        m_document.created = context.created;
        m_bodyBottom = layout.pageHeight - layout.margin - section(Band::PageFooter).height;
        m_printDate = context.printDate.toString(kPrintedDateFormat);
    }

    // The report footer goes through flow() like a row, so it moves to a new page when it does not
    // fit; endPage() then places the last page footer.
    Document run()
    {
        startPage(true);
        if (m_result.grouped)
            printGroups();
        else
            for (const QVector<QVariant>& row : m_result.detail.rows)
                flow(Band::Detail, &row, nullptr);
        flow(Band::ReportFooter, nullptr, nullptr);
        endPage();

        // Each recorded label is resolved now with its 1-based page number and the page count; its
        // item was pushed with an empty text, so the stored index still finds it.
        const int count = int(m_document.pages.size());
        for (const PendingCount& pending : m_pageCountItems)
            m_document.pages[pending.page].items[pending.item].text = labelText(pending.text, pending.page + 1, count);
        return std::move(m_document);
    }

private:
    const Prepared& section(Band band) const { return m_sections[int(band)]; }

    // Checks in order: a group band with controls needs a grouped result; a field may sit only in
    // detail or group bands; a field reading a group needs a grouped result; its column must exist
    // in the table it reads. Fields in group bands read the parent table, detail fields the child
    // table unless set ofGroup().
    Prepared prepare(Band band) const
    {
        Prepared prepared;
        prepared.section = m_layout.section(band);
        if (!prepared.section)
            return prepared;
        prepared.height = prepared.section->heightTwips();
        const bool groupBand = band == Band::GroupHeader || band == Band::GroupFooter;
        // A group band with no controls passes on an ungrouped result.
        if (groupBand && !m_result.grouped && !prepared.section->controls.empty())
            throw LayoutError(QStringLiteral("%1 : la commande %2 ne groupe pas ses lignes (%3)")
                                  .arg(m_layout.name, m_layout.command, bandName(band)));
        for (const Control& c : prepared.section->controls) {
            int column = -1;
            if (c.kind == Control::Kind::Field) {
                const bool ofGroup = groupBand || c.source == Control::Source::Group;
                if (band != Band::Detail && !groupBand)
                    throw LayoutError(QStringLiteral("%1 : le champ %2 est hors des lignes (%3)")
                                          .arg(m_layout.name, c.column, bandName(band)));
                if (ofGroup && !m_result.grouped)
                    throw LayoutError(QStringLiteral("%1 : le champ %2 demande un groupe que la commande %3 "
                                                     "ne donne pas")
                                          .arg(m_layout.name, c.column, m_layout.command));
                column = (ofGroup ? m_result.parents : m_result.detail).columnIndex(c.column);
                if (column < 0)
                    throw LayoutError(QStringLiteral("%1 : la commande %2 n'a pas de colonne %3")
                                          .arg(m_layout.name, m_layout.command, c.column));
            }
            prepared.columns.push_back(column);
        }
        return prepared;
    }

    // children[p] holds indices into detail.rows for parent p. By default a header needs room for
    // one row after it, or none for an empty group; keeping groups together asks for every row and
    // the footer, e.g. 5 rows of 240 and a 300-twip footer need 1500 twips below the header.
    void printGroups()
    {
        const int rowHeight = section(Band::Detail).height;
        for (size_t p = 0; p < m_result.parents.rows.size(); ++p) {
            const QVector<QVariant>& parent = m_result.parents.rows[p];
            const std::vector<int>& children = m_result.children[p];
            int keepWith = children.empty() ? 0 : rowHeight;
            if (m_layout.keepGroupsTogether)
                keepWith = int(children.size()) * rowHeight + section(Band::GroupFooter).height;
            flow(Band::GroupHeader, nullptr, &parent, keepWith);
            // Set only after the header is placed, so a break before the header does not print it
            // twice; still set while the footer flows, so a break before the footer reprints the
            // header above it.
            m_openGroup = &parent;
            for (int child : children)
                flow(Band::Detail, &m_result.detail.rows[size_t(child)], &parent);
            flow(Band::GroupFooter, nullptr, &parent);
            m_openGroup = nullptr;
        }
    }

    // m_pageHasRows is false on each new page, so the next section is placed there even when
    // taller than the body and the paging cannot run on without end.
    void startPage(bool first)
    {
        m_document.pages.emplace_back();
        m_y = m_layout.margin;
        if (first)
            place(section(Band::ReportHeader), nullptr, nullptr);
        place(section(Band::PageHeader), nullptr, nullptr);
        m_pageHasRows = false;
    }

    // The page footer goes at a fixed place above the bottom margin, however far the rows reached.
    void endPage()
    {
        const Prepared& footer = section(Band::PageFooter);
        m_y = m_layout.pageHeight - m_layout.margin - footer.height;
        place(footer, nullptr, nullptr);
    }

    // Places a section in the flow of the page, after starting a new page when
    // it (and what must stay with it) does not fit; a page that holds no row
    // yet takes it anyway.
    void flow(Band band, const QVector<QVariant>* row, const QVector<QVariant>* parent, int keepWith = 0)
    {
        const Prepared& s = section(band);
        if (!s.section)
            return;
        // On the first page the report and page headers move m_y without setting m_pageHasRows, so
        // the first section after them is placed even when it overflows.
        if (m_pageHasRows && m_y + s.height + keepWith > m_bodyBottom) {
            endPage();
            startPage(false);
            // Rows on a page of their own would not say what they are.
            if (m_openGroup)
                place(section(Band::GroupHeader), nullptr, m_openGroup);
        }
        place(s, row, parent);
        m_pageHasRows = true;
    }

    // An item's place is the margin plus the control's left, and the cursor m_y plus its top.
    void place(const Prepared& s, const QVector<QVariant>* row, const QVector<QVariant>* parent)
    {
        if (!s.section)
            return;
        Page& page = m_document.pages.back();
        const size_t pageIndex = m_document.pages.size() - 1;
        for (size_t i = 0; i < s.section->controls.size(); ++i) {
            const Control& c = s.section->controls[i];
            Item item;
            item.rect = QRect(m_layout.margin + c.left, m_y + c.top, c.width, c.heightTwips());
            item.points = c.points;
            item.bold = c.bold;
            item.align = c.align;
            switch (c.kind) {
            case Control::Kind::Label: {
                const QString& text = m_english && !c.english.isEmpty() ? c.english : c.text;
                // The page count is known once every page is laid out.
                if (text.contains(kPageCountCode))
                    m_pageCountItems.push_back({pageIndex, page.items.size(), text});
                else
                    item.text = labelText(text, int(pageIndex) + 1, 0);
                break;
            }
            case Control::Kind::Field: {
                // A group band passes no row, so its fields read the parent; a detail field set
                // ofGroup() reads the parent that printGroups passes. The index used was resolved
                // in prepare() against that same table.
                const bool ofGroup = !row || c.source == Control::Source::Group;
                const QVector<QVariant>* values = ofGroup ? parent : row;
                item.text = formatValue(values->at(s.columns[i]), c.format, m_context.locale);
                item.clip = true;
                break;
            }
            case Control::Kind::Rule:
                item.kind = Item::Kind::Rule;
                break;
            case Control::Kind::Picture:
                item.kind = Item::Kind::Picture;
                item.text = c.text;
                break;
            }
            page.items.push_back(std::move(item));
        }
        // The cursor moves by the section's height, fixed or computed, whatever its controls
        // reach.
        m_y += s.height;
    }

    // The codes are read in one pass, so that a title holding "%p" prints as typed.
    QString labelText(const QString& text, int pageNumber, int pageCount) const
    {
        if (!text.contains(QLatin1Char('%')))
            return text;
        QString resolved;
        for (int i = 0; i < text.size(); ++i) {
            const QChar code = i + 1 < text.size() && text[i] == QLatin1Char('%') ? text[i + 1] : QChar();
            if (code == QLatin1Char('d'))
                resolved += m_printDate;
            else if (code == QLatin1Char('i'))
                resolved += m_context.title;
            else if (code == QLatin1Char('n'))
                resolved += m_context.note;
            else if (code == QLatin1Char('p'))
                resolved += QString::number(pageNumber);
            else if (code == QLatin1Char('P'))
                resolved += QString::number(pageCount);
            else {
                resolved += text[i];
                continue;
            }
            ++i;
        }
        return resolved;
    }

    const Layout& m_layout;
    const Result& m_result;
    const PrintContext& m_context;
    // Indexed by int(Band), one entry for each of the seven bands.
    Prepared m_sections[7];
    Document m_document;
    QString m_printDate;
    bool m_english = false;
    int m_bodyBottom = 0;
    int m_y = 0;
    bool m_pageHasRows = false;
    const QVector<QVariant>* m_openGroup = nullptr; // the group whose rows are being placed
    // A label holding "%P": its page and item index, and its text before codes are resolved.
    struct PendingCount {
        size_t page;
        size_t item;
        QString text;
    };
    std::vector<PendingCount> m_pageCountItems;
};

} // namespace

// A Paginator serves one run; each call makes a new one.
Document paginate(const Layout& layout, const Result& result, const PrintContext& context)
{
    return Paginator(layout, result, context).run();
}

} // namespace store::report
