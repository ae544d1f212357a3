#pragma once

#include "screens/formerequete.h"

// What the listing request screens add to the frame: the company code (its
// field named compagnieName, its name box nomName) and the report date
// txtdate, with their shared behaviour.
void champsCommuns(FormeRequete& forme, const QString& compagnieName, const QString& nomName, int longueur,
                   const QString& englishCompagnie, const QString& englishDate);
// The same with labels of the screen's own.
void champsCommuns(FormeRequete& forme, const QString& compagnieName, const QString& nomName, int longueur,
                   const Libelle& compagnie, const Libelle& date);

// Shows one of the reference listings, by its name (see montrerListe).
bool montrerListe(AppContext& context, QWidget* screen, const QString& report, const QVariantList& values);
