#pragma once

#include "gps/boundaries.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// Which jurisdictions a truck can drive straight from one into the other:
// those whose outlines come within 20 km of each other (so that a river, a
// strait or a bridge between them counts: NB–PE, MI–ON), and those a ferry
// that carries trucks links.
namespace gps {

constexpr double kNeighbourKm = 20;

// The ferry links between jurisdictions whose outlines lie farther apart,
// each a pair of codes, with the crossing named beside it in the source.
const std::vector<std::pair<QString, QString>>& ferryLinks();

class Neighbours {
public:
    // The pairs within `withinKm` of each other, measured with Boost.Geometry
    // between the outlines projected around the pair's latitude, plus `links`.
    Neighbours(const std::vector<Boundaries::Jurisdiction>& jurisdictions, double withinKm,
               const std::vector<std::pair<QString, QString>>& links);
    // The shipped outlines' pairs and the ferry links, worked out on first use.
    static const Neighbours& shipped();

    // Whether two codes are neighbours (a code is its own); nullopt when
    // either has no outline, so nothing can be said.
    std::optional<bool> adjacent(const QString& a, const QString& b) const;

private:
    void link(const QString& a, const QString& b);

    QSet<QString> m_codes;
    QSet<std::pair<QString, QString>> m_pairs; // each pair once, in code order
};

} // namespace gps
