#pragma once

#include <QString>

namespace store {

// A text in the program's two languages: the place that shows it picks the
// one of the profile (on a screen) or of the environment (on the command line).
struct Bilingual {
    QString french;
    QString english;
    const QString& in(bool inEnglish) const { return inEnglish ? english : french; }
};

} // namespace store
