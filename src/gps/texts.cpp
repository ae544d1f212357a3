/*
 * Builds the GPS rules' messages as store::Bilingual pairs: each function puts the same facts into
 * a French sentence and an English one. Faults tied to a place go through the two local at
 * helpers, which add the file or unit in front and, when there is one, the line. The other
 * functions format their own sentence. Flag numbers become words through two switches over Flag,
 * one long and one short.
 */
#include "gps/texts.h"

#include "gps/distance.h"

namespace gps::text {

using store::Bilingual;

namespace {

// A fault told where it lies; line 0 means the whole file or unit, told
// without a line.
Bilingual at(const Bilingual& where, qint64 line, const Bilingual& what)
{
    // Any line of 0 or below drops the line part. For example, at("a.csv", 0, w) gives "a.csv : …"
    // in French and "a.csv: …" in English, with the French keeping its space before the colon.
    if (line <= 0)
        return {QStringLiteral("%1 : %2").arg(where.french, what.french),
                QStringLiteral("%1: %2").arg(where.english, what.english)};
    return {QStringLiteral("%1, ligne %2 : %3").arg(where.french, QString::number(line), what.french),
            QStringLiteral("%1, line %2: %3").arg(where.english, QString::number(line), what.english)};
}

// A file name needs no translation, so the same string serves as both the French and the English
// place.
Bilingual at(const QString& file, qint64 line, const Bilingual& what) { return at(Bilingual{file, file}, line, what); }

} // namespace

// The reason goes in unchanged in both languages, so it stays in whatever language it was given.
Bilingual cannotKeepPings(const QString& reason)
{
    return {QStringLiteral("Les positions ne peuvent être gardées dans un fichier temporaire : %1").arg(reason),
            QStringLiteral("The positions cannot be kept in a temporary file: %1").arg(reason)};
}

Bilingual cannotOpen(const QString& file, const QString& reason)
{
    return {QStringLiteral("Le fichier %1 ne peut être lu : %2").arg(file, reason),
            QStringLiteral("The file %1 cannot be read: %2").arg(file, reason)};
}

Bilingual emptyFile(const QString& file)
{
    return {QStringLiteral("Le fichier %1 ne contient aucune position.").arg(file),
            QStringLiteral("The file %1 holds no position.").arg(file)};
}

Bilingual notUtf8(const QString& file, qint64 line)
{
    return at(file, line, {QStringLiteral("le texte n'est pas en UTF-8."), QStringLiteral("the text is not UTF-8.")});
}

Bilingual nulByte(const QString& file, qint64 line)
{
    return at(file, line, {QStringLiteral("octet nul."), QStringLiteral("NUL byte.")});
}

// A missing column is a fault of the header, so no line is given. The French quotes the name with
// « » and the English with straight quotes.
Bilingual missingColumn(const QString& file, const QString& column)
{
    return {QStringLiteral("%1 : la colonne « %2 » manque dans l'en-tête.").arg(file, column),
            QStringLiteral("%1: the header has no \"%2\" column.").arg(file, column)};
}

// The bounds in the text, -90 to 90 here and -180 to 180 for longitude, are only words. The value
// is shown exactly as passed.
Bilingual badLatitude(const QString& file, qint64 line, const QString& value)
{
    return at(file, line,
              {QStringLiteral("latitude « %1 » invalide (de -90 à 90).").arg(value),
               QStringLiteral("latitude \"%1\" is not valid (-90 to 90).").arg(value)});
}

Bilingual badLongitude(const QString& file, qint64 line, const QString& value)
{
    return at(file, line,
              {QStringLiteral("longitude « %1 » invalide (de -180 à 180).").arg(value),
               QStringLiteral("longitude \"%1\" is not valid (-180 to 180).").arg(value)});
}

// The message names the expected form itself, so the user sees both the bad value and the ISO 8601
// form with Z or an offset.
Bilingual badTime(const QString& file, qint64 line, const QString& value)
{
    return at(file, line,
              {QStringLiteral("heure « %1 » illisible (ISO 8601 avec Z ou un décalage).").arg(value),
               QStringLiteral("time \"%1\" does not parse (ISO 8601 with Z or an offset).").arg(value)});
}

Bilingual badOdometer(const QString& file, qint64 line, const QString& value)
{
    return at(file, line,
              {QStringLiteral("odomètre « %1 » invalide.").arg(value),
               QStringLiteral("odometer \"%1\" is not valid.").arg(value)});
}

Bilingual unknownUnit(const QString& file, qint64 line, const QString& unit)
{
    return at(file, line,
              {QStringLiteral("l'unité « %1 » n'est pas de la compagnie.").arg(unit),
               QStringLiteral("the unit \"%1\" is not in the company.").arg(unit)});
}

Bilingual fieldsMissing(const QString& file, qint64 line)
{
    return at(file, line, {QStringLiteral("il manque des champs."), QStringLiteral("fields are missing.")});
}

Bilingual badXml(const QString& file, qint64 line, const QString& reason)
{
    return at(file, line,
              {QStringLiteral("GPX illisible : %1").arg(reason), QStringLiteral("GPX does not parse: %1").arg(reason)});
}

// No line is given, since the fault belongs to the whole GPX file. The text names the --unit
// option as written.
Bilingual gpxUnitNeeded(const QString& file)
{
    return {QStringLiteral("%1 : un fichier GPX demande --unit.").arg(file),
            QStringLiteral("%1: a GPX file needs --unit.").arg(file)};
}

Bilingual flagText(int flag)
{
    // The int is cast straight to Flag. A number outside the six named cases matches none of them
    // and reaches the default-constructed return below.
    switch (Flag(flag)) {
    case Flag::Gap:
        return {QStringLiteral("trou de plus de 10 minutes ou perte du signal"),
                QStringLiteral("gap of more than 10 minutes or loss of signal")};
    case Flag::Speed:
        return {QStringLiteral("vitesse de plus de 130 km/h"), QStringLiteral("speed above 130 km/h")};
    case Flag::OdometerDisagrees:
        return {QStringLiteral("l'odomètre ne concorde pas avec le tracé"),
                QStringLiteral("odometer disagrees with the track")};
    case Flag::OdometerBackwards:
        return {QStringLiteral("l'odomètre recule"), QStringLiteral("odometer goes backwards")};
    case Flag::Outside:
        return {QStringLiteral("hors de toute juridiction (eau, pont) : attribué"),
                QStringLiteral("outside every jurisdiction (water, bridge): assigned")};
    case Flag::NotIfta:
        return {QStringLiteral("juridiction hors IFTA"), QStringLiteral("not an IFTA jurisdiction")};
    }
    // This is reached only for a number that is not one of the six Flag values. The caller then
    // gets a default-constructed Bilingual, not an error.
    return {};
}

// Covers the same six cases as flagText, in a word or two for a report column. Any other number
// also gives a default-constructed Bilingual.
Bilingual flagShort(int flag)
{
    switch (Flag(flag)) {
    case Flag::Gap:
        return {QStringLiteral("trou"), QStringLiteral("gap")};
    case Flag::Speed:
        return {QStringLiteral("vitesse"), QStringLiteral("speed")};
    case Flag::OdometerDisagrees:
        return {QStringLiteral("odomètre ≠ tracé"), QStringLiteral("odometer ≠ track")};
    case Flag::OdometerBackwards:
        return {QStringLiteral("odomètre recule"), QStringLiteral("odometer backwards")};
    case Flag::Outside:
        return {QStringLiteral("hors limites"), QStringLiteral("outside")};
    case Flag::NotIfta:
        return {QStringLiteral("hors IFTA"), QStringLiteral("non-IFTA")};
    }
    return {};
}

Bilingual reordered(const QString& unit)
{
    return {QStringLiteral("Unité %1 : positions hors d'ordre chronologique, triées.").arg(unit),
            QStringLiteral("Unit %1: positions out of time order, sorted.").arg(unit)};
}

Bilingual unitTotal(const QString& unit)
{
    return {QStringLiteral("Total de l'unité %1").arg(unit), QStringLiteral("Total of unit %1").arg(unit)};
}

// The period is printed as the int given. For example, 202413 gives "The period 202413 is not a
// month YYYYMM."
Bilingual periodNotMonth(int period)
{
    return {QStringLiteral("La période %1 n'est pas un mois AAAAMM.").arg(period),
            QStringLiteral("The period %1 is not a month YYYYMM.").arg(period)};
}

Bilingual noPingInPeriod(int period)
{
    return {
        QStringLiteral("Les fichiers n'ont aucune position dans la période %1 : aucune enveloppe à créer.").arg(period),
        QStringLiteral("The files hold no position in the period %1: no trip sheet to create.").arg(period)};
}

Bilingual unitNotInCompany(const QString& unit, const QString& company)
{
    return {QStringLiteral("L'unité %1 n'est pas de la compagnie %2.").arg(unit, company),
            QStringLiteral("The unit %1 is not of the company %2.").arg(unit, company)};
}

// An IFTA jurisdiction must be added with its rates. One outside IFTA is asked for at rate 0, so
// that its distance counts in the fleet's total.
Bilingual jurisdictionMissing(const QString& code, bool ifta)
{
    if (ifta)
        return {QStringLiteral("La juridiction %1 n'est pas dans la table des juridictions : ajoutez-la avec ses taux "
                               "avant de créer les enveloppes.")
                    .arg(code),
                QStringLiteral("The jurisdiction %1 is not in the jurisdictions table: add it with its rates before "
                               "creating the trip sheets.")
                    .arg(code)};
    return {QStringLiteral("La juridiction %1 (hors IFTA) n'est pas dans la table des juridictions : ajoutez-la "
                           "(taux 0) pour que sa distance compte dans le total de la flotte.")
                .arg(code),
            QStringLiteral("The jurisdiction %1 (not IFTA) is not in the jurisdictions table: add it (rate 0) so "
                           "that its distance counts in the fleet's total.")
                .arg(code)};
}

// The sheet number is made a string so that one multi-argument arg fills %1 to %4 in order: unit,
// file, sheet, kept file.
Bilingual trackAlreadyIn(const QString& file, const QString& unit, int sheet, const QString& keptFile)
{
    return {QStringLiteral("Le trajet de l'unité %1 dans %2 est déjà dans l'enveloppe %3 (fichier %4) : rien n'a été "
                           "créé.")
                .arg(unit, file, QString::number(sheet), keptFile),
            QStringLiteral("The track of unit %1 in %2 is already in trip sheet %3 (file %4): nothing was created.")
                .arg(unit, file, QString::number(sheet), keptFile)};
}

// Joins the parts with " : " in French and ": " in English, keeping a listing's title and its
// column names on one line.
Bilingual listingHeading(const Bilingual& title, const Bilingual& columns)
{
    return {title.french + QStringLiteral(" : ") + columns.french,
            title.english + QStringLiteral(": ") + columns.english};
}

// The count is made a string so that both values go through one multi-argument arg.
Bilingual tooManyStays(const QString& unit, int stays)
{
    return {
        QStringLiteral("L'unité %1 change %2 fois de juridiction : c'est plus de lignes qu'une enveloppe n'en tient.")
            .arg(unit, QString::number(stays)),
        QStringLiteral("The unit %1 changes jurisdiction %2 times: more lines than a trip sheet holds.")
            .arg(unit, QString::number(stays))};
}

Bilingual lineRefused(const QString& unit, int line, const Bilingual& why)
{
    return at({QStringLiteral("Unité %1").arg(unit), QStringLiteral("Unit %1").arg(unit)}, line, why);
}

} // namespace gps::text
