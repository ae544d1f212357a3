#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The states' and provinces' outlines, and the questions the distance engine
// asks of them. Points are longitude and latitude in degrees; outlines are
// drawn as straight lines between their vertices in those degrees, as the
// source draws them, so a crossing is found where the source puts the border.
namespace gps {

struct LonLat {
    double lon = 0;
    double lat = 0;
};

// Index of a jurisdiction in Boundaries, or none.
constexpr int kNoJurisdiction = -1;

class Boundaries {
public:
    // Outlines as rings of vertices per jurisdiction code (a ring need not
    // repeat its first vertex).
    struct Jurisdiction {
        QString code;
        std::vector<std::vector<LonLat>> rings;
    };
    explicit Boundaries(const std::vector<Jurisdiction>& jurisdictions);
    ~Boundaries();
    Boundaries(const Boundaries&) = delete;
    Boundaries& operator=(const Boundaries&) = delete;

    // The outlines shipped with the program, decoded and indexed on first use.
    static const Boundaries& shipped();
    // The shipped file's contents decoded (see scripts/gps-boundaries.py);
    // empty when the bytes are not such a file.
    static std::vector<Jurisdiction> decode(const QByteArray& compressed);

    int count() const;
    const QString& code(int jurisdiction) const;
    int find(const QString& code) const;
    std::size_t vertexCount() const;
    // Alaska, Hawaii, the District of Columbia and the northern territories
    // are counted but never taxed.
    bool isIfta(int jurisdiction) const;

    // The jurisdiction whose outline holds the point (on a shared border, one
    // of the two), or kNoJurisdiction in water and abroad.
    int locate(LonLat point) const;
    // The jurisdiction whose outline is closest to the point.
    int nearest(LonLat point) const;
    // Where the straight line from a to b meets an outline, as fractions of
    // the way from a (0 to 1), in order and each once; appended to `out`.
    void crossings(LonLat a, LonLat b, std::vector<double>& out) const;
    // Each outline with its jurisdiction, for a map.
    void forEachOutline(const std::function<void(int jurisdiction, const std::vector<LonLat>& ring)>& visit) const;

private:
    struct Index;
    std::unique_ptr<Index> m_index;
};

// The geodesic length in metres on the WGS84 ellipsoid.
double geodesicMetres(LonLat a, LonLat b);

} // namespace gps
