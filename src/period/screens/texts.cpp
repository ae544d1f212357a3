/*
 * Builds the period screens' texts that take values: the question and answer for undoing a
 * posting, a save-as caption, a company-and-periods caption and the fleet average line. Each is a
 * French and English pair whose placeholders are filled by the pair's arg calls.
 */
#include "period/screens/texts.h"

namespace periodscreentext {

store::Bilingual undoQuestion(qint64 id, const QString& company, int period, int lines)
{
    // Values fill in order: posting number, company, period, then line count, the same four in
    // both languages.
    return store::Bilingual{
        QStringLiteral("Annuler le registre n° %1 (%2 %3)? Ses %4 ligne(s) retournent dans les enveloppes; "
                       "ses totaux, ses achats et les odomètres qu'il a changés sont retirés."),
        QStringLiteral("Undo posting number %1 (%2 %3)? Its %4 line(s) go back into the trip sheets; its "
                       "totals, its purchases and the odometers it set are taken back.")}
        .arg(id)
        .arg(company)
        .arg(period)
        .arg(lines);
}

store::Bilingual postingUndone(qint64 id, int lines)
{
    // The line count here is the lines put back into the trip sheets.
    return store::Bilingual{QStringLiteral("Le registre n° %1 est annulé : %2 ligne(s) remise(s) dans les enveloppes."),
                            QStringLiteral("Posting number %1 is undone: %2 line(s) back in the trip sheets.")}
        .arg(id)
        .arg(lines);
}

store::Bilingual saveAs(const QString& kind)
{
    return store::Bilingual{QStringLiteral("Enregistrer en %1"), QStringLiteral("Save as %1")}.arg(kind);
}

// The first arg call fills %1 and %2 with company and name together; first and last then fill %3
// and %4.
store::Bilingual companyAndPeriods(const QString& company, const QString& name, int first, int last)
{
    return store::Bilingual{QStringLiteral("%1 %2, périodes %3 à %4"), QStringLiteral("%1 %2, periods %3 to %4")}
        .arg(company, name)
        .arg(first)
        .arg(last);
}

store::Bilingual fleetAverage(const QString& consumption)
{
    // The consumption comes in already as text, so its decimals and separator are set by the
    // caller, not here.
    return store::Bilingual{QStringLiteral("Moyenne de la flotte C = %1"), QStringLiteral("Fleet average C = %1")}.arg(
        consumption);
}

} // namespace periodscreentext
