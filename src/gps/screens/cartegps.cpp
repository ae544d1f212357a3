/*
 * A map widget that shows a shared TrackMap over a projected area, m_zone, and lets the clerk zoom
 * with the wheel and pan by dragging with the left button. Every change of the area or of the
 * ringed flag only updates m_zone or m_signalement and asks for a repaint; paintEvent() hands both
 * to the map, which draws them.
 */
#include "gps/screens/cartegps.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

CarteGps::CarteGps(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("carte"));
    setMinimumSize(320, 240);
    setCursor(Qt::OpenHandCursor);
}

void CarteGps::setCarte(std::shared_ptr<const gps::TrackMap> carte)
{
    m_carte = std::move(carte);
    m_signalement = -1;
    // A new map resets the ringed flag and shows the map's whole extent; no map leaves an empty
    // area.
    m_zone = m_carte ? m_carte->extent() : QRectF();
    update();
}

void CarteGps::montrerSignalement(int flag)
{
    // A flag index past the map's flags is ignored; a negative index only clears the ring and
    // keeps the area shown.
    if (!m_carte || flag >= int(m_carte->flags().size()))
        return;
    m_signalement = flag;
    if (flag >= 0)
        m_zone = m_carte->flagArea(flag);
    update();
}

double CarteGps::metresParPixel() const
{
    // The larger of the two ratios, so the whole area fits: a 1000 × 500 m area in a 500 × 500 px
    // widget gives max(2, 1) = 2 m a pixel.
    return std::max(m_zone.width() / std::max(width(), 1), m_zone.height() / std::max(height(), 1));
}

void CarteGps::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_carte) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    m_carte->paint(painter, QRectF(rect()), m_zone, m_signalement);
}

void CarteGps::wheelEvent(QWheelEvent* event)
{
    if (!m_carte)
        return;
    // The point under the pointer stays under it.
    const double facteur = std::pow(0.8, event->angleDelta().y() / 120.0);
    const double mpp = metresParPixel();
    // The projected point under the pointer; screen y grows downward while projected y grows
    // upward, hence the minus.
    const QPointF sous = m_zone.center() + QPointF((event->position().x() - width() / 2.0) * mpp,
                                                   -(event->position().y() - height() / 2.0) * mpp);
    const QSizeF taille = m_zone.size() * facteur;
    // From a street to the continent.
    if (taille.width() < 500 || taille.width() > 2e7)
        return;
    // Scaling the centre's offset from that point by the same factor keeps the point at the same
    // pixel; with the pointer at the widget's centre, the centre doesn't move.
    const QPointF centre = sous + (m_zone.center() - sous) * facteur;
    m_zone = QRectF(centre - QPointF(taille.width() / 2, taille.height() / 2), taille);
    update();
    event->accept();
}

void CarteGps::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_prise = event->position();
    m_glisse = true;
    setCursor(Qt::ClosedHandCursor);
}

void CarteGps::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_glisse || !m_carte)
        return;
    const QPointF pas = event->position() - m_prise;
    m_prise = event->position();
    const double mpp = metresParPixel();
    // The area moves against the drag so the map follows the pointer: 10 px to the right at 2 m a
    // pixel moves the area 20 m to the left.
    m_zone.translate(-pas.x() * mpp, pas.y() * mpp);
    update();
}

void CarteGps::mouseReleaseEvent(QMouseEvent*)
{
    m_glisse = false;
    setCursor(Qt::OpenHandCursor);
}
