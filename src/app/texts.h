#pragma once

#include "store/bilingual.h"

#include <QString>

// The texts the shared windows show, each in French and in English.
namespace apptext {

// The report window's zoom choices and buttons.
inline const store::Bilingual largeurDePage{QStringLiteral("Largeur de page"), QStringLiteral("Page width")};
inline const store::Bilingual pageEntiere{QStringLiteral("Page entière"), QStringLiteral("Whole page")};
inline const store::Bilingual imprimer{QStringLiteral("&Imprimer..."), QStringLiteral("&Print...")};
inline const store::Bilingual enregistrerPdf{QStringLiteral("&Enregistrer en PDF..."),
                                             QStringLiteral("&Save as PDF...")};
inline const store::Bilingual enregistrerCsv{QStringLiteral("Enregistrer en &CSV..."),
                                             QStringLiteral("Save as CS&V...")};
inline const store::Bilingual fermer{QStringLiteral("&Fermer"), QStringLiteral("&Close")};
// The titles of the file dialogs.
inline const store::Bilingual titreEnregistrerPdf{QStringLiteral("Enregistrer en PDF"), QStringLiteral("Save as PDF")};
inline const store::Bilingual titreEnregistrerCsv{QStringLiteral("Enregistrer en CSV"), QStringLiteral("Save as CSV")};

// After the page number: how many pages there are.
store::Bilingual surPages(int pages);
inline const store::Bilingual impressionImpossible{QStringLiteral("Le rapport n'a pu être envoyé à l'imprimante."),
                                                   QStringLiteral("The report could not be sent to the printer.")};
store::Bilingual fichierNonEcrit(const QString& file);

// The progress box of the copy made before a change of the whole database.
inline const store::Bilingual copieDeSecurite{QStringLiteral("Copie de sécurité de la base de données..."),
                                              QStringLiteral("Backing the database up...")};

} // namespace apptext
