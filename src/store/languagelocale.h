#pragma once

#include <QLocale>

namespace store {

// Canada's French or English: the dates and figures that a screen, a print or
// a command shows in the user's language.
inline QLocale languageLocale(bool english)
{
    return english ? QLocale(QLocale::English, QLocale::Canada) : QLocale(QLocale::French, QLocale::Canada);
}

} // namespace store
