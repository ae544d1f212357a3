/*
 * Helpers that turn the profile's language code into a text choice, a locale and decimal figures,
 * and build the version label from the version numbers.
 */
#include "app/programstate.h"

#include "store/languagelocale.h"

Langue langueProfil(const QString& code)
{
    // Only these exact one-letter codes count; "EN" or " F" are Autre.
    if (code == QLatin1String("E") || code == QLatin1String("e"))
        return Langue::Anglais;
    if (code == QLatin1String("F") || code == QLatin1String("f"))
        return Langue::Francais;
    return Langue::Autre;
}

std::optional<QString> selonLangueConnue(const ProgramState& state, const store::Bilingual& texte)
{
    // Unlike selonLangue, Autre gives nothing here rather than the French text.
    switch (langueProfil(state.LangueUsager)) {
    case Langue::Francais:
        return texte.french;
    case Langue::Anglais:
        return texte.english;
    case Langue::Autre:
        break;
    }
    return std::nullopt;
}

QLocale localeSelonLangue(const ProgramState& state)
{
    // A profile of neither language gets the French locale, since enAnglais is false for it.
    return store::languageLocale(enAnglais(state));
}

QString nombreSelonLangue(const ProgramState& state, const store::Decimal& figure)
{
    // The digits are the figure's own; only the mark is the language's.
    QString text = figure.toString();
    // The locale gives only its decimal mark; in English that mark is '.', so the text comes back
    // unchanged.
    text.replace(QLatin1Char('.'), localeSelonLangue(state).decimalPoint());
    return text;
}

QString versionLabel(int major, int minor, int revision)
{
    QString label = QStringLiteral("Version ") + QString::number(major);
    // Zero parts at the end are dropped, and the revision only shows with a minor: (3, 0, 5) gives
    // "Version 3", (3, 2, 0) "Version 3.2", (3, 2, 1) "Version 3.2.1".
    if (minor != 0) {
        label += QLatin1Char('.') + QString::number(minor);
        if (revision != 0)
            label += QLatin1Char('.') + QString::number(revision);
    }
    return label;
}

QString programVersionLabel() { return versionLabel(TORVA_VERSION_MAJOR, TORVA_VERSION_MINOR, TORVA_VERSION_PATCH); }
