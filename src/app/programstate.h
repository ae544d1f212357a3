#pragma once

#include "store/bilingual.h"
#include "store/decimal.h"

#include <QLocale>
#include <QString>
#include <QVector>
#include <optional>

struct BannerPicture {
    QString image; // picture file
    QString link;  // web address opened by a click
};

// What a record screen is doing with its fields: adding a row (shown to the
// first program's routines as "A"), modifying one ("M"), asking for or
// browsing a query's rows ("R"), or nothing.
enum class EditMode { None, Add, Modify, Query };

// The program-wide values every screen reads; one instance for the process.
struct ProgramState {
    EditMode ModeSaisie = EditMode::None;
    QString LangueUsager;
    QString CompagnieUsager;
    bool UsagerUnique = false;
    QString userName; // the profile's usnom1, which a filed return records
    QVector<BannerPicture> Bannieres;
    int NbBannieres = 0;
};

enum class Langue { Francais, Anglais, Autre };

// "E"/"e" is English and "F"/"f" French; anything else keeps the French
// captions but shows no field hints.
Langue langueProfil(const QString& code);
inline bool enAnglais(const ProgramState& state) { return langueProfil(state.LangueUsager) == Langue::Anglais; }
// A text in the profile's language: English for an English profile, French otherwise.
inline QString selonLangue(const ProgramState& state, const store::Bilingual& texte)
{
    return texte.in(enAnglais(state));
}
// What a profile of neither French nor English is not shown at all: the
// text in the profile's language, or nothing.
std::optional<QString> selonLangueConnue(const ProgramState& state, const store::Bilingual& texte);
// The profile's language's locale (Canada's), for the figures and dates a
// screen or a print shows.
QLocale localeSelonLangue(const ProgramState& state);
// A figure with all its decimals and the decimal mark of the profile's
// language ("33,744" in French), without grouping.
QString nombreSelonLangue(const ProgramState& state, const store::Decimal& figure);

QString versionLabel(int major, int minor, int revision);
// The label of this build.
QString programVersionLabel();
