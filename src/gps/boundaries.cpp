/*
 * Indexes jurisdiction outlines for point location, nearest-border lookup and path crossings, and
 * decodes the compact outline file shipped as a resource. The constructor turns each usable ring
 * into a closed polygon, and keeps one R-tree of polygon envelopes for locate and one of edges
 * tagged with their jurisdiction for nearest and crossings. Jurisdictions are numbered in input
 * order, and that number is what every query returns. shipped builds a single instance on first
 * call from the resource through decode, while distances on the ellipsoid use geographic points
 * made from the same degrees.
 */
#include "gps/boundaries.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace gps {

namespace {

// The outlines are drawn straight in degrees: cartesian in (longitude, latitude).
using Point = bg::model::d2::point_xy<double>;
using Segment = bg::model::segment<Point>;
using Box = bg::model::box<Point>;
using Polygon = bg::model::polygon<Point>;
using GeoPoint = bg::model::point<double, 2, bg::cs::geographic<bg::degree>>;

// These codes still get an index and outlines, but isIfta is false for them.
const QSet<QString> kNotIfta = {QStringLiteral("AK"), QStringLiteral("HI"), QStringLiteral("DC"),
                                QStringLiteral("YT"), QStringLiteral("NT"), QStringLiteral("NU")};

Point toPoint(LonLat p) { return {p.lon, p.lat}; }

// Reads a little-endian base-128 number, seven bits per byte, the high bit meaning more follows:
// bytes 0xAC 0x02 give 0x2C + (2 << 7) = 300. Fails at the end of data or after ten bytes without
// a last one.
bool readVarint(const uchar*& p, const uchar* end, quint64& value)
{
    value = 0;
    for (int shift = 0; p < end && shift < 64; shift += 7) {
        const uchar b = *p++;
        value |= quint64(b & 0x7F) << shift;
        if (!(b & 0x80))
            return true;
    }
    return false;
}

// Maps zigzag-coded values back to signed ones: 0, 1, 2, 3 give 0, -1, 1, -2.
qint64 unzigzag(quint64 v) { return qint64(v >> 1) ^ -qint64(v & 1); }

} // namespace

// An edge is tagged with its jurisdiction's index, a box with its polygon's index, which
// polygonJurisdiction turns into a jurisdiction.
struct Boundaries::Index {
    std::vector<QString> codes;
    std::vector<bool> ifta;
    std::vector<Polygon> polygons;
    std::vector<int> polygonJurisdiction;
    bgi::rtree<std::pair<Segment, int>, bgi::rstar<16>> edges;
    bgi::rtree<std::pair<Box, int>, bgi::rstar<16>> boxes; // per polygon
    std::size_t vertices = 0;
};

Boundaries::Boundaries(const std::vector<Jurisdiction>& jurisdictions) : m_index(std::make_unique<Index>())
{
    std::vector<std::pair<Segment, int>> edges;
    std::vector<std::pair<Box, int>> boxes;
    for (const Jurisdiction& j : jurisdictions) {
        const int index = int(m_index->codes.size());
        m_index->codes.push_back(j.code);
        // A jurisdiction keeps its index even when none of its rings is usable, so code and find
        // still know it.
        m_index->ifta.push_back(!kNotIfta.contains(j.code));
        for (const std::vector<LonLat>& ring : j.rings) {
            // Fewer than three vertices cannot bound an area, so such rings are dropped.
            if (ring.size() < 3)
                continue;
            Polygon polygon;
            for (LonLat v : ring)
                polygon.outer().push_back(toPoint(v));
            // correct closes the ring and sets the orientation Boost.Geometry expects, so the edge
            // loop below also yields the closing edge.
            bg::correct(polygon);
            const auto& outer = polygon.outer();
            for (std::size_t i = 1; i < outer.size(); ++i)
                edges.emplace_back(Segment(outer[i - 1], outer[i]), index);
            // Counts the vertices as given, before correct may add a closing one.
            m_index->vertices += ring.size();
            // The box carries the polygon's index rather than the jurisdiction's, since locate
            // must test that very polygon.
            boxes.emplace_back(bg::return_envelope<Box>(polygon), int(m_index->polygons.size()));
            m_index->polygons.push_back(std::move(polygon));
            m_index->polygonJurisdiction.push_back(index);
        }
    }
    // Packing the whole lot at once builds a better tree, faster, than inserting.
    m_index->edges = decltype(m_index->edges)(edges.begin(), edges.end());
    m_index->boxes = decltype(m_index->boxes)(boxes.begin(), boxes.end());
}

Boundaries::~Boundaries() = default;

void Boundaries::forEachOutline(
    const std::function<void(int jurisdiction, const std::vector<LonLat>& ring)>& visit) const
{
    // One vector is reused for every polygon; each ring handed over includes the closing vertex,
    // and a jurisdiction with several rings is visited once per ring.
    std::vector<LonLat> ring;
    for (std::size_t i = 0; i < m_index->polygons.size(); ++i) {
        ring.clear();
        for (const Point& p : m_index->polygons[i].outer())
            ring.push_back({p.x(), p.y()});
        visit(m_index->polygonJurisdiction[i], ring);
    }
}

const Boundaries& Boundaries::shipped()
{
    // The function-local static is built once, on first call, even with threads. An unreadable
    // resource gives empty bytes, which decode turns into no jurisdictions.
    static const Boundaries boundaries([] {
        QFile file(QStringLiteral(":/gps/boundaries.bin"));
        file.open(QIODevice::ReadOnly);
        return decode(file.readAll());
    }());
    return boundaries;
}

std::vector<Boundaries::Jurisdiction> Boundaries::decode(const QByteArray& compressed)
{
    // After inflating: four magic bytes, a varint jurisdiction count, then per jurisdiction two
    // Latin-1 code bytes and a varint ring count, and per ring a varint vertex count followed by
    // zigzag varint deltas of longitude and latitude in millionths of a degree.
    const QByteArray bytes = qUncompress(compressed);
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* end = p + bytes.size();
    if (bytes.size() < 4 || !bytes.startsWith("TGB1"))
        return {};
    p += 4;
    quint64 count = 0;
    // Any truncated or malformed field discards the whole result, never returning a partial list.
    if (!readVarint(p, end, count))
        return {};
    std::vector<Jurisdiction> out;
    for (quint64 j = 0; j < count; ++j) {
        if (end - p < 2)
            return {};
        Jurisdiction jurisdiction;
        jurisdiction.code = QString::fromLatin1(reinterpret_cast<const char*>(p), 2);
        p += 2;
        quint64 rings = 0;
        if (!readVarint(p, end, rings))
            return {};
        for (quint64 r = 0; r < rings; ++r) {
            quint64 n = 0;
            // Each vertex takes at least one byte, so a count larger than the bytes left is
            // refused before reserve allocates for it.
            if (!readVarint(p, end, n) || n > quint64(end - p))
                return {};
            std::vector<LonLat> ring;
            ring.reserve(n);
            // Sums restart at zero for each ring: deltas 2 then 3 unzigzag to +1 and -2, giving
            // 0.000001 then -0.000001 degrees.
            qint64 x = 0, y = 0;
            for (quint64 i = 0; i < n; ++i) {
                quint64 dx = 0, dy = 0;
                if (!readVarint(p, end, dx) || !readVarint(p, end, dy))
                    return {};
                x += unzigzag(dx);
                y += unzigzag(dy);
                ring.push_back({double(x) / 1e6, double(y) / 1e6});
            }
            jurisdiction.rings.push_back(std::move(ring));
        }
        out.push_back(std::move(jurisdiction));
    }
    return out;
}

int Boundaries::count() const { return int(m_index->codes.size()); }

// at() throws std::out_of_range for an index outside 0 to count() - 1; isIfta behaves the same.
const QString& Boundaries::code(int jurisdiction) const { return m_index->codes.at(std::size_t(jurisdiction)); }

int Boundaries::find(const QString& code) const
{
    // Linear search: the first jurisdiction with that code wins.
    const auto it = std::find(m_index->codes.begin(), m_index->codes.end(), code);
    return it == m_index->codes.end() ? kNoJurisdiction : int(it - m_index->codes.begin());
}

std::size_t Boundaries::vertexCount() const { return m_index->vertices; }

bool Boundaries::isIfta(int jurisdiction) const { return m_index->ifta.at(std::size_t(jurisdiction)); }

int Boundaries::locate(LonLat point) const
{
    const Point p = toPoint(point);
    // Only polygons whose envelope holds the point are tested; covered_by counts the outline
    // itself as inside, and the first hit in the tree's query order is returned, which on a shared
    // border may be either side.
    for (auto it = m_index->boxes.qbegin(bgi::intersects(p)); it != m_index->boxes.qend(); ++it)
        if (bg::covered_by(p, m_index->polygons[std::size_t(it->second)]))
            return m_index->polygonJurisdiction[std::size_t(it->second)];
    return kNoJurisdiction;
}

int Boundaries::nearest(LonLat point) const
{
    // Degrees of longitude shrink towards the pole; the nearest edge is chosen
    // among a few candidates by its distance on the ellipsoid.
    const Point p = toPoint(point);
    std::vector<std::pair<Segment, int>> candidates;
    // Eight candidates are picked by planar distance in degrees, then ranked by distance on the
    // ellipsoid; ties keep the earlier candidate, and with no edges at all the result stays
    // kNoJurisdiction.
    m_index->edges.query(bgi::nearest(p, 8), std::back_inserter(candidates));
    int best = kNoJurisdiction;
    double bestMetres = 0;
    const GeoPoint g(point.lon, point.lat);
    for (const auto& [edge, jurisdiction] : candidates) {
        using GeoSegment = bg::model::segment<GeoPoint>;
        const GeoSegment s(GeoPoint(edge.first.x(), edge.first.y()), GeoPoint(edge.second.x(), edge.second.y()));
        const double metres = bg::distance(g, s);
        if (best == kNoJurisdiction || metres < bestMetres) {
            best = jurisdiction;
            bestMetres = metres;
        }
    }
    return best;
}

void Boundaries::crossings(LonLat a, LonLat b, std::vector<double>& out) const
{
    const Segment path(toPoint(a), toPoint(b));
    const double dx = b.lon - a.lon;
    const double dy = b.lat - a.lat;
    // Only the entries appended by this call are sorted and merged; earlier contents of out are
    // left untouched.
    const std::size_t first = out.size();
    std::vector<Point> points;
    for (auto it = m_index->edges.qbegin(bgi::intersects(path)); it != m_index->edges.qend(); ++it) {
        points.clear();
        bg::intersection(path, it->first, points);
        for (const Point& q : points) {
            // The fraction is taken along the larger coordinate change to avoid dividing by a tiny
            // one: from (0,0) to (4,1), a meeting at longitude 1 gives t = 0.25. A zero-length
            // path gives 0.
            const double t =
                std::abs(dx) >= std::abs(dy) ? (dx == 0 ? 0.0 : (q.x() - a.lon) / dx) : (q.y() - a.lat) / dy;
            // Clamping keeps rounding from pushing a crossing at either end outside 0 to 1.
            out.push_back(std::clamp(t, 0.0, 1.0));
        }
    }
    std::sort(out.begin() + std::ptrdiff_t(first), out.end());
    // Values within 1e-12 of the one kept merge, so a border drawn by both neighbours, or a vertex
    // shared by two edges, yields one crossing.
    out.erase(
        std::unique(out.begin() + std::ptrdiff_t(first), out.end(), [](double x, double y) { return y - x < 1e-12; }),
        out.end());
}

double geodesicMetres(LonLat a, LonLat b)
{
    // The strategy uses Boost.Geometry's default spheroid and is built once.
    static const bg::strategy::distance::vincenty<bg::srs::spheroid<double>> vincenty;
    return bg::distance(GeoPoint(a.lon, a.lat), GeoPoint(b.lon, b.lat), vincenty);
}

} // namespace gps
