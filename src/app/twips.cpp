/*
 * Converts twips to pixels at the primary screen's logical resolution, rounded to nearest,
 * assuming 96 dpi without a screen: 1440 twips at 96 dpi give 96 pixels.
 */
#include "app/twips.h"

#include <QGuiApplication>
#include <QScreen>

int twipsToPixels(int twips)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return int(twips * dpi / 1440.0 + 0.5);
}
