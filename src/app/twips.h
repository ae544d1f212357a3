#pragma once

#include <QSize>

// Window and control places are designed in twips (1/1440 inch).
int twipsToPixels(int twips);
inline QSize twipsSize(int heightTwips, int widthTwips)
{
    return QSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}
