/*
 * Places a window at the middle of its screen's free area and brings it forward, or closes a
 * screen along with any MDI frame holding it.
 */
#include "app/centrerforme.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

void CentrerForme(QWidget* forme)
{
    const QScreen* screen = forme->screen() ? forme->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QSize size = forme->frameGeometry().size();
    // The frame includes the title bar: a 400×300 frame on a 1920×1040 area at the origin lands at
    // (760, 370).
    forme->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    forme->show();
    forme->raise();
    forme->activateWindow();
}

void FermerForme(QWidget* forme)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(forme->parentWidget()))
        sub->close();
    else
        forme->close();
}
