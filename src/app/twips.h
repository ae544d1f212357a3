#pragma once

#include <QSize>

// Window and control places are designed in twips (1/1440 inch).
int twipsToPixels(int twips);
// Width first, as QSize.
inline QSize twipsSize(int widthTwips, int heightTwips)
{
    return QSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}
