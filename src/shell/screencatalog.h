#pragma once

#include <QHash>
#include <QString>
#include <functional>

class QWidget;
struct AppContext;

// How a menu entry opens its window.
struct ScreenEntry {
    enum class Kind { NewChild, Shared, Modal };
    Kind kind = Kind::NewChild;
    int heightTwips = 0; // starting size of a new child; 0 keeps the window's own
    int widthTwips = 0;
    // Builds the window; empty while the screen is not available yet.
    std::function<QWidget*(AppContext&, QWidget* mainWindow)> create;
};

// The windows the menu entries open, by entry name. An entry that is not here,
// or has no builder, answers with the not-available box.
const QHash<QString, ScreenEntry>& screenCatalog();
