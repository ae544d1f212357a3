/*
 * Declares the bilingual texts of the reference rules: functions that build the reason a rates
 * file was refused from the values that caused it, and constants holding the fixed captions,
 * titles and column headings of the printed listings. Each text is a store::Bilingual made from a
 * French string followed by its English one, so one value carries both languages. The constants
 * are C++17 inline variables, so every file that includes this header shares one object rather
 * than getting its own copy. The rate reasons take kTaxRate or kSurtaxRate first to say which of a
 * row's two rates was refused.
 */
#pragma once

#include "store/bilingual.h"

#include <QString>

// The reference rules' texts, each in French and in English: why a rates
// file was refused, and the words the listings print.
namespace reference::text {

// Takes the number of fields the refused row held, as a qsizetype like a Qt container's size(), so
// the reason can state that count.
store::Bilingual rateFieldCount(qsizetype fields);
// Takes no argument: the reason reads the same whichever row lacks its code.
store::Bilingual codeMissing();
// Quotes back the code as read from the file, so the reader sees which value had no match.
store::Bilingual unknownJurisdiction(const QString& code);
// Given both the code and an int line, so the reason can name the value and also point to a place
// in the file.
store::Bilingual jurisdictionTwice(const QString& code, int line);
// The two rates of a row, named in the reasons below.
inline const store::Bilingual kTaxRate{QStringLiteral("taux"), QStringLiteral("rate")};
// Each of the four reasons below takes one of these two first: notANumber(kSurtaxRate, text)
// speaks of the surtax rate and notANumber(kTaxRate, text) of the tax rate, so one function serves
// both rates of a row.
inline const store::Bilingual kSurtaxRate{QStringLiteral("taux de surtaxe"), QStringLiteral("surtax rate")};
store::Bilingual notANumber(const store::Bilingual& rate, const QString& text);
store::Bilingual negativeRate(const store::Bilingual& rate, const QString& text);
// highest is a double limit given with the refused text, so the reason can state both numbers.
store::Bilingual rateTooHigh(const store::Bilingual& rate, const QString& text, double highest);
// places is an int count of decimal places, given with the text so the reason can state it.
store::Bilingual tooManyPlaces(const store::Bilingual& rate, const QString& text, int places);

// The listings' captions, titles and headings, each as short in English as
// its French so that it keeps the column it prints in.
inline const store::Bilingual kStatesCaption{QStringLiteral("Rapport sommaire d'etat"),
                                             QStringLiteral("Jurisdictions summary report")};
// Each listing has a pair: a mixed-case caption and a capitalised title, in the same pattern for
// states, units, drivers and suppliers below.
inline const store::Bilingual kStatesTitle{QStringLiteral("LISTE SOMMAIRE DES ETATS"),
                                           QStringLiteral("JURISDICTIONS SUMMARY")};
inline const store::Bilingual kStateCode{QStringLiteral("Code D'Etat"), QStringLiteral("Jurisdiction")};
inline const store::Bilingual kStateName{QStringLiteral("Nom de l'état"), QStringLiteral("Name")};
inline const store::Bilingual kCountry{QStringLiteral("Pays "), QStringLiteral("Ctry")};
// These head a column, whereas kTaxRate and kSurtaxRate above name a rate inside a sentence of a
// reason.
inline const store::Bilingual kTaxRateHeading{QStringLiteral("Taux taxe"), QStringLiteral("Tax rate")};
inline const store::Bilingual kSurtaxRateHeading{QStringLiteral("Taux surtaxe"), QStringLiteral("Surtax rate")};

inline const store::Bilingual kUnitsSummaryCaption{QStringLiteral("Rapport sommaire d'equipement"),
                                                   QStringLiteral("Units summary report")};
inline const store::Bilingual kUnitsSummaryTitle{QStringLiteral("LISTE SOMMAIRE DES ÉQUIPEMENTS"),
                                                 QStringLiteral("UNITS SUMMARY LIST")};
// The summary's short heading; the detailed listing uses its own longer text in
// kUnitDetailHeadings.
inline const store::Bilingual kUnitCodeShort{QStringLiteral("Code Equip."), QStringLiteral("Unit code")};
inline const store::Bilingual kDriverMisspelt{QStringLiteral("Chaufeur"), QStringLiteral("Driver")};
inline const store::Bilingual kCategoryUnaccented{QStringLiteral("Categorie"), QStringLiteral("Category")};
// Reused as the fifth heading of the first line of kUnitDetailHeadings, so changing it changes the
// summary and the detailed listing together.
inline const store::Bilingual kEmptyWeight{QStringLiteral("Poids vide"), QStringLiteral("Empty weight")};
inline const store::Bilingual kLicenceNumber{QStringLiteral("No Licence"), QStringLiteral("Licence no.")};
inline const store::Bilingual kActiveInactive{QStringLiteral("Actif / Innactif"), QStringLiteral("Active / Inactive")};

inline const store::Bilingual kUnitsDetailCaption{QStringLiteral("Rapport détaillé d'équipement"),
                                                  QStringLiteral("Units detailed report")};
inline const store::Bilingual kUnitsDetailTitle{QStringLiteral("LISTE DÉTAILLÉE DES ÉQUIPEMENTS"),
                                                QStringLiteral("UNITS DETAILED LIST")};
// The detailed listing of units: three lines of six columns.
inline const store::Bilingual kUnitDetailHeadings[3][6] = {
    {{QStringLiteral("Code équipement"), QStringLiteral("Unit code")},
     {QStringLiteral("Nom chauffeur"), QStringLiteral("Driver name")},
     {QStringLiteral("Catégorie"), QStringLiteral("Category")},
     {QStringLiteral("Compagnie"), QStringLiteral("Company")},
     kEmptyWeight,
     {QStringLiteral("# licence"), QStringLiteral("Licence #")}},
    {{QStringLiteral("# série"), QStringLiteral("Serial #")},
     {QStringLiteral("Model"), QStringLiteral("Model")},
     {QStringLiteral("Odomètre"), QStringLiteral("Odometer")},
     {QStringLiteral("Unité"), QStringLiteral("Km/Mi")},
     {QStringLiteral("Type assurance"), QStringLiteral("Insurance")},
     {QStringLiteral("Groupe"), QStringLiteral("Group")}},
    {{QStringLiteral("Poids en charge"), QStringLiteral("Loaded weight")},
     {QStringLiteral("Marque"), QStringLiteral("Make")},
     {QStringLiteral("Année"), QStringLiteral("Year")},
     {},
     {},
     {}}};

inline const store::Bilingual kDriversSummaryCaption{QStringLiteral("Rapport sommaire des chaufeurs"),
                                                     QStringLiteral("Drivers summary report")};
inline const store::Bilingual kDriversSummaryTitle{QStringLiteral("LISTE SOMMAIRE DES CHAUFEURS"),
                                                   QStringLiteral("DRIVERS SUMMARY LIST")};
inline const store::Bilingual kNumberShort{QStringLiteral("Num"), QStringLiteral("No.")};
inline const store::Bilingual kName{QStringLiteral("Nom"), QStringLiteral("Name")};
inline const store::Bilingual kHomePhone{QStringLiteral("Domicile"), QStringLiteral("Home")};
inline const store::Bilingual kPayeeAndCity{QStringLiteral("Bénéficière & adresse ville"),
                                            QStringLiteral("Payee & city")};
inline const store::Bilingual kDriversDetailCaption{QStringLiteral("Rapport détaillé des chaufeurs"),
                                                    QStringLiteral("Drivers detailed report")};
inline const store::Bilingual kDriversDetailTitle{QStringLiteral("LISTE DÉTAILLÉE DES CHAUFEURS"),
                                                  QStringLiteral("DRIVERS DETAILED LIST")};
// The payee alone, where kPayeeAndCity above also names the city.
inline const store::Bilingual kChequePayee{QStringLiteral("Bénéficiaire du chèque"), QStringLiteral("Cheque payee")};

inline const store::Bilingual kSuppliersSummaryCaption{QStringLiteral("Rapport sommaire fournisseurs"),
                                                       QStringLiteral("Suppliers summary report")};
inline const store::Bilingual kSuppliersSummaryTitle{QStringLiteral("LISTE SOMMAIRE FOURNISSEURS"),
                                                     QStringLiteral("SUPPLIERS SUMMARY LIST")};
inline const store::Bilingual kTelephoneNumber{QStringLiteral("No. téléphone"), QStringLiteral("Telephone no.")};
inline const store::Bilingual kSpecialCode{QStringLiteral("Code spécial"), QStringLiteral("Special code")};
// Unlike kTelephoneNumber, a heading, this caption ends with a colon, as do the captions that
// follow.
inline const store::Bilingual kTelephoneCaption{QStringLiteral("No. Téléphone :"), QStringLiteral("Telephone:")};
inline const store::Bilingual kSuppliersDetailCaption{QStringLiteral("Rapport détaillé des fournisseurs"),
                                                      QStringLiteral("Suppliers detailed report")};
inline const store::Bilingual kSuppliersDetailTitle{QStringLiteral("RAPPORT DÉTAILLÉ DES FOURNISSEURS"),
                                                    QStringLiteral("SUPPLIERS DETAILED REPORT")};
// The French captions keep a space before the colon, as French typography sets it; the English
// ones do not.
inline const store::Bilingual kCurrencyCaption{QStringLiteral("Devise :"), QStringLiteral("Curr.:")};
inline const store::Bilingual kTaxCaption{QStringLiteral("Taxe :"), QStringLiteral("Tax:")};
inline const store::Bilingual kDiscountCaption{QStringLiteral("Escompte :"), QStringLiteral("Discount:")};
inline const store::Bilingual kDaysCaption{QStringLiteral("Nb. Jours :"), QStringLiteral("Days:")};
inline const store::Bilingual kSuppliersAddressCaption{QStringLiteral("Rapport adresse fournisseurs"),
                                                       QStringLiteral("Suppliers address report")};
inline const store::Bilingual kSuppliersAddressTitle{QStringLiteral("LISTE ADRESSE FOURNISSEURS"),
                                                     QStringLiteral("SUPPLIERS ADDRESS LIST")};

} // namespace reference::text
