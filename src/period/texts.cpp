/*
 * Builds the period module's bilingual messages: captions of filed returns and postings, one line
 * for each finding of the checks before filing, and the refusals of period input, of undoing a
 * posting, of the report and of filing. Each function fills one French and one English template
 * with the same values. It uses QString::arg on each language when the values differ by language,
 * and the arg of the pair when they are shared. Refusals come back as store::Refusal and other
 * texts as store::Bilingual. noTaxRateInQuarter builds on noTaxRate, and filedOn takes marks
 * shaped as amendedAndForced returns them.
 */
#include "period/texts.h"

namespace period::text {

// marks holds extra words for the return number, for example "amended", or is empty.
store::Bilingual filedOn(const QString& when, const QString& profile, qint64 id, const store::Bilingual& marks)
{
    // Each language gets the id followed by ", " and its marks only when that language's marks are
    // not empty. For example, id 7 with marks {"modifiée","amended"} gives "7, modifiée" and "7,
    // amended", and empty marks give just "7".
    const store::Bilingual number{QString::number(id) + (marks.french.isEmpty() ? QString() : QStringLiteral(", ") + marks.french),
                                  QString::number(id) + (marks.english.isEmpty() ? QString() : QStringLiteral(", ") + marks.english)};
    // QString::arg with three strings fills %1, %2 and %3 in one pass, so when and profile are
    // shared and only the number text is per language.
    return {QStringLiteral("Déclaration produite le %1 par %2 (n° %3)").arg(when, profile, number.french),
            QStringLiteral("Return filed on %1 by %2 (no. %3)").arg(when, profile, number.english)};
}

// Four ranges fill one template, states first and units after, as plain text codes.
store::Bilingual ranges(const QString& firstState, const QString& lastState, const QString& firstUnit,
                        const QString& lastUnit)
{
    return store::Bilingual{QStringLiteral("États %1 à %2, unités %3 à %4"),
                            QStringLiteral("States %1 to %2, units %3 to %4")}
        .arg(firstState, lastState, firstUnit, lastUnit);
}

// Takes each language's quarter caption into its own template, so the French sentence never
// carries the English quarter name.
store::Bilingual ratesOfQuarter(const store::Bilingual& quarter)
{
    return {QStringLiteral("Taux du trimestre %1").arg(quarter.french),
            QStringLiteral("Rates of quarter %1").arg(quarter.english)};
}

// The id and period are turned into text first so that all five values go through one arg call in
// placeholder order.
store::Bilingual postedLines(qint64 id, const QString& company, int period, const QString& firstUnit,
                             const QString& lastUnit)
{
    return store::Bilingual{QStringLiteral("Registre n° %1 : %2 %3 (%4 à %5)"),
                            QStringLiteral("Posting no. %1: %2 %3 (%4 to %5)")}
        .arg(QString::number(id), company, QString::number(period), firstUnit, lastUnit);
}

// Suffix starting with a dash, meant to follow a posting caption once it is undone.
store::Bilingual undoneOn(const QString& when, const QString& profile)
{
    return store::Bilingual{QStringLiteral("— ANNULÉ le %1 par %2"), QStringLiteral("— UNDONE on %1 by %2")}.arg(
        when, profile);
}

// filed is a whole caption, for example the one filedOn builds, and each language takes its own
// half.
store::Bilingual comparedWith(const store::Bilingual& filed)
{
    return {QStringLiteral("Comparée à : %1").arg(filed.french),
            QStringLiteral("Compared with: %1").arg(filed.english)};
}

// Joins two period texts with "et" or "and".
store::Bilingual periodRange(const QString& first, const QString& last)
{
    return store::Bilingual{QStringLiteral("%1 et %2"), QStringLiteral("%1 and %2")}.arg(first, last);
}

// km is passed already formatted; code and name fill the parenthesised jurisdiction.
store::Bilingual noTaxRate(const QString& code, const QString& name, const QString& km)
{
    return store::Bilingual{QStringLiteral("Juridiction %1 (%2) : %3 km parcourus, aucun taux de taxe"),
                            QStringLiteral("Jurisdiction %1 (%2): %3 km driven, no tax rate")}
        .arg(code, name, km);
}

// Reuses noTaxRate and appends the quarter phrase to each language, so the base wording stays in
// one place.
store::Bilingual noTaxRateInQuarter(const QString& code, const QString& name, const QString& km,
                                    const store::Bilingual& quarter)
{
    store::Bilingual text = noTaxRate(code, name, km);
    // The French suffix takes the French quarter text and the English suffix the English one.
    text.french += QStringLiteral(" pour le trimestre %1").arg(quarter.french);
    text.english += QStringLiteral(" for quarter %1").arg(quarter.english);
    return text;
}

// Finding for a unit with distance but no fuel; km comes as text.
store::Bilingual kmWithoutFuel(const QString& unit, const QString& km)
{
    return store::Bilingual{QStringLiteral("Équipement %1 : %2 km sans carburant"),
                            QStringLiteral("Unit %1: %2 km without fuel")}
        .arg(unit, km);
}

// Counterpart of kmWithoutFuel for a unit with fuel but no distance.
store::Bilingual litresWithoutDistance(const QString& unit, const QString& litres)
{
    return store::Bilingual{QStringLiteral("Équipement %1 : %2 litres sans distance"),
                            QStringLiteral("Unit %1: %2 litres without distance")}
        .arg(unit, litres);
}

// own is the unit's km per litre and fleet the fleet average, both already formatted.
store::Bilingual farFromFleet(const QString& unit, const QString& own, const QString& fleet)
{
    return store::Bilingual{QStringLiteral("Équipement %1 : %2 km/litre, la flotte %3 km/litre"),
                            QStringLiteral("Unit %1: %2 km per litre, the fleet %3 km per litre")}
        .arg(unit, own, fleet);
}

// Six values in order: unit, size of the gap, the earlier sheet and its end reading, then the
// later sheet and its start reading.
store::Bilingual odometerGap(const QString& unit, const QString& distance, const QString& before, const QString& end,
                             const QString& after, const QString& start)
{
    return store::Bilingual{
        QStringLiteral("Équipement %1 : trou de %2 entre l'enveloppe %3 (fin %4) et l'enveloppe %5 (début %6)"),
        QStringLiteral("Unit %1: gap of %2 between trip sheet %3 (end %4) and trip sheet %5 (start %6)")}
        .arg(unit, distance, before, end, after, start);
}

// Same arguments as odometerGap; only the word overlap differs.
store::Bilingual odometerOverlap(const QString& unit, const QString& distance, const QString& before,
                                 const QString& end, const QString& after, const QString& start)
{
    return store::Bilingual{
        QStringLiteral("Équipement %1 : chevauchement de %2 entre l'enveloppe %3 (fin %4) et l'enveloppe %5 "
                       "(début %6)"),
        QStringLiteral("Unit %1: overlap of %2 between trip sheet %3 (end %4) and trip sheet %5 (start %6)")}
        .arg(unit, distance, before, end, after, start);
}

// Every value is text, so the period and line count are formatted by the caller.
store::Bilingual notPosted(const QString& number, const QString& period, const QString& unit, const QString& lines)
{
    return store::Bilingual{QStringLiteral("Enveloppe %1 (période %2, équipement %3, %4 ligne(s)) non reportée"),
                            QStringLiteral("Trip sheet %1 (period %2, unit %3, %4 line(s)) not posted")}
        .arg(number, period, unit, lines);
}

// fuel is a formatted amount and state the jurisdiction where it was bought.
store::Bilingual purchaseWithoutDistance(const QString& unit, const QString& fuel, const QString& state)
{
    return store::Bilingual{QStringLiteral("Équipement %1 : %2 de carburant acheté en %3 sans distance parcourue"),
                            QStringLiteral("Unit %1: %2 of fuel bought in %3 with no distance driven")}
        .arg(unit, fuel, state);
}

// sheet and the two line numbers locate the jump, while from and to are the jurisdictions on
// either side.
store::Bilingual notNeighbours(const QString& sheet, const QString& before, const QString& after, const QString& from,
                               const QString& to)
{
    return store::Bilingual{
        QStringLiteral("Enveloppe %1, lignes %2 et %3 : de %4 à %5, juridictions sans frontière commune"),
        QStringLiteral("Trip sheet %1, lines %2 and %3: from %4 to %5, jurisdictions with no border between them")}
        .arg(sheet, before, after, from, to);
}

// Gives the plural heading used to count the findings of one kind, with "(s)" covering one or
// many.
store::Bilingual findingsOfKind(Finding::Kind kind)
{
    switch (kind) {
    case Finding::Kind::NoTaxRate:
        return {QStringLiteral("juridiction(s) avec distance sans taux de taxe"),
                QStringLiteral("jurisdiction(s) with distance and no tax rate")};
    case Finding::Kind::Consumption:
        return {QStringLiteral("équipement(s) loin de la consommation de la flotte"),
                QStringLiteral("unit(s) far from the fleet's consumption")};
    case Finding::Kind::OdometerGap:
        return {QStringLiteral("trou(s) d'odomètre"), QStringLiteral("odometer gap(s)")};
    case Finding::Kind::OdometerOverlap:
        return {QStringLiteral("chevauchement(s) d'odomètre"), QStringLiteral("odometer overlap(s)")};
    case Finding::Kind::NotPosted:
        return {QStringLiteral("enveloppe(s) non reportée(s)"), QStringLiteral("trip sheet(s) not posted")};
    case Finding::Kind::PurchaseWithoutDistance:
        return {QStringLiteral("achat(s) sans distance dans la juridiction"),
                QStringLiteral("purchase(s) where the unit drove no distance")};
    case Finding::Kind::NotNeighbours:
        return {QStringLiteral("saut(s) entre juridictions sans frontière commune"),
                QStringLiteral("jump(s) between jurisdictions with no border between them")};
    }
    // A Kind value outside the cases above falls through to an empty pair, with both languages
    // empty.
    return {};
}

// filed picks "produite" or "non produite" and "filed" or "not filed", and each language takes its
// own quarter and date texts.
store::Bilingual returnDue(const store::Bilingual& quarter, const store::Bilingual& date, bool filed)
{
    return {QStringLiteral("Déclaration %1 due le %2 — %3")
                .arg(quarter.french, date.french, filed ? QStringLiteral("produite") : QStringLiteral("non produite")),
            QStringLiteral("Return %1 due %2 — %3")
                .arg(quarter.english, date.english, filed ? QStringLiteral("filed") : QStringLiteral("not filed"))};
}

// The period is echoed as typed, inside « » in French and double quotes in English, with the
// required YYYYMM shape.
store::Refusal periodMalformed(const QString& period)
{
    return {QStringLiteral("La période « %1 » doit avoir six chiffres, l'année puis le mois (AAAAMM).").arg(period),
            QStringLiteral("The period \"%1\" must be six digits, the year then the month (YYYYMM).").arg(period)};
}

// Used when the six digits parse but the last two are outside 01 to 12.
store::Refusal periodMonthInvalid(const QString& period)
{
    return {QStringLiteral("La période « %1 » n'a pas un mois valide : le mois va de 01 à 12.").arg(period),
            QStringLiteral("The period \"%1\" has no valid month: the month is 01 to 12.").arg(period)};
}

// Periods come as ints here, so they print without any leading zeros the user may have typed.
store::Refusal periodsReversed(int first, int last)
{
    return {QStringLiteral("La période de début %1 est après la période de fin %2.").arg(first).arg(last),
            QStringLiteral("The first period %1 is after the last period %2.").arg(first).arg(last)};
}

// The only refusal with no value.
store::Refusal companyMissing()
{
    return {QStringLiteral("Vous devez entrer un code de compagnie"), QStringLiteral("You must enter a company code")};
}

// number is the trip sheet that changed between the register request and the posting.
store::Refusal tripSheetChanged(qint64 number)
{
    return {QStringLiteral("L'enveloppe %1 a été modifiée ou supprimée depuis la demande du registre. "
                           "Rien n'a été mis à jour; demandez le registre de nouveau.")
                .arg(number),
            QStringLiteral("Trip sheet %1 was changed or deleted after the register was requested. "
                           "Nothing was posted; request the register again.")
                .arg(number)};
}

// Refusal when a newer request replaced the one being posted; the user must request again.
store::Refusal registerRequestedAgain()
{
    return {QStringLiteral("Le registre a été demandé de nouveau depuis. Rien n'a été mis à jour; "
                           "demandez le registre de nouveau."),
            QStringLiteral("The register was requested again since. Nothing was posted; request the "
                           "register again.")};
}

// journal is the posting number looked up in the journal.
store::Refusal noPosting(qint64 journal)
{
    return {QStringLiteral("Le registre n° %1 n'existe pas dans le journal.").arg(journal),
            QStringLiteral("There is no posting number %1 in the journal.").arg(journal)};
}

// Refusal for undoing a posting that is already undone.
store::Refusal postingUndone(qint64 journal)
{
    return {QStringLiteral("Le registre n° %1 a déjà été annulé.").arg(journal),
            QStringLiteral("Posting number %1 was undone already.").arg(journal)};
}

// Chained single arg calls replace the lowest remaining marker, so journal fills %1, later fills
// %2 and company fills %3.
store::Refusal laterPosting(qint64 journal, qint64 later, const QString& company)
{
    return {QStringLiteral("Le registre n° %1 ne peut être annulé : le registre n° %2 de la compagnie %3 "
                           "a été accepté après lui. Annulez d'abord les registres plus récents.")
                .arg(journal)
                .arg(later)
                .arg(company),
            QStringLiteral("Posting number %1 cannot be undone: posting number %2 of company %3 was "
                           "accepted after it. Undo the later postings first.")
                .arg(journal)
                .arg(later)
                .arg(company)};
}

// The template shows %4 before %2 and %3, but chained arg fills markers by number, not by
// position. With journal 12, company "ABC", period P and filed 7, it reads "return no. 7 of
// company ABC … covers the period P".
store::Refusal postingFiled(qint64 journal, const QString& company, int period, qint64 filed)
{
    return {QStringLiteral("Le registre n° %1 ne peut être annulé : la déclaration n° %4 de la compagnie %2, "
                           "produite après lui, couvre la période %3.")
                .arg(journal)
                .arg(company)
                .arg(period)
                .arg(filed),
            QStringLiteral("Posting number %1 cannot be undone: return no. %4 of company %2, filed after it, "
                           "covers the period %3.")
                .arg(journal)
                .arg(company)
                .arg(period)
                .arg(filed)};
}

// Refusal when a unit's odometer was set again after this posting.
store::Refusal odometerChanged(qint64 journal, const QString& unit)
{
    return {QStringLiteral("Le registre n° %1 ne peut être annulé : l'odomètre de l'unité %2 a été changé "
                           "depuis.")
                .arg(journal)
                .arg(unit),
            QStringLiteral("Posting number %1 cannot be undone: the odometer of unit %2 was changed since.")
                .arg(journal)
                .arg(unit)};
}

// Refusal when a trip sheet was entered for the company after the posting.
store::Refusal tripSheetEntered(qint64 journal, int number, const QString& company)
{
    return {QStringLiteral("Le registre n° %1 ne peut être annulé : une enveloppe n° %2 de la compagnie %3 a "
                           "été saisie depuis.")
                .arg(journal)
                .arg(number)
                .arg(company),
            QStringLiteral("Posting number %1 cannot be undone: a trip sheet number %2 of company %3 was "
                           "entered since.")
                .arg(journal)
                .arg(number)
                .arg(company)};
}

// Refusal for a report whose selection has no rows.
store::Refusal noData()
{
    return {QStringLiteral("Aucune donnée n'est disponible pour créer le rapport"),
            QStringLiteral("No data is available for the report")};
}

// code is the state or province found in the posted distances but missing from the table.
store::Refusal unknownState(const QString& code)
{
    return {QStringLiteral("L'état ou la province « %1 » des distances enregistrées n'existe pas dans "
                           "la table des états et provinces. Ajoutez-le avant de refaire le rapport.")
                .arg(code),
            QStringLiteral("The state or province \"%1\" of the posted distances is not in the states "
                           "and provinces table. Add it before running the report again.")
                .arg(code)};
}

// Refusal when the selection's litres total zero, so no division by the fuel is made.
store::Refusal noFuel()
{
    return {QStringLiteral("Le carburant de la sélection totalise 0 litre: la consommation moyenne ne "
                           "peut être calculée."),
            QStringLiteral("The fuel of the selection adds up to 0 litres: the average consumption cannot "
                           "be worked out.")};
}

// Separate from noFuel: the fuel is not zero, but the average shown with two decimals is 0.00.
store::Refusal consumptionRoundsToZero()
{
    return {QStringLiteral("La consommation moyenne de la sélection arrondit à 0,00 km par litre: les "
                           "litres taxables ne peuvent être calculés."),
            QStringLiteral("The average consumption of the selection rounds to 0.00 km per litre: the "
                           "taxable litres cannot be worked out.")};
}

// first and last fill %1 and %2 as ints, and each language then takes its own quarter caption for
// %3.
store::Refusal quartersSpanned(int first, int last, const store::Bilingual& quarter)
{
    return {QStringLiteral("Les périodes %1 à %2 couvrent plus d'un trimestre, et les taux du trimestre %3 "
                           "sont enregistrés : les autres périodes seraient taxées à ses taux. Demandez la "
                           "déclaration d'un trimestre à la fois.")
                .arg(first)
                .arg(last)
                .arg(quarter.french),
            QStringLiteral("The periods %1 to %2 span more than one quarter, and the rates of quarter %3 are "
                           "stored: the other periods would be taxed at its rates. Ask for one quarter's return "
                           "at a time.")
                .arg(first)
                .arg(last)
                .arg(quarter.english)};
}

// The jurisdiction codes are joined once with ", " and shared by both languages, so {"NY","ON"}
// reads "NY, ON". source names where the rates were sought, per language.
store::Refusal noRate(const QStringList& jurisdictions, const store::Bilingual& source)
{
    const QString list = jurisdictions.join(QStringLiteral(", "));
    return {QStringLiteral("La déclaration ne peut être calculée : %1 a de la distance ou du carburant mais "
                           "aucun taux de taxe (%2). Entrez ses taux avant de refaire la déclaration.")
                .arg(list, source.french),
            QStringLiteral("The return cannot be worked out: %1 has distance or fuel but no tax rate (%2). "
                           "Enter its rates before running the return again.")
                .arg(list, source.english)};
}

// Confirmation asked before filing, warning that a filed return cannot be changed.
store::Bilingual fileQuestion(const QString& company, const QString& first, const QString& last)
{
    return store::Bilingual{QStringLiteral("Produire la déclaration de %1 pour %2 à %3 ? Une déclaration produite "
                                           "ne peut plus être modifiée."),
                            QStringLiteral("File the return of %1 for %2 to %3? A filed return can no longer be "
                                           "changed.")}
        .arg(company, first, last);
}

// id is turned into text so it and when go through one two-value arg call.
store::Bilingual amendedFiling(qint64 id, const QString& when)
{
    return store::Bilingual{QStringLiteral("La déclaration n° %1 du %2 a déjà été produite pour cette sélection : "
                                           "celle-ci sera produite comme déclaration modifiée."),
                            QStringLiteral("Return no. %1 of %2 was already filed for this selection: this one "
                                           "will be filed as an amended return.")}
        .arg(QString::number(id), when);
}

// findings text is placed after a line break, under the heading, in each language.
store::Bilingual findingsBeforeFiling(const store::Bilingual& findings)
{
    return {QStringLiteral("Les vérifications avant production ont trouvé :\n%1").arg(findings.french),
            QStringLiteral("The checks before filing found:\n%1").arg(findings.english)};
}

// Refusal naming the rule for filing: one calendar quarter, all jurisdictions and all units.
store::Refusal notWholeReturn(const QString& company, const QString& first, const QString& last)
{
    return {QStringLiteral("Seule une déclaration entière peut être produite : un trimestre civil de %1 (et non "
                           "%2 à %3), toutes les juridictions et toutes les unités.")
                .arg(company, first, last),
            QStringLiteral("Only a whole return can be filed: one calendar quarter of %1 (not %2 to %3), every "
                           "jurisdiction and every unit.")
                .arg(company, first, last)};
}

// Names the --amended option needed to file the same selection again.
store::Refusal alreadyFiled(qint64 id, const QString& when)
{
    return {QStringLiteral("Cette déclaration a déjà été produite (n° %1 le %2). Une nouvelle production de la "
                           "même sélection doit être demandée comme déclaration modifiée (--amended).")
                .arg(id)
                .arg(when),
            QStringLiteral("This return was already filed (no. %1 on %2). Filing the same selection again must "
                           "be asked for as an amended return (--amended).")
                .arg(id)
                .arg(when)};
}

// Refusal for an amended filing when nothing was filed for the selection.
store::Refusal nothingToAmend()
{
    return {QStringLiteral("Aucune déclaration de cette sélection n'a été produite : il n'y a rien à modifier."),
            QStringLiteral("No return of this selection was filed: there is nothing to amend.")};
}

// Shown when findings stop filing, and names --force, which files regardless.
store::Refusal findingsStopFiling(const store::Bilingual& findings)
{
    return {QStringLiteral("La déclaration n'est pas produite (--force la produit malgré tout) : les "
                           "vérifications avant production ont trouvé :\n%1")
                .arg(findings.french),
            QStringLiteral("The return is not filed (--force files it all the same): the checks before filing "
                           "found:\n%1")
                .arg(findings.english)};
}

// Builds the marks that filedOn appends to the return number. With neither flag set it returns an
// empty pair.
store::Bilingual amendedAndForced(bool amended, bool forced)
{
    store::Bilingual marks;
    if (amended)
        marks = {QStringLiteral("modifiée"), QStringLiteral("amended")};
    // When both flags are set, the forced mark follows the amended one after ", ", for example
    // "amended, filed over the checks' findings". When only forced is set, the mark stands alone.
    if (forced) {
        const store::Bilingual mark{QStringLiteral("produite malgré les vérifications"),
                                    QStringLiteral("filed over the checks' findings")};
        // Only the French half is tested for emptiness, since both halves are set together.
        marks = marks.french.isEmpty() ? mark
                                       : store::Bilingual{marks.french + QStringLiteral(", ") + mark.french,
                                                          marks.english + QStringLiteral(", ") + mark.english};
    }
    return marks;
}

// The French says "entre … et" while the English says "periods … to"; both take the same two
// period texts.
store::Bilingual forPeriodsBetween(const QString& first, const QString& last)
{
    return store::Bilingual{QStringLiteral("pour les périodes entre %1 et %2"), QStringLiteral("for periods %1 to %2")}
        .arg(first, last);
}

} // namespace period::text
