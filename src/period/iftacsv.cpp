#include "period/iftacsv.h"

#include <QLocale>
#include <QStringList>

namespace period {

namespace {

QString nombre(double value) { return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest); }

QString nombre(const std::optional<double>& value) { return value ? nombre(*value) : QString(); }

QString texte(const QString& value)
{
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n')))
        return value;
    return QLatin1Char('"') + QString(value).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

QByteArray iftaCsv(const std::vector<IftaLine>& lines, const std::optional<Quarter>& rateQuarter)
{
    const QString source = rateQuarter ? rateimport::quarterText(*rateQuarter, true) : QStringLiteral("current");
    QString csv =
        QStringLiteral("etat,kmparc,kmtaxa,taux,fueltx,fuelpa,sumpar,tauxtx,montpa,montnul,montto,rate_source\n");
    for (const IftaLine& l : lines)
        csv += QStringList{texte(l.etat),    nombre(l.kmparc),  nombre(l.kmtaxa), nombre(l.taux),
                           nombre(l.fueltx), nombre(l.fuelpa),  nombre(l.sumpar), nombre(l.tauxtx),
                           nombre(l.montpa), nombre(l.montnul), nombre(l.montto), source}
                   .join(QLatin1Char(',')) +
               QLatin1Char('\n');
    return csv.toUtf8();
}

} // namespace period
