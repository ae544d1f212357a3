/*
 * Draws units' tracks over jurisdiction outlines on a Lambert conformal conic projection of a
 * sphere, to a painter, a PNG or a PDF. TrackMap projects every outline once when it is built.
 * addPiece takes pieces and thins each unit's track to vertices that stand for the stretch they
 * end, while setFlags takes flag events. paint lays down water, land, codes, tracks coloured by
 * jurisdiction, crossing marks, unit codes, flags and a scale bar, all clipped to the target.
 * Pieces of one unit must arrive together, since a new line starts whenever the unit changes.
 */
#include "gps/gpsmap.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace gps {

namespace {

constexpr double kRadius = 6371000; // the mean Earth's radius, metres
constexpr double kDegree = M_PI / 180;
// The standard parallels at 33° and 45°, the origin latitude 23° and the central meridian −96° fix
// the cone.
constexpr double kParallel1 = 33 * kDegree;
constexpr double kParallel2 = 45 * kDegree;
constexpr double kOriginLat = 23 * kDegree;
constexpr double kCentralMeridian = -96 * kDegree;
// A kept point of a track is at least this far from the one before it:
// finer than a pixel at any useful zoom, and a quarter's pings drop to a few
// thousand points a unit.
constexpr double kThinMetres = 25;

// tan(π/4 + φ/2), the term the projection raises to the power n.
double tanHalf(double lat) { return std::tan(M_PI / 4 + lat / 2); }

// Constants of the spherical formulae: n is the cone constant, f the factor in every radius, and
// rho0 the radius at the origin latitude.
struct Cone {
    double n;
    double f;
    double rho0;
    Cone()
    {
        n = std::log(std::cos(kParallel1) / std::cos(kParallel2)) / std::log(tanHalf(kParallel2) / tanHalf(kParallel1));
        f = std::cos(kParallel1) * std::pow(tanHalf(kParallel1), n) / n;
        rho0 = kRadius * f / std::pow(tanHalf(kOriginLat), n);
    }
    // True metres per projected metre's inverse: the projection's scale at a latitude.
    double scale(double lat) const { return n * f / (std::cos(lat) * std::pow(tanHalf(lat), n)); }
};

// Built once on first use and shared by every projection.
const Cone& cone()
{
    static const Cone c;
    return c;
}

// The map's pens are given in pixels of a screen; a printer's page has more.
double pixel(const QPainter& painter) { return std::max(1.0, painter.device()->logicalDpiX() / 96.0); }

QColor landColour() { return QColor(0xf3, 0xf0, 0xe6); }
QColor waterColour() { return QColor(0xdc, 0xe8, 0xf2); }
QColor borderColour() { return QColor(0x8c, 0x8c, 0x8c); }
QColor flagColour() { return QColor(0xd0, 0x00, 0x00); }

// 1, 2 or 5 times a power of ten kilometres, at most `most`.
double roundKilometres(double most)
{
    // The largest power of ten not above most, with values under 0.001 raised to that. Example: 37
    // gives a power of 10; 50 is too big, so the result is 20.
    const double power = std::pow(10.0, std::floor(std::log10(std::max(most, 1e-3))));
    for (double step : {5.0, 2.0, 1.0})
        if (step * power <= most)
            return step * power;
    // Reached only when most is below 0.001, which then gives 0.001.
    return power;
}

// Projected metres to device points, keeping the area's proportions.
struct View {
    QPointF centre;
    QPointF deviceCentre;
    double scale; // device points per projected metre

    View(const QRectF& target, const QRectF& area)
        : centre(area.center()), deviceCentre(target.center()),
          scale(std::min(target.width() / std::max(area.width(), 1.0), target.height() / std::max(area.height(), 1.0)))
    {}
    QPointF map(QPointF p) const
    {
        // Device y grows downward while projected northing grows upward, hence the minus.
        return {deviceCentre.x() + (p.x() - centre.x()) * scale, deviceCentre.y() - (p.y() - centre.y()) * scale};
    }
    // The projected rectangle the target really covers, which is larger than area along the axis
    // that has room to spare.
    QRectF visible(const QRectF& target) const
    {
        const double w = target.width() / scale;
        const double h = target.height() / scale;
        return {centre.x() - w / 2, centre.y() - h / 2, w, h};
    }
};

void drawOutline(QPainter& painter, const View& view, const QPolygonF& ring, double minStep)
{
    QPolygonF device;
    device.reserve(ring.size());
    // A far-off starting point makes sure the first point is always kept.
    QPointF last(1e300, 1e300);
    for (const QPointF& p : ring) {
        const QPointF d = view.map(p);
        // Points within minStep device points (Manhattan distance) of the last kept point are
        // dropped; a ring left with fewer than three points is not drawn.
        if (std::abs(d.x() - last.x()) + std::abs(d.y() - last.y()) >= minStep) {
            device.append(d);
            last = d;
        }
    }
    if (device.size() >= 3)
        painter.drawPolygon(device);
}

// A point of the ring's visible part that lies inside it, for its code.
std::optional<QPointF> labelPoint(const QPolygonF& ring, const QRectF& bounds)
{
    const QPointF centre = bounds.center();
    std::optional<QPointF> best;
    double bestDistance = 0;
    constexpr int kSteps = 7;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            // Tries the centres of an 8×8 grid of cells over the bounds. The inside point nearest
            // the bounds' centre wins, and nothing is returned if no grid point lies inside.
            const QPointF p(bounds.left() + bounds.width() * (0.5 + i) / (kSteps + 1),
                            bounds.top() + bounds.height() * (0.5 + j) / (kSteps + 1));
            const double d = std::hypot(p.x() - centre.x(), p.y() - centre.y());
            if ((!best || d < bestDistance) && ring.containsPoint(p, Qt::OddEvenFill)) {
                best = p;
                bestDistance = d;
            }
        }
    return best;
}

} // namespace

QPointF lambert(LonLat point)
{
    const Cone& c = cone();
    // rho comes from the latitude and theta from the longitude's offset to the central meridian
    // times n; x points east, and y points north with the origin latitude at zero.
    const double rho = kRadius * c.f / std::pow(tanHalf(point.lat * kDegree), c.n);
    const double theta = c.n * (point.lon * kDegree - kCentralMeridian);
    return {rho * std::sin(theta), c.rho0 - rho * std::cos(theta)};
}

LonLat lambertInverse(QPointF metres)
{
    const Cone& c = cone();
    const double dy = c.rho0 - metres.y();
    const double rho = std::hypot(metres.x(), dy);
    const double theta = std::atan2(metres.x(), dy);
    // Inverts rho = R·f / tanHalf^n to recover the latitude, after hypot and atan2 have undone the
    // polar coordinates.
    const double lat = 2 * std::atan(std::pow(kRadius * c.f / rho, 1 / c.n)) - M_PI / 2;
    return {(kCentralMeridian + theta / c.n) / kDegree, lat / kDegree};
}

TrackMap::TrackMap(const Boundaries& boundaries) : m_boundaries(boundaries)
{
    // Each ring keeps its bounding box so paint can skip outlines outside the view.
    boundaries.forEachOutline([this](int jurisdiction, const std::vector<LonLat>& ring) {
        QPolygonF projected;
        projected.reserve(qsizetype(ring.size()));
        for (LonLat v : ring)
            projected.append(lambert(v));
        const QRectF bounds = projected.boundingRect();
        m_outlines.push_back({jurisdiction, std::move(projected), bounds});
    });
}

void TrackMap::addPiece(const Piece& piece)
{
    // A new line starts whenever the unit differs from the last piece's unit. Its first vertex is
    // the piece's start, with the piece's jurisdiction and no gap.
    if (m_units.empty() || m_units.back().unit != piece.unit) {
        m_units.push_back({piece.unit, {}});
        m_units.back().vertices.push_back({lambert(piece.from), piece.jurisdiction, false});
    }
    // Colours go round in the order the tracks meet the jurisdictions, so
    // that a track's successive jurisdictions never share one.
    if (!m_colours.contains(piece.jurisdiction) && piece.jurisdiction != kNoJurisdiction)
        m_colours.emplace(piece.jurisdiction, int(m_colours.size()));
    std::vector<Vertex>& line = m_units.back().vertices;
    // A vertex's jurisdiction and gap describe the stretch that ends at it, so a piece's end
    // carries the piece's own values.
    const Vertex next{lambert(piece.to), piece.jurisdiction, (piece.flags & int(Flag::Gap)) != 0};
    // The last vertex stands for the stretch it ends; it may move on along
    // the same stretch until the track turns away from it by enough.
    if (line.size() >= 2) {
        Vertex& last = line.back();
        const Vertex& before = line[line.size() - 2];
        // Gap stretches are never merged, so each dashed piece keeps its own vertex.
        const bool sameStretch = last.jurisdiction == next.jurisdiction && last.gap == next.gap && !next.gap;
        const QPointF step = next.at - before.at;
        // The distance is measured from the vertex before the last. The last vertex slides forward
        // until the next end would be 25 m or more from that vertex, and then a new vertex is
        // appended.
        if (sameStretch && std::hypot(step.x(), step.y()) < kThinMetres) {
            last.at = next.at;
            return;
        }
    }
    line.push_back(next);
}

QColor TrackMap::colour(int jurisdiction) const
{
    // Strong colours far from the land's, the water's and the flags' red.
    static const QColor palette[] = {
        QColor(0x1f, 0x5f, 0xbf), QColor(0x1a, 0x9a, 0x3a), QColor(0x8e, 0x2c, 0xb8), QColor(0xe0, 0x7b, 0x00),
        QColor(0x00, 0x8b, 0x8b), QColor(0xc2, 0x18, 0x7c), QColor(0x5c, 0x6b, 0x00), QColor(0x2b, 0x2b, 0x8c),
    };
    // Indices are given by first appearance in addPiece and cycle through the eight palette
    // entries, so the ninth jurisdiction met repeats the first one's colour. Pieces with no
    // jurisdiction are never indexed and draw in grey.
    const auto found = m_colours.find(jurisdiction);
    if (found == m_colours.end())
        return QColor(0x40, 0x40, 0x40);
    return palette[std::size_t(found->second) % std::size(palette)];
}

void TrackMap::setFlags(std::vector<FlagEvent> flags) { m_flags = std::move(flags); }

QRectF TrackMap::extent() const
{
    QRectF box;
    const auto include = [&box](QPointF p) {
        // Points enter as 1 × 1 boxes, so a single point already gives a non-null box.
        box = box.isNull() ? QRectF(p, QSizeF(1, 1)) : box.united({p, QSizeF(1, 1)});
    };
    for (const UnitLine& u : m_units)
        for (const Vertex& v : u.vertices)
            include(v.at);
    for (const FlagEvent& f : m_flags)
        include(lambert(f.where));
    // With no tracks and no flags, the map shows a fixed spread of longitudes −128 to −60 and
    // latitudes 24 to 58.
    if (box.isNull()) {
        for (double lon = -128; lon <= -60; lon += 4)
            for (double lat : {24.0, 58.0})
                include(lambert({lon, lat}));
        return box;
    }
    // Room for the neighbours' outlines and codes around the tracks.
    const double margin = std::max({box.width(), box.height(), 40000.0}) * 0.15;
    // Example: tracks 200 km wide get a 30 km margin; the 40 km floor keeps the margin at 6 km or
    // more.
    return box.adjusted(-margin, -margin, margin, margin);
}

QRectF TrackMap::flagArea(int flag) const
{
    // A 15 km square centred on the flag.
    constexpr double kSide = 15000;
    // at() throws std::out_of_range for an index beyond the flags.
    const QPointF at = lambert(m_flags.at(std::size_t(flag)).where);
    return {at.x() - kSide / 2, at.y() - kSide / 2, kSide, kSide};
}

void TrackMap::paint(QPainter& painter, const QRectF& target, const QRectF& area, int outlined) const
{
    const double px = pixel(painter);
    const View view(target, area);
    const QRectF visible = view.visible(target);
    painter.save();
    painter.setClipRect(target);
    painter.setRenderHint(QPainter::Antialiasing);
    // Water fills the background, and land outlines are drawn over it.
    painter.fillRect(target, waterColour());

    painter.setBrush(landColour());
    painter.setPen(QPen(borderColour(), 0.8 * px));
    for (const Outline& o : m_outlines)
        if (o.bounds.intersects(visible))
            drawOutline(painter, view, o.ring, 0.6 * px);

    // The codes, in the largest visible part of each jurisdiction.
    std::map<int, const Outline*> largest;
    std::map<int, double> largestArea;
    // For each jurisdiction, the code goes in the outline whose bounding box overlaps the view
    // most, measured by box area. operator[] starts unseen jurisdictions at zero.
    for (const Outline& o : m_outlines) {
        const QRectF seen = o.bounds.intersected(visible);
        const double a = seen.width() * seen.height();
        if (a > 0 && a > largestArea[o.jurisdiction]) {
            largestArea[o.jurisdiction] = a;
            largest[o.jurisdiction] = &o;
        }
    }
    QFont codeFont = painter.font();
    codeFont.setPixelSize(int(std::lround(13 * px)));
    codeFont.setBold(true);
    painter.setFont(codeFont);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    for (const auto& [jurisdiction, outline] : largest) {
        const QRectF seen = outline->bounds.intersected(visible);
        // Skips a code where the visible part is under 24 × 14 screen pixels.
        if (seen.width() * view.scale < 24 * px || seen.height() * view.scale < 14 * px)
            continue;
        if (const std::optional<QPointF> at = labelPoint(outline->ring, seen)) {
            const QPointF d = view.map(*at);
            painter.drawText(QRectF(d.x() - 30 * px, d.y() - 10 * px, 60 * px, 20 * px), Qt::AlignCenter,
                             m_boundaries.code(jurisdiction));
        }
    }

    // The tracks, a polyline per stretch in one jurisdiction.
    painter.setBrush(Qt::NoBrush);
    for (const UnitLine& u : m_units) {
        const std::vector<Vertex>& v = u.vertices;
        std::size_t start = 0;
        // Each pass draws one polyline from start through the run of vertices whose stretch shares
        // jurisdiction and gap with vertex start+1. The next run begins at the same vertex, so the
        // line stays joined.
        while (start + 1 < v.size()) {
            std::size_t end = start + 1;
            while (end + 1 < v.size() && v[end + 1].jurisdiction == v[start + 1].jurisdiction &&
                   v[end + 1].gap == v[start + 1].gap)
                ++end;
            QPolygonF line;
            for (std::size_t i = start; i <= end; ++i)
                line.append(view.map(v[i].at));
            QPen pen(colour(v[start + 1].jurisdiction), 3 * px, v[start + 1].gap ? Qt::DashLine : Qt::SolidLine,
                     Qt::RoundCap, Qt::RoundJoin);
            painter.setPen(pen);
            painter.drawPolyline(line);
            start = end;
        }
    }
    // Each crossing: where a stretch ends and the next, elsewhere, begins.
    painter.setPen(QPen(Qt::black, 1.5 * px));
    painter.setBrush(Qt::white);
    // Starting at index 2 skips the track's first vertex, which is not a crossing.
    for (const UnitLine& u : m_units)
        for (std::size_t i = 2; i < u.vertices.size(); ++i)
            if (u.vertices[i].jurisdiction != u.vertices[i - 1].jurisdiction)
                painter.drawEllipse(view.map(u.vertices[i - 1].at), 4.5 * px, 4.5 * px);

    // The units' codes where their tracks begin.
    QFont unitFont = painter.font();
    unitFont.setPixelSize(int(std::lround(12 * px)));
    painter.setFont(unitFont);
    painter.setPen(Qt::black);
    for (const UnitLine& u : m_units)
        if (!u.vertices.empty())
            painter.drawText(view.map(u.vertices.front().at) + QPointF(6 * px, -6 * px), u.unit);

    painter.setBrush(Qt::NoBrush);
    // The flag whose index equals outlined is drawn larger, with cross-hair ticks; a value that
    // matches no index outlines none.
    for (std::size_t i = 0; i < m_flags.size(); ++i) {
        const bool chosen = int(i) == outlined;
        const QPointF d = view.map(lambert(m_flags[i].where));
        const double r = (chosen ? 12 : 7) * px;
        painter.setPen(QPen(flagColour(), (chosen ? 3.5 : 2) * px));
        painter.drawEllipse(d, r, r);
        if (chosen) {
            painter.drawLine(d + QPointF(-2 * r, 0), d + QPointF(-r, 0));
            painter.drawLine(d + QPointF(r, 0), d + QPointF(2 * r, 0));
            painter.drawLine(d + QPointF(0, -2 * r), d + QPointF(0, -r));
            painter.drawLine(d + QPointF(0, r), d + QPointF(0, 2 * r));
        }
    }

    // The scale bar, true where the map is centred.
    const double metresPerPoint = 1 / (view.scale * cone().scale(lambertInverse(view.centre).lat * kDegree));
    // The bar aims at a fifth of the target's width, rounded down to 1, 2 or 5 times a power of
    // ten kilometres.
    const double km = roundKilometres(target.width() / 5 * metresPerPoint / 1000);
    const double barWidth = km * 1000 / metresPerPoint;
    const QPointF origin(target.left() + 14 * px, target.bottom() - 16 * px);
    // Below a kilometre the label switches to metres, so 0.5 km reads "500 m".
    const QString label = km >= 1 ? QStringLiteral("%1 km").arg(km) : QStringLiteral("%1 m").arg(km * 1000);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 210));
    painter.drawRect(QRectF(origin.x() - 6 * px, origin.y() - 22 * px, barWidth + 12 * px, 30 * px));
    painter.setPen(QPen(Qt::black, 2 * px, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(origin, origin + QPointF(barWidth, 0));
    painter.drawLine(origin, origin + QPointF(0, -6 * px));
    painter.drawLine(origin + QPointF(barWidth, 0), origin + QPointF(barWidth, -6 * px));
    painter.setFont(unitFont);
    painter.drawText(QRectF(origin.x(), origin.y() - 22 * px, barWidth, 16 * px), Qt::AlignCenter, label);
    painter.restore();
}

QByteArray TrackMap::png(QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    {
        // The painter is scoped so it ends before the image is saved.
        QPainter painter(&image);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), extent());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty array means the image could not be created or encoded.
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

QByteArray TrackMap::pdf(const QString& title) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("TORVA-TAXES"));
        // At 300 dots per inch, pixel() gives 3.125, so pens grow from screen pixels.
        writer.setResolution(300);
        // QPageLayout takes these margins in points by default.
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12)));
        // The painter and writer finish inside the block, so the PDF is complete before bytes is
        // returned; a failed begin or end gives an empty array.
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        paint(painter, QRectF(0, 0, writer.width(), writer.height()), extent());
        if (!painter.end())
            return {};
    }
    return bytes;
}

} // namespace gps
