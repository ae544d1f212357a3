#pragma once

#include "store/bilingual.h"

#include <QString>

// The GPS rules' texts, each in French and in English: refusals of a track
// file, the flags, and the report's headings. A `line` of 0 names no line:
// the fault is the whole file's (a GPX file's unit) or the unit's.
namespace gps::text {

store::Bilingual cannotOpen(const QString& file, const QString& reason);
store::Bilingual emptyFile(const QString& file);
store::Bilingual notUtf8(const QString& file, qint64 line);
store::Bilingual nulByte(const QString& file, qint64 line);
store::Bilingual missingColumn(const QString& file, const QString& column);
store::Bilingual badLatitude(const QString& file, qint64 line, const QString& value);
store::Bilingual badLongitude(const QString& file, qint64 line, const QString& value);
store::Bilingual badTime(const QString& file, qint64 line, const QString& value);
store::Bilingual badOdometer(const QString& file, qint64 line, const QString& value);
store::Bilingual unknownUnit(const QString& file, qint64 line, const QString& unit);
store::Bilingual fieldsMissing(const QString& file, qint64 line);
store::Bilingual badXml(const QString& file, qint64 line, const QString& reason);
store::Bilingual gpxUnitNeeded(const QString& file);
store::Bilingual cannotKeepPings(const QString& reason);

// What each flag is called in the outputs' flags column (fixed words, for
// programs), and how the report tells it.
store::Bilingual flagText(int flag);
store::Bilingual flagShort(int flag); // a word or two, for a report's column
store::Bilingual reordered(const QString& unit);

inline const store::Bilingual kTitle{QStringLiteral("Distance par juridiction selon le GPS"),
                                     QStringLiteral("Distance per jurisdiction from GPS")};
inline const store::Bilingual kMapTitle{QStringLiteral("Carte des trajets GPS"),
                                        QStringLiteral("Map of the GPS tracks")};
inline const store::Bilingual kSourceOdometer{QStringLiteral("odomètre"), QStringLiteral("odometer")};
inline const store::Bilingual kSourceGps{QStringLiteral("GPS"), QStringLiteral("GPS")};
inline const store::Bilingual kUnit{QStringLiteral("Unité"), QStringLiteral("Unit")};
inline const store::Bilingual kDate{QStringLiteral("Date"), QStringLiteral("Date")};
inline const store::Bilingual kJurisdiction{QStringLiteral("Juridiction"), QStringLiteral("Jurisdiction")};
inline const store::Bilingual kKm{QStringLiteral("Km"), QStringLiteral("Km")};
inline const store::Bilingual kMiles{QStringLiteral("Milles"), QStringLiteral("Miles")};
inline const store::Bilingual kEntered{QStringLiteral("Entrée"), QStringLiteral("Entered")};
inline const store::Bilingual kLeft{QStringLiteral("Sortie"), QStringLiteral("Left")};
inline const store::Bilingual kOdometerStart{QStringLiteral("Odo. début"), QStringLiteral("Odo. start")};
inline const store::Bilingual kOdometerEnd{QStringLiteral("Odo. fin"), QStringLiteral("Odo. end")};
inline const store::Bilingual kSource{QStringLiteral("Source"), QStringLiteral("Source")};
inline const store::Bilingual kFlags{QStringLiteral("Signalements"), QStringLiteral("Flags")};
inline const store::Bilingual kTime{QStringLiteral("Heure"), QStringLiteral("Time")};
inline const store::Bilingual kPosition{QStringLiteral("Position"), QStringLiteral("Position")};
store::Bilingual unitTotal(const QString& unit);

// The kept records of the track files brought in.
inline const store::Bilingual kKeptTracks{QStringLiteral("Fichiers GPS apportés"),
                                          QStringLiteral("GPS files brought in")};
inline const store::Bilingual kKeptCompany{QStringLiteral("Cie"), QStringLiteral("Co.")};
inline const store::Bilingual kKeptFile{QStringLiteral("Fichier"), QStringLiteral("File")};
inline const store::Bilingual kKeptFrom{QStringLiteral("Du"), QStringLiteral("From")};
inline const store::Bilingual kKeptTo{QStringLiteral("Au"), QStringLiteral("To")};
inline const store::Bilingual kKeptSheet{QStringLiteral("Enveloppe"), QStringLiteral("Trip sheet")};
inline const store::Bilingual kKeptOn{QStringLiteral("Le"), QStringLiteral("On")};
inline const store::Bilingual kKeptChecksum{QStringLiteral("SHA-256"), QStringLiteral("SHA-256")};
// A listing's title followed by its columns, on one line.
store::Bilingual listingHeading(const store::Bilingual& title, const store::Bilingual& columns);

// Trip sheets made from tracks.
store::Bilingual periodNotMonth(int period);
store::Bilingual noPingInPeriod(int period);
store::Bilingual unitNotInCompany(const QString& unit, const QString& company);
store::Bilingual jurisdictionMissing(const QString& code, bool ifta);
store::Bilingual trackAlreadyIn(const QString& file, const QString& unit, int sheet, const QString& keptFile);
store::Bilingual tooManyStays(const QString& unit, int stays);
store::Bilingual lineRefused(const QString& unit, int line, const store::Bilingual& why);

} // namespace gps::text
