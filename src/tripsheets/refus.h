#pragma once

#include "store/error.h"

#include <QString>

namespace tripsheets {

// A trip sheet or a value the rules refuse, with the text the clerk is shown
// in both languages. Thrown before anything is written.
class EnveloppeRefusee : public store::InputError {
public:
    EnveloppeRefusee(const QString& french, const QString& english)
        : store::InputError(QStringLiteral("0"), french), m_english(english)
    {}
    const QString& french() const { return description(); }
    const QString& english() const { return m_english; }
    const QString& selon(bool anglais) const { return anglais ? m_english : description(); }

private:
    QString m_english;
};

} // namespace tripsheets

namespace tripsheets {

// The refusals of the trip-sheet rules, each in both languages.
EnveloppeRefusee listePleine();
EnveloppeRefusee enteteIncomplete();
EnveloppeRefusee dateSaisieInvalide();
EnveloppeRefusee periodeInvalide();
EnveloppeRefusee numeroHorsLimite();
EnveloppeRefusee chauffeurHorsLimite();
EnveloppeRefusee numerosEpuises(const QString& compagnie);
EnveloppeRefusee numeroDejaPris(const QString& compagnie, int numero);
EnveloppeRefusee critereNonEntier(const QString& champFrancais, const QString& champAnglais);

} // namespace tripsheets
