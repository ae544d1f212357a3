#pragma once

#include "gps/distance.h"

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <map>
#include <vector>

class QPainter;

// Where the trucks went, drawn with the jurisdictions' outlines around them:
// each stretch of track in the colour of the jurisdiction it is counted in,
// the crossings marked, the gaps dashed, the flagged points ringed, a scale
// bar and the jurisdictions' codes. One drawing on any painter, so the
// window, the PNG and the PDF show the same map.
//
// Lambert conformal conic on the sphere, standard parallels 33° and 45°,
// central meridian 96° W, origin 23° N (the usual projection of the lower 48
// states, where a carrier's trucks spend most of their miles): conformal, so
// borders keep their shapes, and within 1% of true scale from 30° to 47° N.
// The scale bar is worked out where the map is centred, so it stays true
// in the north too.
namespace gps {

// Metres east and north of the projection's origin.
QPointF lambert(LonLat point);
LonLat lambertInverse(QPointF metres);

class TrackMap {
public:
    explicit TrackMap(const Boundaries& boundaries);

    // Takes the engine's pieces in each unit's time order (ComputeOptions::pieces);
    // points closer than a few metres to the last one kept are left out, so a
    // fleet's quarter stays small.
    void addPiece(const Piece& piece);
    void setFlags(std::vector<FlagEvent> flags);
    const std::vector<FlagEvent>& flags() const { return m_flags; }
    bool empty() const { return m_units.empty(); }
    // The colour of the tracks in a jurisdiction (kNoJurisdiction: outside every outline).
    QColor colour(int jurisdiction) const;

    // The projected area the tracks and flags span with a margin; most of
    // the continent when there is none.
    QRectF extent() const;
    // A small area around a flag, to show it up close.
    QRectF flagArea(int flag) const;

    // Draws the projected `area` into `target` (device coordinates), keeping
    // its proportions; the flag `outlined` (an index into flags(), or -1) is
    // drawn larger and bolder.
    void paint(QPainter& painter, const QRectF& target, const QRectF& area, int outlined = -1) const;

    // The whole map as a picture of that size, or a landscape Letter page;
    // empty when it could not be made.
    QByteArray png(QSize size) const;
    QByteArray pdf(const QString& title) const;

private:
    struct Vertex {
        QPointF at;
        int jurisdiction;
        bool gap; // the stretch that ends at this vertex was a gap
    };
    struct UnitLine {
        QString unit;
        std::vector<Vertex> vertices;
    };
    struct Outline {
        int jurisdiction;
        QPolygonF ring;
        QRectF bounds;
    };

    const Boundaries& m_boundaries;
    std::vector<Outline> m_outlines;
    std::vector<UnitLine> m_units;
    std::vector<FlagEvent> m_flags;
    std::map<int, int> m_colours;
};

} // namespace gps
