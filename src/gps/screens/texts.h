/*
 * Holds the GPS distance window's labels, buttons, headings and messages as store::Bilingual
 * pairs, each one French and one English string. The fixed texts are inline constants built once
 * and shared by every file that includes this header. The two messages that carry numbers are
 * functions, because their counts are filled in at each call.
 */
#pragma once

#include "store/bilingual.h"

#include <QString>

// The GPS distance window's texts, each in French and in English. Access
// keys stay clear of the menu bar's letters.
namespace gpstext {

inline const store::Bilingual kTitre{QStringLiteral("Distance GPS"), QStringLiteral("GPS distance")};
inline const store::Bilingual kFichiers{QStringLiteral("Fichiers (GPX ou CSV) :"),
                                        QStringLiteral("Files (GPX or CSV):")};
// The & marks the Qt access key, so each language gets its own letter: O in French and A in
// English.
inline const store::Bilingual kAjouter{QStringLiteral("&Ouvrir des fichiers..."), QStringLiteral("&Add files...")};
inline const store::Bilingual kRetirer{QStringLiteral("&Retirer"), QStringLiteral("&Remove")};
inline const store::Bilingual kCompagnie{QStringLiteral("Compagnie :"), QStringLiteral("Company:")};
inline const store::Bilingual kUnite{QStringLiteral("Unité des fichiers GPX :"), QStringLiteral("Unit of GPX files:")};
inline const store::Bilingual kPeriode{QStringLiteral("Période (AAAAMM) :"), QStringLiteral("Period (YYYYMM):")};
inline const store::Bilingual kChauffeur{QStringLiteral("Chauffeur :"), QStringLiteral("Driver:")};
inline const store::Bilingual kCalculer{QStringLiteral("&Calculer"), QStringLiteral("&Compute")};
// kCalculer and kArreter share no letter in either language, so Compute and Cancel keep distinct
// keys: C against n in French, and C against l in English.
inline const store::Bilingual kArreter{QStringLiteral("An&nuler"), QStringLiteral("Cance&l")};
inline const store::Bilingual kImprimer{QStringLiteral("&Imprimer..."), QStringLiteral("&Print...")};
inline const store::Bilingual kRapportPdf{QStringLiteral("Rapport en &PDF..."),
                                          QStringLiteral("&Save report as PDF...")};
inline const store::Bilingual kRapportCsv{QStringLiteral("Rapport en C&SV..."),
                                          QStringLiteral("Save report as CS&V...")};
// The two map entries put their keys inside the word, on G and t in French and on N and m in
// English. This keeps them away from C and S, which Calculer, Compute and the PDF report already
// use.
inline const store::Bilingual kCartePng{QStringLiteral("Carte en PN&G..."), QStringLiteral("Save map as P&NG...")};
inline const store::Bilingual kCartePdf{QStringLiteral("Car&te en PDF..."), QStringLiteral("Save &map as PDF...")};
inline const store::Bilingual kEnveloppes{QStringLiteral("Créer les en&veloppes"),
                                          QStringLiteral("Create &trip sheets")};
inline const store::Bilingual kFermer{QStringLiteral("Fer&mer"), QStringLiteral("Cl&ose")};
inline const store::Bilingual kResultats{QStringLiteral("Distance par unité et juridiction"),
                                         QStringLiteral("Distance per unit and jurisdiction")};
inline const store::Bilingual kSignalements{QStringLiteral("Signalements (un clic le montre sur la carte)"),
                                            QStringLiteral("Flags (a click shows it on the map)")};
inline const store::Bilingual kChoisirFichiers{QStringLiteral("Fichiers de positions GPS"),
                                               QStringLiteral("GPS position files")};
inline const store::Bilingual kAucunFichier{QStringLiteral("Choisissez au moins un fichier GPX ou CSV."),
                                            QStringLiteral("Choose at least one GPX or CSV file.")};
inline const store::Bilingual kCompagnieInconnue{QStringLiteral("Cette compagnie n'existe pas."),
                                                 QStringLiteral("This company does not exist.")};
// The message names all three fields at once, so the same text fits whichever of them is empty.
inline const store::Bilingual kEnteteEnveloppes{
    QStringLiteral("La compagnie, la période et le chauffeur sont demandés pour créer les enveloppes."),
    QStringLiteral("The company, the period and the driver are needed to create the trip sheets.")};
inline const store::Bilingual kRienACreer{QStringLiteral("Aucune distance à mettre en enveloppe."),
                                          QStringLiteral("No distance to put on a trip sheet.")};
inline const store::Bilingual kImpressionRatee{QStringLiteral("L'impression a échoué."),
                                               QStringLiteral("The printing failed.")};

// These are declared here and defined in texts.cpp because their counts are filled in at each call
// rather than fixed.
store::Bilingual calcule(qsizetype units, qint64 pings, qsizetype flags);
store::Bilingual creerEnveloppes(qsizetype sheets, int lines, int period);

} // namespace gpstext
