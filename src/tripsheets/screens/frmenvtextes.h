#pragma once

#include <QString>

// Titles of the trip-sheet screen's boxes, with their spellings as the office
// has always seen them.
namespace titre {
inline const QString Saisie = QStringLiteral("Saisie des enveloppes");
inline const QString SaisieEn = QStringLiteral("Enveloppe input");
inline const QString Enveloppes = QStringLiteral("ENVELOPPES");
inline const QString Confirmer = QStringLiteral("Saisie enveloppes");
inline const QString Fermer = QStringLiteral("Saise des enveloppes");
} // namespace titre
