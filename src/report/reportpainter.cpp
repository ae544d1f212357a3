#include "report/reportpainter.h"

#include "store/outputfile.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>

namespace store::report {

namespace {

constexpr int kRuleWidth = 15;
constexpr int kClipGap = 60;

} // namespace

QPageSize pageSizeOf(const Document& document)
{
    return QPageSize(QSizeF(document.pageWidth / 1440.0, document.pageHeight / 1440.0), QPageSize::Inch);
}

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

QRectF textBox(const Item& item)
{
    const QRectF box(item.rect);
    if (!item.clip)
        return box;
    return (item.align & Qt::AlignRight) ? box.adjusted(kClipGap, 0, 0, 0) : box.adjusted(0, 0, -kClipGap, 0);
}

PagePainter::PagePainter(const Document& document) : m_document(document) {}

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

const QImage& PagePainter::picture(const QString& file)
{
    auto found = m_pictures.find(file);
    if (found == m_pictures.end())
        found = m_pictures.insert(file, QImage(QDir(m_document.pictureFolder).filePath(file)));
    return *found;
}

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
            const bool measured = item.clip || !(item.align & Qt::AlignLeft);
            const double advance = measured ? f.metrics.horizontalAdvance(item.text) : 0.0;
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
            const QSizeF size = QSizeF(image.size()).scaled(QSizeF(item.rect.size()), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(QPointF(item.rect.topLeft()), size), image);
            break;
        }
        }
    }
    painter.restore();
}

QByteArray pdfBytes(const Document& document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1440);
    writer.setPageSize(pageSizeOf(document));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(document.caption);
    writer.setCreator(QStringLiteral("TORVA-TAXES"));
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    PagePainter pages(document);
    for (int i = 0; i < int(document.pages.size()); ++i) {
        if (i > 0)
            writer.newPage();
        pages.paint(painter, i, 1.0);
    }
    if (!painter.end())
        return {};
    return buffer.data();
}

bool writePdf(const Document& document, const QString& file, QString* error)
{
    QString reason;
    const QByteArray bytes = pdfBytes(document);
    if (bytes.isEmpty())
        reason = QStringLiteral("Le document du fichier %1 n'a pu être produit.").arg(QDir::toNativeSeparators(file));
    else if (writeOutput(file, bytes, &reason))
        return true;
    if (error)
        *error = reason;
    return false;
}

} // namespace store::report
