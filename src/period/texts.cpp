#include "period/texts.h"

namespace period::text {

store::Bilingual filedOn(const QString& when, const QString& profile, qint64 id)
{
    return store::Bilingual{QStringLiteral("Déclaration produite le %1 par %2 (n° %3)"),
                            QStringLiteral("Return filed on %1 by %2 (no. %3)")}
        .arg(when, profile)
        .arg(id);
}

store::Bilingual ratesOfQuarter(const store::Bilingual& quarter)
{
    return {QStringLiteral("Taux du trimestre %1").arg(quarter.french),
            QStringLiteral("Rates of quarter %1").arg(quarter.english)};
}

store::Bilingual comparedWith(const store::Bilingual& filed)
{
    return {QStringLiteral("Comparée à : %1").arg(filed.french),
            QStringLiteral("Compared with: %1").arg(filed.english)};
}

store::Bilingual noTaxRate(const QString& code, const QString& name, const QString& km)
{
    return store::Bilingual{QStringLiteral("Juridiction %1 (%2) : %3 km parcourus, aucun taux de taxe"),
                            QStringLiteral("Jurisdiction %1 (%2): %3 km driven, no tax rate")}
        .arg(code, name, km);
}

store::Bilingual noTaxRateInQuarter(const QString& code, const QString& name, const QString& km,
                                    const store::Bilingual& quarter)
{
    store::Bilingual text = noTaxRate(code, name, km);
    text.french += QStringLiteral(" pour le trimestre %1").arg(quarter.french);
    text.english += QStringLiteral(" for quarter %1").arg(quarter.english);
    return text;
}

store::Bilingual kmWithoutFuel(const QString& unit, const QString& km)
{
    return store::Bilingual{QStringLiteral("Équipement %1 : %2 km sans carburant"),
                            QStringLiteral("Unit %1: %2 km without fuel")}
        .arg(unit, km);
}

store::Bilingual litresWithoutDistance(const QString& unit, const QString& litres)
{
    return store::Bilingual{QStringLiteral("Équipement %1 : %2 litres sans distance"),
                            QStringLiteral("Unit %1: %2 litres without distance")}
        .arg(unit, litres);
}

store::Bilingual farFromFleet(const QString& unit, const QString& own, const QString& fleet)
{
    return store::Bilingual{QStringLiteral("Équipement %1 : %2 km/litre, la flotte %3 km/litre"),
                            QStringLiteral("Unit %1: %2 km per litre, the fleet %3 km per litre")}
        .arg(unit, own, fleet);
}

store::Bilingual odometerGap(const QString& unit, const QString& distance, const QString& before, const QString& end,
                             const QString& after, const QString& start)
{
    return store::Bilingual{
        QStringLiteral("Équipement %1 : trou de %2 entre l'enveloppe %3 (fin %4) et l'enveloppe %5 (début %6)"),
        QStringLiteral("Unit %1: gap of %2 between trip sheet %3 (end %4) and trip sheet %5 (start %6)")}
        .arg(unit, distance, before, end, after, start);
}

store::Bilingual odometerOverlap(const QString& unit, const QString& distance, const QString& before,
                                 const QString& end, const QString& after, const QString& start)
{
    return store::Bilingual{
        QStringLiteral("Équipement %1 : chevauchement de %2 entre l'enveloppe %3 (fin %4) et l'enveloppe %5 "
                       "(début %6)"),
        QStringLiteral("Unit %1: overlap of %2 between trip sheet %3 (end %4) and trip sheet %5 (start %6)")}
        .arg(unit, distance, before, end, after, start);
}

store::Bilingual notPosted(const QString& number, const QString& period, const QString& unit, const QString& lines)
{
    return store::Bilingual{QStringLiteral("Enveloppe %1 (période %2, équipement %3, %4 ligne(s)) non reportée"),
                            QStringLiteral("Trip sheet %1 (period %2, unit %3, %4 line(s)) not posted")}
        .arg(number, period, unit, lines);
}

store::Bilingual purchaseWithoutDistance(const QString& unit, const QString& fuel, const QString& state)
{
    return store::Bilingual{QStringLiteral("Équipement %1 : %2 de carburant acheté en %3 sans distance parcourue"),
                            QStringLiteral("Unit %1: %2 of fuel bought in %3 with no distance driven")}
        .arg(unit, fuel, state);
}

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
    }
    return {};
}

store::Bilingual returnDue(const store::Bilingual& quarter, const store::Bilingual& date, bool filed)
{
    return {QStringLiteral("Déclaration %1 due le %2 — %3")
                .arg(quarter.french, date.french, filed ? QStringLiteral("produite") : QStringLiteral("non produite")),
            QStringLiteral("Return %1 due %2 — %3")
                .arg(quarter.english, date.english, filed ? QStringLiteral("filed") : QStringLiteral("not filed"))};
}

store::Refusal periodMalformed(const QString& period)
{
    return {QStringLiteral("La période « %1 » doit avoir six chiffres, l'année puis le mois (AAAAMM).").arg(period),
            QStringLiteral("The period \"%1\" must be six digits, the year then the month (YYYYMM).").arg(period)};
}

store::Refusal companyMissing()
{
    return {QStringLiteral("Vous devez entrer un code de compagnie"), QStringLiteral("You must enter a company code")};
}

store::Refusal tripSheetChanged(qint64 number)
{
    return {QStringLiteral("L'enveloppe %1 a été modifiée ou supprimée depuis la demande du registre. "
                           "Rien n'a été mis à jour; demandez le registre de nouveau.")
                .arg(number),
            QStringLiteral("Trip sheet %1 was changed or deleted after the register was requested. "
                           "Nothing was posted; request the register again.")
                .arg(number)};
}

store::Refusal registerRequestedAgain()
{
    return {QStringLiteral("Le registre a été demandé de nouveau depuis. Rien n'a été mis à jour; "
                           "demandez le registre de nouveau."),
            QStringLiteral("The register was requested again since. Nothing was posted; request the "
                           "register again.")};
}

store::Refusal noPosting(qint64 journal)
{
    return {QStringLiteral("Le registre n° %1 n'existe pas dans le journal.").arg(journal),
            QStringLiteral("There is no posting number %1 in the journal.").arg(journal)};
}

store::Refusal postingUndone(qint64 journal)
{
    return {QStringLiteral("Le registre n° %1 a déjà été annulé.").arg(journal),
            QStringLiteral("Posting number %1 was undone already.").arg(journal)};
}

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

store::Refusal postingFiled(qint64 journal, const QString& company, int period)
{
    return {QStringLiteral("Le registre n° %1 ne peut être annulé : une déclaration produite de la compagnie "
                           "%2 couvre la période %3.")
                .arg(journal)
                .arg(company)
                .arg(period),
            QStringLiteral("Posting number %1 cannot be undone: a filed return of company %2 covers the "
                           "period %3.")
                .arg(journal)
                .arg(company)
                .arg(period)};
}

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

store::Refusal noData()
{
    return {QStringLiteral("Aucune donnée n'est disponible pour créer le rapport"),
            QStringLiteral("No data is available for the report")};
}

store::Refusal unknownState(const QString& code)
{
    return {QStringLiteral("L'état ou la province « %1 » des distances enregistrées n'existe pas dans "
                           "la table des états et provinces. Ajoutez-le avant de refaire le rapport.")
                .arg(code),
            QStringLiteral("The state or province \"%1\" of the posted distances is not in the states "
                           "and provinces table. Add it before running the report again.")
                .arg(code)};
}

store::Refusal noFuel()
{
    return {QStringLiteral("Le carburant de la sélection totalise 0 litre: la consommation moyenne ne "
                           "peut être calculée."),
            QStringLiteral("The fuel of the selection adds up to 0 litres: the average consumption cannot "
                           "be worked out.")};
}

store::Refusal consumptionRoundsToZero()
{
    return {QStringLiteral("La consommation moyenne de la sélection arrondit à 0,00 km par litre: les "
                           "litres taxables ne peuvent être calculés."),
            QStringLiteral("The average consumption of the selection rounds to 0.00 km per litre: the "
                           "taxable litres cannot be worked out.")};
}

store::Refusal quartersSpanned(int first, int last)
{
    return {QStringLiteral("Les périodes %1 à %2 couvrent plus d'un trimestre : les taux changent d'un "
                           "trimestre à l'autre. Demandez la déclaration d'un trimestre à la fois.")
                .arg(first)
                .arg(last),
            QStringLiteral("The periods %1 to %2 span more than one quarter: the rates change from one "
                           "quarter to the next. Ask for one quarter's return at a time.")
                .arg(first)
                .arg(last)};
}

} // namespace period::text
