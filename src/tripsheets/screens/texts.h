#pragma once

#include "store/bilingual.h"

#include <QString>
#include <array>

// The texts of the trip-sheet screens, each in French and in English, with
// their spellings as the office has always seen them.
namespace tripsheetscreentext {

// The trip-sheet window's title; its French is also the title of the lines'
// boxes, which have only ever had it.
inline const store::Bilingual enveloppes{QStringLiteral("ENVELOPPES"), QStringLiteral("Trip sheets")};
// The titles of its boxes.
inline const store::Bilingual titreSaisie{QStringLiteral("Saisie des enveloppes"), QStringLiteral("Enveloppe input")};
inline const store::Bilingual titreConfirmation{QStringLiteral("Saisie enveloppes"), QStringLiteral("Enveloppe input")};
inline const store::Bilingual titreFermeture{QStringLiteral("Saise des enveloppes"), QStringLiteral("Enveloppe input")};

// The header's hints.
inline const store::Bilingual indiceCompagnie{QStringLiteral("Entrez le code de la compagnie"),
                                              QStringLiteral("Entrez company's code")};
inline const store::Bilingual indiceEquipement{QStringLiteral("Entrez le code de l'équipement qui a fait le vaoyage"),
                                               QStringLiteral("Enter truck's code")};
inline const store::Bilingual indiceNumero{QStringLiteral("Entrez le numéro de l'enveloppe"),
                                           QStringLiteral("Enter enveloppe's number")};
inline const store::Bilingual indiceDate{QStringLiteral("Entrez la date de saisie de l'enveloppe"),
                                         QStringLiteral("Enter input date of the enveloppe")};
inline const store::Bilingual indicePeriode{QStringLiteral("Entrez la periode à utiliser"),
                                            QStringLiteral("Enter the period to use")};

// The titles of the grid's last four columns, for a purchase line and for a
// distance line.
inline const std::array<store::Bilingual, 4> titresAchat{{
    {QStringLiteral("Quantité"), QStringLiteral("Quantity")},
    {QStringLiteral("Taux"), QStringLiteral("Price")},
    {QStringLiteral("Montant"), QStringLiteral("Ammount")},
    {QStringLiteral("D."), QStringLiteral("D.")},
}};
inline const std::array<store::Bilingual, 4> titresParcours{{
    {QStringLiteral("Od. Début"), QStringLiteral("Start Od.")},
    {QStringLiteral("Od. Fin"), QStringLiteral("End Od.")},
    {QStringLiteral("Distance"), QStringLiteral("Distance")},
    {QStringLiteral("U."), QStringLiteral("U.")},
}};

// The lines and the buttons.
inline const store::Bilingual typeNul{QStringLiteral("Le Type ne peut être NULL !"),
                                      QStringLiteral("The Type can not be NULL !")};
inline const store::Bilingual donneesIncorrectes{QStringLiteral("Le données entrées ne sont pas correctes !"),
                                                 QStringLiteral("Invalid dats input !")};
// The trip sheet was saved under another number than the one typed.
store::Bilingual numeroRemplace(int numero, const QString& compagnie, int nouveau);
store::Bilingual effacerEnveloppe(const QString& numero);

// The list request.
inline const store::Bilingual impressionEnveloppes{QStringLiteral("Impression des enveloppes"),
                                                   QStringLiteral("Trip sheets list")};

} // namespace tripsheetscreentext
