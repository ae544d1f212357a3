/*
 * Gathers the French and English wording of the period rules as store::Bilingual pairs, French
 * first and English second. Fixed wording is an inline constant, so every file that includes the
 * header shares one object. Wording that carries values is a function that takes those values
 * already turned into text or ids. Functions returning store::Refusal give values that the rules
 * throw, as unposting does with noPosting and the refusals checked after it. The filing-checks
 * header is included for Finding::Kind, which findingsOfKind takes.
 */
#pragma once

#include "period/filingchecks.h"
#include "store/bilingual.h"
#include "store/error.h"

#include <QString>

// The period rules' texts, each in French and in English: the notes and
// headings of their reports, the findings before filing, and their refusals.
namespace period::text {

// A filed return and the rates it was worked out with.
store::Bilingual filedOn(const QString& when, const QString& profile, qint64 id, const store::Bilingual& marks);
// Takes the quarter already worded in both languages, so the caller decides how a quarter is
// named.
store::Bilingual ratesOfQuarter(const store::Bilingual& quarter);
// All four bounds are QString, state codes before units; a caller that swaps the pairs gets the
// words in the wrong places with no compile error.
store::Bilingual ranges(const QString& firstState, const QString& lastState, const QString& firstUnit,
                        const QString& lastUnit);
// Label for rates read from the states table, as its text says; ratesOfQuarter words the rates of
// a given quarter instead.
inline const store::Bilingual kCurrentRates{QStringLiteral("Taux courants (table des états)"),
                                            QStringLiteral("Current rates (states table)")};

// Under the return's totals.
inline const store::Bilingual kLitresRounded{
    QStringLiteral("Les litres sont arrondis à l'unité; les montants sont calculés sur les litres exacts."),
    QStringLiteral("Litres are rounded to the whole litre; amounts are computed on exact litres.")};

// The words the return prints: its caption and title, the fleet's totals, and
// its column headings, one line each.
inline const store::Bilingual kReturnCaption{QStringLiteral("Rapport I.F.T.A."), QStringLiteral("IFTA report")};
// The title spells out the tax name in both languages, where kReturnCaption keeps the short form.
inline const store::Bilingual kReturnTitle{QStringLiteral("Rapport Fuel Taxes (I.F.T.A.)"),
                                           QStringLiteral("Fuel Taxes Report (IFTA)")};
// kTotalDistance, kTotalFuel and kAverageConsumption each keep a trailing colon in both languages,
// so a value set beside them needs no separator of its own.
inline const store::Bilingual kTotalDistance{QStringLiteral("Distance totale parcourue:"),
                                             QStringLiteral("Total distance travelled:")};
inline const store::Bilingual kTotalFuel{QStringLiteral("Total fuel acheté:"), QStringLiteral("Total fuel bought:")};
inline const store::Bilingual kAverageConsumption{QStringLiteral("Consomation moyenne:"),
                                                  QStringLiteral("Average consumption:")};
inline const store::Bilingual kState{QStringLiteral("État"), QStringLiteral("Jurisdiction")};
// Each element is one printed line of a column heading, top to bottom. The words are paired by
// line, not by meaning: kTaxableKilometres reads Kilomètres / taxables in French but Taxable /
// kilometres in English.
inline const store::Bilingual kKilometresTravelled[] = {{QStringLiteral("Kilomètres"), QStringLiteral("Kilometres")},
                                                        {QStringLiteral("parcourus"), QStringLiteral("travelled")}};
inline const store::Bilingual kTaxableKilometres[] = {{QStringLiteral("Kilomètres"), QStringLiteral("Taxable")},
                                                      {QStringLiteral("taxables"), QStringLiteral("kilometres")}};
// Same text in both languages, kept as a pair so that it is chosen like every other heading.
inline const store::Bilingual kConsumption{QStringLiteral("Km/L"), QStringLiteral("Km/L")};
// Three lines where most headings here have two; kTaxableFuel and kTaxPaidFuel are the tallest
// headings of the return.
inline const store::Bilingual kTaxableFuel[] = {{QStringLiteral("Litres de"), QStringLiteral("Taxable")},
                                                {QStringLiteral("carburant"), QStringLiteral("fuel")},
                                                {QStringLiteral("taxable"), QStringLiteral("(litres)")}};
// The English ends with (litres) on its third line, as kTaxableFuel does.
inline const store::Bilingual kTaxPaidFuel[] = {{QStringLiteral("Carburant"), QStringLiteral("Tax-paid")},
                                                {QStringLiteral("dont taxe"), QStringLiteral("fuel")},
                                                {QStringLiteral("déjà payée"), QStringLiteral("(litres)")}};
// Somme partielle sits beside Net taxable, paired line by line as above.
inline const store::Bilingual kNetTaxable[] = {{QStringLiteral("Somme"), QStringLiteral("Net")},
                                               {QStringLiteral("partielle"), QStringLiteral("taxable")}};
inline const store::Bilingual kTaxRate[] = {{QStringLiteral("Taux"), QStringLiteral("Tax")},
                                            {QStringLiteral("taxe"), QStringLiteral("rate")}};
inline const store::Bilingual kTotalAmount[] = {{QStringLiteral("Montant"), QStringLiteral("Total")},
                                                {QStringLiteral("total"), QStringLiteral("amount")}};

// The words of the purchases and the mileage reports.
inline const store::Bilingual kPurchasesCaption{QStringLiteral("Rapport des achats carburant"),
                                                QStringLiteral("Fuel purchases report")};
inline const store::Bilingual kPurchasesTitle{QStringLiteral("Rapport    Achats Carburant"),
                                              QStringLiteral("Fuel Purchases Report")};
// kUnitShort, kUnitHeading and kUnitAbbreviated all read Unit in English but differ in French
// (Equip., Equipement, Équip.), so each report keeps its own constant.
inline const store::Bilingual kUnitShort{QStringLiteral("Equip."), QStringLiteral("Unit")};
inline const store::Bilingual kSupplier{QStringLiteral("Fournisseur"), QStringLiteral("Supplier")};
inline const store::Bilingual kTripSheetNumber{QStringLiteral("No. Enveloppe"), QStringLiteral("Trip sheet")};
inline const store::Bilingual kInvoiceDate{QStringLiteral("Date Facture"), QStringLiteral("Invoice date")};
inline const store::Bilingual kInvoiceNumber{QStringLiteral("No. Facture"), QStringLiteral("Invoice no.")};
inline const store::Bilingual kPlaceOfPurchase{QStringLiteral("Lieu d'achat"), QStringLiteral("Location")};
inline const store::Bilingual kQuantity{QStringLiteral("Quantité"), QStringLiteral("Quantity")};
inline const store::Bilingual kMileageCaption{QStringLiteral("Rapport   Millage / Equipement"),
                                              QStringLiteral("Mileage per unit report")};
inline const store::Bilingual kMileageTitle{QStringLiteral("Rapport    Millage / Équipement"),
                                            QStringLiteral("Mileage per Unit Report")};
inline const store::Bilingual kUnitHeading{QStringLiteral("Equipement"), QStringLiteral("Unit")};
inline const store::Bilingual kFuel{QStringLiteral("Carburant"), QStringLiteral("Fuel")};

// The words of the register's two reports.
inline const store::Bilingual kRegister1Caption{QStringLiteral("Registre (1ere partie)"),
                                                QStringLiteral("Register (part 1)")};
inline const store::Bilingual kRegister1Title{QStringLiteral("Milage / Équipement"), QStringLiteral("Mileage / Unit")};
inline const store::Bilingual kPeriodLabel{QStringLiteral("Période:"), QStringLiteral("Period:")};
inline const store::Bilingual kDistanceIn{QStringLiteral("Distance parcourue en"),
                                          QStringLiteral("Distance travelled in")};
// Short form of kProvinceOrState: PE in French, S/P in English.
inline const store::Bilingual kStateShort{QStringLiteral("PE"), QStringLiteral("S/P")};
inline const store::Bilingual kProvinceOrState{QStringLiteral("Province / État"), QStringLiteral("Province / State")};
inline const store::Bilingual kUnitAbbreviated{QStringLiteral("Équip."), QStringLiteral("Unit")};
inline const store::Bilingual kRegister2Caption{QStringLiteral("Registre (2e partie)"),
                                                QStringLiteral("Register (part 2)")};
inline const store::Bilingual kRegister2Title{QStringLiteral("Registre des enveloppes"),
                                              QStringLiteral("Trip sheet register")};
inline const store::Bilingual kSupplierShort{QStringLiteral("Fourn."), QStringLiteral("Suppl.")};
inline const store::Bilingual kInvoiceShort{QStringLiteral("# Facture"), QStringLiteral("Invoice #")};
// One heading over two kinds of value, a quantity or a base, joined by a slash in both languages.
inline const store::Bilingual kQuantityOrBase{QStringLiteral("Qté/Base"), QStringLiteral("Qty/Base")};
inline const store::Bilingual kRate{QStringLiteral("Taux"), QStringLiteral("Rate")};
inline const store::Bilingual kSheetShort{QStringLiteral("Env."), QStringLiteral("Sheet")};
// Has no colon, unlike kPeriodLabel.
inline const store::Bilingual kPeriodHeading{QStringLiteral("Periode"), QStringLiteral("Period")};

// A posting's lines reprinted: the report's caption, the English words of the
// trip-sheet list it is laid out as, its title, and what the title adds once
// the posting is undone.
inline const store::Bilingual kPostedLinesCaption{QStringLiteral("Enveloppes postées"),
                                                  QStringLiteral("Posted trip sheets")};
// The first pair is the list's title, and the five after it are its column headings in that order;
// code that indexes this array depends on that order.
inline const store::Bilingual kTripSheetListWords[] = {
    {QStringLiteral("LISTE DES ENVELOPPES"), QStringLiteral("TRIP SHEETS LIST")},
    {QStringLiteral("Numéro Env."), QStringLiteral("Trip sheet")},
    {QStringLiteral("Équipement"), QStringLiteral("Unit")},
    {QStringLiteral("Chauffeur"), QStringLiteral("Driver")},
    {QStringLiteral("Date Env."), QStringLiteral("Sheet date")},
    {QStringLiteral("Période"), QStringLiteral("Period")},
};
// Takes the journal id, the company with its period number, and a first and a last unit.
store::Bilingual postedLines(qint64 id, const QString& company, int period, const QString& firstUnit,
                             const QString& lastUnit);
// Takes the same two facts that unpostRegister records in joannu and jousan: a time, here as text,
// and the profile that did the undoing.
store::Bilingual undoneOn(const QString& when, const QString& profile);

// The comparison of a filed return with the one worked out again.
store::Bilingual comparedWith(const store::Bilingual& filed);
// periodRange and forPeriodsBetween take the same two bounds as text; kBetweenPeriods is the fixed
// phrase, with no values in it.
store::Bilingual periodRange(const QString& first, const QString& last);
inline const store::Bilingual kComparisonCaption{QStringLiteral("Rapport I.F.T.A. : déclaration amendée"),
                                                 QStringLiteral("IFTA report: amended return")};
inline const store::Bilingual kComparisonTitle{QStringLiteral("Déclaration amendée (I.F.T.A.)"),
                                               QStringLiteral("Amended return (IFTA)")};
store::Bilingual forPeriodsBetween(const QString& first, const QString& last);
inline const store::Bilingual kBetweenPeriods{QStringLiteral("entre les périodes:"),
                                              QStringLiteral("between the periods:")};
inline const store::Bilingual kLine{QStringLiteral("Ligne"), QStringLiteral("Line")};
inline const store::Bilingual kKilometres{QStringLiteral("Kilomètres"), QStringLiteral("Kilometres")};
inline const store::Bilingual kTaxableLitres{QStringLiteral("Litres taxables"), QStringLiteral("Taxable litres")};
inline const store::Bilingual kLitresBought{QStringLiteral("Litres achetés"), QStringLiteral("Litres bought")};
inline const store::Bilingual kAmount{QStringLiteral("Montant"), QStringLiteral("Amount")};
// kFiled, kNew and kDifference are the three labels set side by side for each compared value.
inline const store::Bilingual kFiled{QStringLiteral("Déclarée"), QStringLiteral("Filed")};
inline const store::Bilingual kNew{QStringLiteral("Nouvelle"), QStringLiteral("New")};
inline const store::Bilingual kDifference{QStringLiteral("Écart"), QStringLiteral("Difference")};

// The findings before filing, and what one kind of them is called in the summary.
store::Bilingual noTaxRate(const QString& code, const QString& name, const QString& km);
// Same finding as noTaxRate, with the quarter added, already worded in both languages.
store::Bilingual noTaxRateInQuarter(const QString& code, const QString& name, const QString& km,
                                    const store::Bilingual& quarter);
// Units and amounts arrive as text, so the numbers appear exactly as the caller formatted them.
store::Bilingual kmWithoutFuel(const QString& unit, const QString& km);
store::Bilingual litresWithoutDistance(const QString& unit, const QString& litres);
store::Bilingual farFromFleet(const QString& unit, const QString& own, const QString& fleet);
// Between the trip sheet `before`, which ends at `end`, and the one `after`, which starts at `start`.
store::Bilingual odometerGap(const QString& unit, const QString& distance, const QString& before, const QString& end,
                             const QString& after, const QString& start);
// Same six values as odometerGap, in the same order.
store::Bilingual odometerOverlap(const QString& unit, const QString& distance, const QString& before,
                                 const QString& end, const QString& after, const QString& start);
// All four values are text, the line count included.
store::Bilingual notPosted(const QString& number, const QString& period, const QString& unit, const QString& lines);
store::Bilingual purchaseWithoutDistance(const QString& unit, const QString& fuel, const QString& state);
// Lines `before` and `after` of trip sheet `sheet`, one after the other, in `from` then `to`.
store::Bilingual notNeighbours(const QString& sheet, const QString& before, const QString& after, const QString& from,
                               const QString& to);
store::Bilingual findingsOfKind(Finding::Kind kind);

// The next return to file: its quarter, its due date, and whether it was filed.
store::Bilingual returnDue(const store::Bilingual& quarter, const store::Bilingual& date, bool filed);

// What a period typed in a request is refused for.
inline const store::Bilingual kPeriodsMissing{
    QStringLiteral("Il est nécessaire d'entrer une période de début et de fin"),
    QStringLiteral("You must enter an start and end period")};
// kPeriodsMissing fits a request that needs both bounds, kPeriodNumberMissing one that needs a
// single period number.
inline const store::Bilingual kPeriodNumberMissing{QStringLiteral("Vous devez entrer un numéro de période"),
                                                   QStringLiteral("You must enter a period number")};
// periodMalformed and periodMonthInvalid carry the text as typed, so the refusal shows what was
// refused.
store::Refusal periodMalformed(const QString& period);
store::Refusal periodMonthInvalid(const QString& period);
// Takes the two periods as numbers, already parsed.
store::Refusal periodsReversed(int first, int last);

// The refusals of the register, the posting and its undoing, and the return.
store::Refusal companyMissing();
store::Refusal tripSheetChanged(qint64 number);
store::Refusal registerRequestedAgain();
// noPosting, postingUndone, laterPosting, postingFiled, odometerChanged and tripSheetEntered are
// thrown by unposting's verify, in that order of checking.
store::Refusal noPosting(qint64 journal);
store::Refusal postingUndone(qint64 journal);
// later is the lowest key of a posting of the same company made after the journal and not undone.
store::Refusal laterPosting(qint64 journal, qint64 later, const QString& company);
// filed is the id that returnIncluding gives for the return holding the posting.
store::Refusal postingFiled(qint64 journal, const QString& company, int period, qint64 filed);
// unit is the lowest code among the posting's units whose odometer no longer reads what the
// posting left.
store::Refusal odometerChanged(qint64 journal, const QString& unit);
// number is the lowest trip-sheet number of the posting found again in ltfuen; it is an int, while
// journal ids are qint64.
store::Refusal tripSheetEntered(qint64 journal, int number, const QString& company);
store::Refusal noData();
store::Refusal unknownState(const QString& code);
store::Refusal noFuel();
store::Refusal consumptionRoundsToZero();
// Takes two periods as numbers and a quarter already worded.
store::Refusal quartersSpanned(int first, int last, const store::Bilingual& quarter);
// Takes a list of jurisdictions, so several can be named in one refusal, along with a worded
// source.
store::Refusal noRate(const QStringList& jurisdictions, const store::Bilingual& source);

// Filing a return: the question, what it adds when the selection was filed
// before or the checks found something, and the refusals.
store::Bilingual fileQuestion(const QString& company, const QString& first, const QString& last);
// amendedFiling and alreadyFiled take the same pair, an id and a time as text: one is added to the
// question, the other refuses.
store::Bilingual amendedFiling(qint64 id, const QString& when);
// findingsBeforeFiling and findingsStopFiling both take findings already worded, one to add to the
// question and one to refuse with.
store::Bilingual findingsBeforeFiling(const store::Bilingual& findings);
store::Refusal notWholeReturn(const QString& company, const QString& first, const QString& last);
store::Refusal alreadyFiled(qint64 id, const QString& when);
store::Refusal nothingToAmend();
store::Refusal findingsStopFiling(const store::Bilingual& findings);
// "modifiée, produite malgré les vérifications": what sets a filed return
// apart; empty for a first filing made over no finding.
store::Bilingual amendedAndForced(bool amended, bool forced);

} // namespace period::text
