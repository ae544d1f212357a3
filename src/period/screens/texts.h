/*
 * Holds the fixed texts of the period screens, each a French and English pair, grouped by the
 * window that shows them: shared titles, the register's chain of reports, the posting journal, the
 * filed returns and the quarter's dashboard. A few texts need values, so they are declared here as
 * functions and built in the matching source file. Button captions put an ampersand before the
 * letter Qt makes their keyboard shortcut, and the two languages may choose different letters.
 */
#pragma once

#include "store/bilingual.h"

#include <QString>

// The period screens' texts, each in French and in English.
namespace periodscreentext {

// Buttons and box titles the screens share.
inline const store::Bilingual kNumber{QStringLiteral("N°"), QStringLiteral("No.")};
// Title of the boxes that RequetePeriodes::periodesValides opens for a missing, malformed or
// reversed period.
inline const store::Bilingual kReportTitle{QStringLiteral("Rapport"), QStringLiteral("Report")};
inline const store::Bilingual kIftaReportTitle{QStringLiteral("Rapport I.F.T.A."), QStringLiteral(" IFTA report")};
// A refusal of the register request; an English title for any profile but a French one.
inline const store::Bilingual kRegisterRequestTitle{QStringLiteral("Registres"),
                                                    QStringLiteral("Trip sheet validation report")};
// Singular title, distinct from the request title above.
inline const store::Bilingual kRegisterTitle{QStringLiteral("Registre"), QStringLiteral("Trip sheet validation")};
// Ampersand gives T in French and D in English as the shortcut.
inline const store::Bilingual kDashboardButton{QStringLiteral("&Tableau"), QStringLiteral("&Dashboard")};
// Caption of the button that files the return; P in French, F in English.
inline const store::Bilingual kFileReturn{QStringLiteral("&Produire la déclaration"),
                                          QStringLiteral("&File the return")};

// The register's chain of reports, when it stops; the reason follows.
inline const store::Bilingual kPart2NotShown{
    QStringLiteral("La 2e partie du registre ne peut être montrée; rien n'a été mis à jour."),
    QStringLiteral("Part 2 of the register cannot be shown; nothing was posted.")};
// Like kPart2NotShown, this states that nothing was posted when the chain stops before the update.
inline const store::Bilingual kBackupNotMade{
    QStringLiteral("La copie de sécurité n'a pu être faite; rien n'a été mis à jour."),
    QStringLiteral("The backup could not be made; nothing was posted.")};
// Says no table changed, so the posting is all or nothing.
inline const store::Bilingual kPostingFailed{QStringLiteral("La mise à jour a échoué; aucune table n'a été changée."),
                                             QStringLiteral("The posting failed; no table was changed.")};

// The posting journal.
inline const store::Bilingual kJournalTitle{QStringLiteral("Journal des registres"), QStringLiteral("Posting journal")};
// Column caption in the journal; kCompanyShort is the shorter form.
inline const store::Bilingual kCompanyCode{QStringLiteral("Code compagnie"), QStringLiteral("Company code")};
inline const store::Bilingual kCompanyShort{QStringLiteral("Cie"), QStringLiteral("Co.")};
inline const store::Bilingual kUnits{QStringLiteral("Unités"), QStringLiteral("Units")};
// Date a posting was accepted; kUndoneOn is the date it was taken back.
inline const store::Bilingual kPostedOn{QStringLiteral("Accepté le"), QStringLiteral("Posted on")};
inline const store::Bilingual kProfile{QStringLiteral("Profil"), QStringLiteral("Profile")};
inline const store::Bilingual kLines{QStringLiteral("Lignes"), QStringLiteral("Lines")};
inline const store::Bilingual kPurchases{QStringLiteral("Achats"), QStringLiteral("Purchases")};
inline const store::Bilingual kUndoneOn{QStringLiteral("Annulé le"), QStringLiteral("Undone on")};
inline const store::Bilingual kPrintLines{QStringLiteral("&Imprimer les lignes"), QStringLiteral("&Print the lines")};
// Shortcut letter is n in French and U in English.
inline const store::Bilingual kUndoPosting{QStringLiteral("A&nnuler le registre"), QStringLiteral("&Undo the posting")};
// Rafraîchir's letter is one no menu and no other button of these windows claims.
inline const store::Bilingual kRefresh{QStringLiteral("Rafraîc&hir"), QStringLiteral("Refre&sh")};
// Shown when an action needs a selected posting and none is chosen.
inline const store::Bilingual kChoosePosting{QStringLiteral("Choisissez un registre dans la liste."),
                                             QStringLiteral("Choose a posting in the list.")};
// Asks to confirm undoing posting id of company for period, naming how many lines go back.
store::Bilingual undoQuestion(qint64 id, const QString& company, int period, int lines);
// Answer shown once the posting is undone, with the count of lines restored.
store::Bilingual postingUndone(qint64 id, int lines);

// The filed returns.
inline const store::Bilingual kFiledReturnsTitle{QStringLiteral("Déclarations produites (I.F.T.A.)"),
                                                 QStringLiteral("Filed returns (IFTA)")};
// Column captions of the filed returns window.
inline const store::Bilingual kCompany{QStringLiteral("Compagnie"), QStringLiteral("Company")};
inline const store::Bilingual kPeriods{QStringLiteral("Périodes"), QStringLiteral("Periods")};
// One column for both the jurisdiction range and the unit range of a return.
inline const store::Bilingual kRanges{QStringLiteral("Juridictions et unités"),
                                     QStringLiteral("Jurisdictions and units")};
inline const store::Bilingual kRates{QStringLiteral("Taux"), QStringLiteral("Rates")};
inline const store::Bilingual kFiledOn{QStringLiteral("Produite le"), QStringLiteral("Filed on")};
inline const store::Bilingual kUser{QStringLiteral("Usager"), QStringLiteral("User")};
// R is the shortcut in both languages.
inline const store::Bilingual kReprint{QStringLiteral("&Réimprimer"), QStringLiteral("&Reprint")};
// Shown when Réimprimer is pressed with no return chosen.
inline const store::Bilingual kChooseReturn{QStringLiteral("Choisissez une déclaration dans la liste."),
                                            QStringLiteral("Choose a return in the list.")};

// The quarter's dashboard: its window and its page.
inline const store::Bilingual kDashboardTitle{QStringLiteral("Tableau du trimestre"),
                                              QStringLiteral("Quarter at a glance")};
// Shown in place of the dashboard when the quarter has no posted data.
inline const store::Bilingual kNoPostedData{QStringLiteral("Aucune donnée reportée pour ce trimestre."),
                                            QStringLiteral("No posted data for this quarter.")};
// P&DF and PN&G give D and G in English but P and N in French.
inline const store::Bilingual kSavePdf{QStringLiteral("Enregistrer en &PDF..."), QStringLiteral("Save as P&DF...")};
inline const store::Bilingual kSavePng{QStringLiteral("Enregistrer en P&NG..."), QStringLiteral("Save as PN&G...")};
// Shown when printing the dashboard fails.
inline const store::Bilingual kNotPrinted{QStringLiteral("Le tableau n'a pu être envoyé à l'imprimante."),
                                          QStringLiteral("The dashboard could not be sent to the printer.")};
// kind is put as it is into the caption, for example "PDF" gives "Save as PDF".
store::Bilingual saveAs(const QString& kind);
// Heads the dashboard with company code, company name and the first and last period.
store::Bilingual companyAndPeriods(const QString& company, const QString& name, int first, int last);
// %1 the distance, %2 the fuel, %3 the average consumption, %4 the net tax.
inline const store::Bilingual kTotals{
    QStringLiteral("Distance totale : %1 km    Carburant : %2 litres    Consommation moyenne (C) : %3 km/litre"
                   "    Taxe nette : %4"),
    QStringLiteral("Total distance: %1 km    Fuel: %2 litres    Average consumption (C): %3 km per litre"
                   "    Net tax: %4")};
// Axis and legend captions of the dashboard's charts; some read the same in both languages.
inline const store::Bilingual kDistanceKm{QStringLiteral("Distance (km)"), QStringLiteral("Distance (km)")};
inline const store::Bilingual kFuelBought{QStringLiteral("Carburant acheté (litres)"),
                                          QStringLiteral("Fuel bought (litres)")};
inline const store::Bilingual kByJurisdiction{QStringLiteral("Distance et carburant par juridiction"),
                                              QStringLiteral("Distance and fuel by jurisdiction")};
inline const store::Bilingual kJurisdiction{QStringLiteral("Juridiction"), QStringLiteral("Jurisdiction")};
inline const store::Bilingual kKmLitres{QStringLiteral("km, litres"), QStringLiteral("km, litres")};
// The caption tells the reader that credits show in green.
inline const store::Bilingual kTaxDue{QStringLiteral("Taxe à payer (crédit en vert)"),
                                      QStringLiteral("Tax due (credit in green)")};
inline const store::Bilingual kTaxOrCredit{QStringLiteral("Taxe ou crédit par juridiction (taxe et surtaxe)"),
                                           QStringLiteral("Tax or credit by jurisdiction (tax and surtax)")};
inline const store::Bilingual kKmPerLitre{QStringLiteral("km par litre"), QStringLiteral("km per litre")};
// The caption states the band of below half or above twice the fleet average C. This text does not
// compute that band, so a change to the band needs this caption changed too.
inline const store::Bilingual kFarFromAverage{QStringLiteral("Loin de C (moins de ½ ou plus de 2 fois)"),
                                              QStringLiteral("Far from C (below ½ or above twice)")};
// Label for a unit that bought no fuel, for which km per litre cannot be worked out.
inline const store::Bilingual kNoFuel{QStringLiteral("sans carburant"), QStringLiteral("no fuel")};
inline const store::Bilingual kByUnit{QStringLiteral("Consommation par unité"), QStringLiteral("Consumption by unit")};
// consumption arrives as formatted text and fills the single placeholder.
store::Bilingual fleetAverage(const QString& consumption);
inline const store::Bilingual kUnit{QStringLiteral("Unité"), QStringLiteral("Unit")};
// Captions of the monthly chart, whose axis is labelled by kPeriod.
inline const store::Bilingual kByMonth{QStringLiteral("Distance et carburant par mois"),
                                       QStringLiteral("Distance and fuel by month")};
inline const store::Bilingual kPeriod{QStringLiteral("Période"), QStringLiteral("Period")};

} // namespace periodscreentext
