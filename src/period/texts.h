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
store::Bilingual ratesOfQuarter(const store::Bilingual& quarter);
store::Bilingual ranges(const QString& firstState, const QString& lastState, const QString& firstUnit,
                        const QString& lastUnit);
inline const store::Bilingual kCurrentRates{QStringLiteral("Taux courants (table des états)"),
                                            QStringLiteral("Current rates (states table)")};

// Under the return's totals.
inline const store::Bilingual kLitresRounded{
    QStringLiteral("Les litres sont arrondis à l'unité; les montants sont calculés sur les litres exacts."),
    QStringLiteral("Litres are rounded to the whole litre; amounts are computed on exact litres.")};

// The title of a posting's lines reprinted, and what it adds once the posting is undone.
store::Bilingual postedLines(qint64 id, const QString& company, int period, const QString& firstUnit,
                             const QString& lastUnit);
store::Bilingual undoneOn(const QString& when, const QString& profile);

// The comparison of a filed return with the one worked out again.
store::Bilingual comparedWith(const store::Bilingual& filed);
inline const store::Bilingual kComparisonCaption{QStringLiteral("Rapport I.F.T.A. : déclaration amendée"),
                                                 QStringLiteral("IFTA report: amended return")};
inline const store::Bilingual kComparisonTitle{QStringLiteral("Déclaration amendée (I.F.T.A.)"),
                                               QStringLiteral("Amended return (IFTA)")};
inline const store::Bilingual kBetweenPeriods{QStringLiteral("entre les périodes:"),
                                              QStringLiteral("between the periods:")};
inline const store::Bilingual kLine{QStringLiteral("Ligne"), QStringLiteral("Line")};
inline const store::Bilingual kKilometres{QStringLiteral("Kilomètres"), QStringLiteral("Kilometres")};
inline const store::Bilingual kTaxableLitres{QStringLiteral("Litres taxables"), QStringLiteral("Taxable litres")};
inline const store::Bilingual kLitresBought{QStringLiteral("Litres achetés"), QStringLiteral("Litres bought")};
inline const store::Bilingual kAmount{QStringLiteral("Montant"), QStringLiteral("Amount")};
inline const store::Bilingual kFiled{QStringLiteral("Déclarée"), QStringLiteral("Filed")};
inline const store::Bilingual kNew{QStringLiteral("Nouvelle"), QStringLiteral("New")};
inline const store::Bilingual kDifference{QStringLiteral("Écart"), QStringLiteral("Difference")};

// The findings before filing, and what one kind of them is called in the summary.
store::Bilingual noTaxRate(const QString& code, const QString& name, const QString& km);
store::Bilingual noTaxRateInQuarter(const QString& code, const QString& name, const QString& km,
                                    const store::Bilingual& quarter);
store::Bilingual kmWithoutFuel(const QString& unit, const QString& km);
store::Bilingual litresWithoutDistance(const QString& unit, const QString& litres);
store::Bilingual farFromFleet(const QString& unit, const QString& own, const QString& fleet);
// Between the trip sheet `before`, which ends at `end`, and the one `after`, which starts at `start`.
store::Bilingual odometerGap(const QString& unit, const QString& distance, const QString& before, const QString& end,
                             const QString& after, const QString& start);
store::Bilingual odometerOverlap(const QString& unit, const QString& distance, const QString& before,
                                 const QString& end, const QString& after, const QString& start);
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
inline const store::Bilingual kPeriodNumberMissing{QStringLiteral("Vous devez entrer un numéro de période"),
                                                   QStringLiteral("You must enter a period number")};
store::Refusal periodMalformed(const QString& period);
store::Refusal periodMonthInvalid(const QString& period);
store::Refusal periodsReversed(int first, int last);

// The refusals of the register, the posting and its undoing, and the return.
store::Refusal companyMissing();
store::Refusal tripSheetChanged(qint64 number);
store::Refusal registerRequestedAgain();
store::Refusal noPosting(qint64 journal);
store::Refusal postingUndone(qint64 journal);
store::Refusal laterPosting(qint64 journal, qint64 later, const QString& company);
store::Refusal postingFiled(qint64 journal, const QString& company, int period, qint64 filed);
store::Refusal odometerChanged(qint64 journal, const QString& unit);
store::Refusal tripSheetEntered(qint64 journal, int number, const QString& company);
store::Refusal noData();
store::Refusal unknownState(const QString& code);
store::Refusal noFuel();
store::Refusal consumptionRoundsToZero();
store::Refusal quartersSpanned(int first, int last, const store::Bilingual& quarter);
store::Refusal noRate(const QStringList& jurisdictions, const store::Bilingual& source);

// Filing a return: the question, what it adds when the selection was filed
// before or the checks found something, and the refusals.
store::Bilingual fileQuestion(const QString& company, const QString& first, const QString& last);
store::Bilingual amendedFiling(qint64 id, const QString& when);
store::Bilingual findingsBeforeFiling(const store::Bilingual& findings);
store::Refusal notWholeReturn(const QString& company, const QString& first, const QString& last);
store::Refusal alreadyFiled(qint64 id, const QString& when);
store::Refusal nothingToAmend();
store::Refusal findingsStopFiling(const store::Bilingual& findings);
// "modifiée, produite malgré les vérifications": what sets a filed return
// apart; empty for a first filing made over no finding.
store::Bilingual amendedAndForced(bool amended, bool forced);

} // namespace period::text
