/*
 * Draws a paginated Document through QPainter, for a preview or into a PDF. Item places are twips;
 * PagePainter scales the painter by unitsPerTwip and caches fonts and pictures from page to page.
 * pdfBytes paints every page into a buffer at 1440 dots an inch, so one twip is one PDF unit. When
 * the document has a creation time, the hash seed, XMP packet, info dictionary date and file
 * identifier are fixed, so that the same document gives the same bytes. writePdf writes those
 * bytes to a file and passes back the reason for a failure.
 */
#include "report/reportpainter.h"

#include "store/outputfile.h"
#include "store/texts.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QHashSeed>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

namespace store::report {

namespace {

constexpr int kRuleWidth = 15;
// Room kept between a clipped field's text and its neighbour, on the side away from its alignment.
constexpr int kClipGap = 60;

// The metadata the writer would otherwise fill with the time of writing and a
// random document id.
QByteArray xmpMetadata(const QString& title, const QString& creator, const QDateTime& created)
{
    // The one instant in UTC with a Z suffix, used for both the create and the modify date, so the
    // packet depends only on its inputs.
    const QString when = created.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
    return QStringLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                          "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                          "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description rdf:about='' "
                          "xmlns:dc='http://purl.org/dc/elements/1.1/' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>"
                          "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>"
                          "<xmp:CreatorTool>%2</xmp:CreatorTool><xmp:CreateDate>%3</xmp:CreateDate>"
                          "<xmp:ModifyDate>%3</xmp:ModifyDate></rdf:Description></rdf:RDF></x:xmpmeta>\n"
                          "<?xpacket end='w'?>")
        .arg(title.toHtmlEscaped(), creator.toHtmlEscaped(), when)
        .toUtf8();
}

// Overwrites the bytes from `at` on, when they are there: the same count, so
// the file's offsets stay as the writer counted them.
void overwrite(QByteArray& pdf, qsizetype at, const QByteArray& with)
{
    // A write that would run past the end is dropped rather than growing the file.
    if (at >= 0 && at + with.size() <= pdf.size())
        pdf.replace(at, with.size(), with);
}

// The info dictionary's creation date set to `created` in universal time, and
// the file identifier made from the file's content, each in as many bytes as
// the writer gave it.
QByteArray withFixedStamps(QByteArray pdf, const QDateTime& created)
{
    // After the key come 14 date digits and then the zone; the digits are replaced, and when a
    // sign follows them the seven bytes from that sign become +00'00'. Any other byte there, such
    // as Z, is left as it was.
    const QByteArray dateKey = "/CreationDate (D:";
    const qsizetype date = pdf.indexOf(dateKey);
    if (date >= 0) {
        const qsizetype digits = date + dateKey.size();
        overwrite(pdf, digits, created.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1());
        const qsizetype zone = digits + 14;
        if (zone < pdf.size() && (pdf[zone] == '+' || pdf[zone] == '-'))
            overwrite(pdf, zone, "+00'00'");
    }
    // The identifier's hex strings, zeroed while the digest is taken.
    std::vector<qsizetype> hexDigits;
    // The last "/ID [" in the file is the one rewritten. Each character between a "<" and its ">"
    // before the closing "]" is a hex digit; it is zeroed so that the digest does not depend on
    // the identifier the writer chose.
    const qsizetype id = pdf.lastIndexOf("/ID [");
    bool inString = false;
    for (qsizetype i = id; id >= 0 && i < pdf.size() && pdf[i] != ']'; ++i) {
        if (pdf[i] == '<' || pdf[i] == '>')
            inString = pdf[i] == '<';
        else if (inString) {
            hexDigits.push_back(i);
            pdf[i] = '0';
        }
    }
    // The hex digest is 64 characters, handed out in order and wrapping around: with two 32-digit
    // strings, the first takes digest characters 0 to 31 and the second 32 to 63.
    const QByteArray digest = QCryptographicHash::hash(pdf, QCryptographicHash::Sha256).toHex();
    for (size_t i = 0; i < hexDigits.size(); ++i)
        pdf[hexDigits[i]] = digest[qsizetype(i) % digest.size()];
    return pdf;
}

} // namespace

QPageSize pageSizeOf(const Document& document)
{
    // At 1440 twips an inch, the default 12240 × 15840 is 8.5 × 11 inches.
    return QPageSize(QSizeF(document.pageWidth / 1440.0, document.pageHeight / 1440.0), QPageSize::Inch);
}

// The size is set in pixels that are painter units, which are twips: 8.25 points gives int(165 +
// 0.5) = 165.
QFont itemFont(double points, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    // A point is 20 twips.
    f.setPixelSize(int(points * 20 + 0.5));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Only a clipped box shrinks, by 60 twips on the side its text runs toward: on the left for a
// right-aligned field, on the right for any other.
QRectF textBox(const Item& item)
{
    const QRectF box(item.rect);
    if (!item.clip)
        return box;
    return (item.align & Qt::AlignRight) ? box.adjusted(kClipGap, 0, 0, 0) : box.adjusted(0, 0, -kClipGap, 0);
}

PagePainter::PagePainter(const Document& document) : m_document(document) {}

// Key: hundredths of a point, doubled, plus the bold bit; 8.25 bold gives 825 × 2 + 1 = 1651. Each
// font and its metrics are built once per key.
const PagePainter::Font& PagePainter::font(double points, bool bold)
{
    const int key = int(points * 100) * 2 + (bold ? 1 : 0);
    auto found = m_fonts.find(key);
    if (found == m_fonts.end()) {
        const QFont f = itemFont(points, bold);
        found = m_fonts.try_emplace(key, Font{f, QFontMetricsF(f)}).first;
    }
    return found->second;
}

// A file that cannot be read is cached as a null image too, so it is loaded once and then skipped
// by paint.
const QImage& PagePainter::picture(const QString& file)
{
    auto found = m_pictures.find(file);
    if (found == m_pictures.end())
        found = m_pictures.insert(file, QImage(QDir(m_document.pictureFolder).filePath(file)));
    return *found;
}

// A page number out of range draws nothing. The painter's state is saved and restored around the
// page, so its scale does not stay on the caller's painter.
void PagePainter::paint(QPainter& painter, int page, double unitsPerTwip)
{
    if (page < 0 || page >= int(m_document.pages.size()))
        return;
    painter.save();
    painter.scale(unitsPerTwip, unitsPerTwip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(Qt::black, kRuleWidth));
    const Font* current = nullptr;
    for (const Item& item : m_document.pages[size_t(page)].items) {
        switch (item.kind) {
        case Item::Kind::Text: {
            if (item.text.isEmpty())
                break;
            const Font& f = font(item.points, item.bold);
            if (&f != current) {
                painter.setFont(f.font);
                current = &f;
            }
            const QRectF box = textBox(item);
            // Left-aligned fixed text needs no width; a clipped field is always measured to know
            // whether it overflows.
            const bool measured = item.clip || !(item.align & Qt::AlignLeft);
            const double advance = measured ? f.metrics.horizontalAdvance(item.text) : 0.0;
            // Text too wide for its box is drawn from the left edge and cut, whatever its
            // alignment.
            const bool cut = item.clip && advance > box.width();
            // Drawn from its baseline: a text laid out in a box costs far more
            // on a long report.
            double x = box.left();
            if (!cut && (item.align & Qt::AlignRight))
                x = box.right() - advance;
            else if (!cut && (item.align & Qt::AlignHCenter))
                x = box.left() + (box.width() - advance) / 2;
            if (cut) {
                painter.save();
                painter.setClipRect(box, Qt::IntersectClip);
            }
            // The baseline sits one ascent below the box top, so the glyphs start at the box's top
            // edge.
            painter.drawText(QPointF(x, box.top() + f.metrics.ascent()), item.text);
            if (cut)
                painter.restore();
            break;
        }
        case Item::Kind::Rule:
            painter.drawLine(QPointF(item.rect.left(), item.rect.top()),
                             QPointF(item.rect.left() + item.rect.width(), item.rect.top()));
            break;
        case Item::Kind::Picture: {
            const QImage& image = picture(item.text);
            if (image.isNull())
                break;
            // The image keeps its aspect ratio inside the item's box, anchored top-left: a 200 ×
            // 100 image in a 432 × 432 box draws at 432 × 216.
            const QSizeF size = QSizeF(image.size()).scaled(QSizeF(item.rect.size()), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(QPointF(item.rect.topLeft()), size), image);
            break;
        }
        }
    }
    painter.restore();
}

// Resolution 1440 with no margins makes one painter unit one twip, hence the scale of 1.0 below.
// The bytes are kept only when painting began and ended without error; otherwise the result is
// empty.
QByteArray pdfBytes(const Document& document)
{
    const bool fixed = document.created.isValid();
    // The writer keeps its fonts in a hash: with the process's random seed
    // they would come out in another order on every run.
    if (fixed)
        QHashSeed::setDeterministicGlobalSeed();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QByteArray bytes;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1440);
        writer.setPageSize(pageSizeOf(document));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(document.caption);
        writer.setCreator(QStringLiteral("TORVA-TAXES"));
        if (fixed)
            writer.setDocumentXmpMetadata(xmpMetadata(document.caption, writer.creator(), document.created));
        QPainter painter;
        if (painter.begin(&writer)) {
            PagePainter pages(document);
            for (int i = 0; i < int(document.pages.size()); ++i) {
                if (i > 0)
                    writer.newPage();
                pages.paint(painter, i, 1.0);
            }
            if (painter.end())
                bytes = buffer.data();
        }
    }
    if (!fixed)
        return bytes;
    // The seed goes back to random once the writer is gone, so only this write runs with the fixed
    // one.
    QHashSeed::resetRandomGlobalSeed();
    return bytes.isEmpty() ? bytes : withFixedStamps(bytes, document.created);
}

// An empty result is reported as a document not made; otherwise any failure reason comes from
// writeOutput. error may be null.
bool writePdf(const Document& document, const QString& file, Bilingual* error)
{
    Bilingual reason;
    const QByteArray bytes = pdfBytes(document);
    if (bytes.isEmpty())
        reason = text::documentNotMade(QDir::toNativeSeparators(file));
    else if (writeOutput(file, bytes, &reason))
        return true;
    if (error)
        *error = reason;
    return false;
}

} // namespace store::report
