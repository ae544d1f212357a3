/*
 * Works out which jurisdictions count as neighbours from their outlines, in three passes. First,
 * any vertex that two jurisdictions share, to the micro-degree, links them. Then each remaining
 * pair whose extents, widened by half the distance on each side, overlap is measured exactly with
 * Boost.Geometry on a flat projection around the latitude where they may meet, and linked when
 * within the distance. Last, the given ferry links are added. The result is a set of unordered
 * code pairs that adjacent() looks up.
 */
#include "gps/neighbours.h"

#include <QFile>
#include <algorithm>
#include <boost/geometry.hpp>
#include <cmath>
#include <unordered_map>

namespace bg = boost::geometry;

namespace gps {

namespace {

using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point>;
using MultiPolygon = bg::model::multi_polygon<Polygon>;
using Box = bg::model::box<Point>;

// Kilometres per degree of latitude, and per degree of longitude at the equator; a degree of
// longitude shrinks by the cosine of the latitude.
constexpr double kKmPerDegreeLat = 110.57;
constexpr double kKmPerDegreeLonAtEquator = 111.32;
constexpr double kRadiansPerDegree = M_PI / 180;

// The jurisdiction's extent in degrees, widened by `km` on every side.
Box reach(const Boundaries::Jurisdiction& j, double km)
{
    // Starts inverted, so the first vertex expanded sets both corners.
    Box box(Point(180, 90), Point(-180, -90));
    for (const auto& ring : j.rings)
        for (LonLat v : ring)
            bg::expand(box, Point(v.lon, v.lat));
    // The box's latitude farthest from the equator, where a degree of longitude is shortest, so
    // `km` is covered everywhere in the box; it is capped at 80° so the cosine never nears zero.
    // For km = 10 at 45°: 10 / (111.32 × 0.707) ≈ 0.127° of longitude and 10 / 110.57 ≈ 0.090° of
    // latitude.
    const double polar = std::min(80.0, std::max(std::abs(box.min_corner().y()), std::abs(box.max_corner().y())));
    const double lon = km / (kKmPerDegreeLonAtEquator * std::cos(polar * kRadiansPerDegree));
    const double lat = km / kKmPerDegreeLat;
    return {Point(box.min_corner().x() - lon, box.min_corner().y() - lat),
            Point(box.max_corner().x() + lon, box.max_corner().y() + lat)};
}

// The outlines in kilometres, on a plane that keeps distances near `lat0`.
MultiPolygon projected(const Boundaries::Jurisdiction& j, double lat0)
{
    const double kmPerLon = kKmPerDegreeLonAtEquator * std::cos(lat0 * kRadiansPerDegree);
    MultiPolygon out;
    for (const auto& ring : j.rings) {
        // Rings of fewer than three vertices enclose no area and are left out.
        if (ring.size() < 3)
            continue;
        Polygon polygon;
        for (LonLat v : ring)
            polygon.outer().push_back(Point(v.lon * kmPerLon, v.lat * kKmPerDegreeLat));
        // Puts each ring in the orientation and closure Boost.Geometry expects before distances
        // are measured.
        bg::correct(polygon);
        out.push_back(std::move(polygon));
    }
    return out;
}

// A vertex in whole micro-degrees: neighbours share their border's vertices.
quint64 vertexKey(LonLat v)
{
    // Longitude in the high 32 bits, latitude in the low 32, each rounded to millionths of a
    // degree; ±180e6 fits a signed 32-bit value.
    return (quint64(quint32(qint32(std::lround(v.lon * 1e6)))) << 32) | quint32(qint32(std::lround(v.lat * 1e6)));
}

} // namespace

const std::vector<std::pair<QString, QString>>& ferryLinks()
{
    // Each pair is linked whatever the distance between its outlines.
    static const std::vector<std::pair<QString, QString>> links = {
        {QStringLiteral("NL"), QStringLiteral("NS")}, // North Sydney – Port aux Basques and Argentia
        {QStringLiteral("ME"), QStringLiteral("NS")}, // Yarmouth – Bar Harbor
        {QStringLiteral("PE"), QStringLiteral("QC")}, // Souris – Îles-de-la-Madeleine
        {QStringLiteral("MI"), QStringLiteral("WI")}, // Ludington – Manitowoc, Muskegon – Milwaukee
        {QStringLiteral("AK"), QStringLiteral("WA")}, // Bellingham – Alaska Marine Highway
    };
    return links;
}

Neighbours::Neighbours(const std::vector<Boundaries::Jurisdiction>& jurisdictions, double withinKm,
                       const std::vector<std::pair<QString, QString>>& links)
{
    std::unordered_map<quint64, int> owner;
    for (int i = 0; i < int(jurisdictions.size()); ++i) {
        m_codes.insert(jurisdictions[size_t(i)].code);
        for (const auto& ring : jurisdictions[size_t(i)].rings)
            for (LonLat v : ring) {
                // The first jurisdiction to hold a vertex owns it; a later one holding the same
                // vertex is linked to that owner.
                const auto [it, added] = owner.try_emplace(vertexKey(v), i);
                if (!added && it->second != i)
                    link(jurisdictions[size_t(it->second)].code, jurisdictions[size_t(i)].code);
            }
    }
    std::vector<Box> reaches;
    for (const Boundaries::Jurisdiction& j : jurisdictions)
        reaches.push_back(reach(j, withinKm / 2));
    for (size_t i = 0; i < jurisdictions.size(); ++i)
        for (size_t k = i + 1; k < jurisdictions.size(); ++k) {
            const QString& a = jurisdictions[i].code;
            const QString& b = jurisdictions[k].code;
            // Pairs already linked by a shared vertex, and pairs whose widened boxes don't meet,
            // skip the costly outline distance.
            if (adjacent(a, b) == true || !bg::intersects(reaches[i], reaches[k]))
                continue;
            // Projected around the middle of where they may meet.
            const double lat0 = (std::max(reaches[i].min_corner().y(), reaches[k].min_corner().y()) +
                                 std::min(reaches[i].max_corner().y(), reaches[k].max_corner().y())) /
                                2;
            if (bg::distance(projected(jurisdictions[i], lat0), projected(jurisdictions[k], lat0)) <= withinKm)
                link(a, b);
        }
    // Links may name codes with no outline; adjacent() still gives nullopt for such a code.
    for (const auto& [a, b] : links)
        link(a, b);
}

const Neighbours& Neighbours::shipped()
{
    // Built once, on the first call, from the outlines held in the program's resources.
    static const Neighbours neighbours(
        [] {
            QFile file(QStringLiteral(":/gps/boundaries.bin"));
            file.open(QIODevice::ReadOnly);
            return Boundaries::decode(file.readAll());
        }(),
        kNeighbourKm, ferryLinks());
    return neighbours;
}

// Each pair is stored with the smaller code first, so (a, b) and (b, a) are one entry.
void Neighbours::link(const QString& a, const QString& b) { m_pairs.insert(a < b ? std::pair(a, b) : std::pair(b, a)); }

std::optional<bool> Neighbours::adjacent(const QString& a, const QString& b) const
{
    // Checked before the pair lookup, so a code with no outline gives nullopt even when a link
    // names it.
    if (!m_codes.contains(a) || !m_codes.contains(b))
        return std::nullopt;
    return a == b || m_pairs.contains(a < b ? std::pair(a, b) : std::pair(b, a));
}

} // namespace gps
