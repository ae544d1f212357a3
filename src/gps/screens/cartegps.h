#pragma once

#include "gps/gpsmap.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <memory>

// The map on screen: the wheel zooms about the pointer, a drag moves it.
class CarteGps : public QWidget {
    Q_OBJECT
public:
    explicit CarteGps(QWidget* parent = nullptr);

    // Shows this map whole, or nothing.
    void setCarte(std::shared_ptr<const gps::TrackMap> carte);
    // Centres the map on a flag, close up, and rings it; -1 rings none.
    void montrerSignalement(int flag);
    // The projected area shown (its proportions may differ from the widget's).
    QRectF zone() const { return m_zone; }
    int signalementMontre() const { return m_signalement; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Projected metres per pixel, as the renderer fits the area in.
    double metresParPixel() const;

    std::shared_ptr<const gps::TrackMap> m_carte;
    QRectF m_zone;
    int m_signalement = -1;
    QPointF m_prise;
    bool m_glisse = false;
};
