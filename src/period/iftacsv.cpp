#include "period/iftacsv.h"

#include "store/csv.h"

#include <QLocale>
#include <QStringList>

namespace period {

namespace {

QString nombre(double value) { return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest); }

QString nombre(const std::optional<double>& value) { return value ? nombre(*value) : QString(); }

QString texte(const QString& value) { return store::csv::writeRecord({store::csv::spreadsheetText(value)}); }

} // namespace

QByteArray iftaCsv(const std::vector<IftaLine>& lines)
{
    QString csv = QStringLiteral("etat,kmparc,kmtaxa,taux,fueltx,fuelpa,sumpar,tauxtx,montpa,montnul,montto\n");
    for (const IftaLine& l : lines)
        csv += QStringList{texte(l.etat),    nombre(l.kmparc),  nombre(l.kmtaxa), nombre(l.taux),
                           nombre(l.fueltx), nombre(l.fuelpa),  nombre(l.sumpar), nombre(l.tauxtx),
                           nombre(l.montpa), nombre(l.montnul), nombre(l.montto)}
                   .join(QLatin1Char(',')) +
               QLatin1Char('\n');
    return csv.toUtf8();
}

} // namespace period
