#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace store {

// A text in the program's two languages: the place that shows it picks the
// one of the profile (on a screen) or of the environment (on the command line).
struct Bilingual {
    QString french;
    QString english;
    const QString& in(bool inEnglish) const& { return inEnglish ? english : french; }
    bool isEmpty() const { return french.isEmpty() && english.isEmpty(); }
    bool operator==(const Bilingual&) const = default;
    // A text made on the spot is handed over whole, so nothing refers into it once it is gone.
    QString in(bool inEnglish) && { return inEnglish ? std::move(english) : std::move(french); }
    // Both texts with their lowest %n filled, as QString::arg fills one.
    template <typename... Fills>
    Bilingual arg(const Fills&... fills) const
    {
        return {french.arg(fills...), english.arg(fills...)};
    }
};

// The texts one after the other, `separator` between them, in each language.
inline Bilingual joined(const QList<Bilingual>& texts, const QString& separator)
{
    Bilingual all;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            all.french += separator;
            all.english += separator;
        }
        all.french += texts[i].french;
        all.english += texts[i].english;
    }
    return all;
}

} // namespace store
