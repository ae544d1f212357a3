#include "period/ifta.h"

#include "period/periodinput.h"
#include "period/rounding.h"
#include "store/schema.h"

#include <QHash>

namespace period {

Refusal noDataRefusal()
{
    return Refusal(QStringLiteral("Aucune donnée n'est disponible pour créer le rapport"),
                   QStringLiteral("No data is available for the report"));
}

namespace {

struct Jurisdiction {
    QString code;
    double distance = 0;
    double fuel = 0;
    bool known = false;
    QString name;
    double taxRate = 0;
    double surtaxRate = 0;
};

QVariant nullable(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

// Summed first, then named: the million rows are not joined to anything.
std::vector<Jurisdiction> readJurisdictions(store::Connection& connection, WorkSession session)
{
    QHash<QString, Jurisdiction> byCode;
    QSqlQuery states = connection.exec(QStringLiteral("SELECT etcode, etnome, ettxfc, ettxfa FROM ltetat"));
    while (states.next())
        byCode.insert(states.value(0).toString(), {states.value(0).toString(), 0, 0, true, states.value(1).toString(),
                                                   states.value(2).toDouble(), states.value(3).toDouble()});
    QSqlQuery sums = connection.exec(QStringLiteral("SELECT kmetat, SUM(kmdist), SUM(kmfuel) FROM t_calcul "
                                                    "WHERE %1 = ? GROUP BY kmetat ORDER BY kmetat")
                                         .arg(store::kWorkSession),
                                     {session});
    std::vector<Jurisdiction> list;
    while (sums.next()) {
        const QString code = sums.value(0).toString();
        Jurisdiction j = byCode.value(code);
        j.code = code;
        j.distance = sums.value(1).toDouble();
        j.fuel = sums.value(2).toDouble();
        list.push_back(j);
    }
    return list;
}

std::vector<IftaLine> resultLines(const std::vector<Jurisdiction>& jurisdictions, double c)
{
    std::vector<IftaLine> lines;
    for (const Jurisdiction& j : jurisdictions) {
        if (j.taxRate > 0) {
            const double t = roundHalfUp(j.distance / c);
            const double tax = j.taxRate * (t - j.fuel);
            lines.push_back({j.name, j.distance, j.distance, c, t, j.fuel, t - j.fuel, j.taxRate, tax, 0, tax});
        }
        if (j.surtaxRate > 0) {
            const double s = j.distance / c;
            const double surtax = j.surtaxRate * s;
            lines.push_back(
                {j.name + QStringLiteral(" (surtaxe)"), {}, {}, {}, s, {}, {}, j.surtaxRate, surtax, 0, surtax});
        }
    }
    return lines;
}

} // namespace

IftaResult computeIfta(store::Connection& connection, WorkSession session, const IftaRequest& request)
{
    const QString emptyFrench = QStringLiteral("Il est nécessaire d'entrer une période de début et de fin");
    const QString emptyEnglish = QStringLiteral("You must enter an start and end period");
    const int first = requirePeriod(request.firstPeriod, emptyFrench, emptyEnglish);
    const int last = requirePeriod(request.lastPeriod, emptyFrench, emptyEnglish);

    store::TransactionGuard transaction(connection);
    for (const char* table : {"t_calcul", "t_usa", "t_res"})
        connection.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(table), store::kWorkSession),
                        {session});
    connection.exec(QStringLiteral("INSERT INTO t_usa (etcode, %1) SELECT etcode, ? FROM ltetat WHERE etpays = 'U'")
                        .arg(store::kWorkSession),
                    {session});
    // The gallons turn into litres as the rows are copied: one pass over what
    // may be a million rows instead of two.
    const QSqlQuery copy = connection.exec(
        QStringLiteral("INSERT INTO t_calcul (kmcoeq, kmetat, kmdist, kmfuel, %1) "
                       "SELECT k.kmcoeq, k.kmetat, k.kmdist, "
                       "CASE WHEN u.etcode IS NULL THEN k.kmfuel ELSE k.kmfuel * CAST(? AS DOUBLE PRECISION) END, ? "
                       "FROM ltfukm k LEFT JOIN t_usa u ON u.etcode = k.kmetat AND u.%1 = ? "
                       "WHERE k.kmcomp = ? AND k.kmperi BETWEEN ? AND ? AND k.kmetat BETWEEN ? AND ? "
                       "AND k.kmcoeq BETWEEN ? AND ?")
            .arg(store::kWorkSession),
        {kLitresPerUsGallon, session, session, request.company.trimmed(), first, last, request.firstState,
         request.lastState, request.firstEquipment, request.lastEquipment});
    if (copy.numRowsAffected() == 0)
        throw noDataRefusal();

    IftaResult result;
    const std::vector<Jurisdiction> jurisdictions = readJurisdictions(connection, session);
    for (const Jurisdiction& j : jurisdictions) {
        if (!j.known)
            throw Refusal(QStringLiteral("L'état ou la province « %1 » des distances enregistrées n'existe pas dans "
                                         "la table des états et provinces. Ajoutez-le avant de refaire le rapport.")
                              .arg(j.code),
                          QStringLiteral("The state or province \"%1\" of the posted distances is not in the states "
                                         "and provinces table. Add it before running the report again.")
                              .arg(j.code));
        result.totalDistance += j.distance;
        result.totalFuel += j.fuel;
    }
    if (result.totalFuel == 0)
        throw Refusal(QStringLiteral("Le carburant de la sélection totalise 0 litre: la consommation moyenne ne "
                                     "peut être calculée."),
                      QStringLiteral("The fuel of the selection adds up to 0 litres: the average consumption cannot "
                                     "be worked out."));
    result.consumption = result.totalDistance / result.totalFuel;
    result.averageConsumption = roundHalfAwayFromZero(result.consumption, 2);
    if (result.averageConsumption == 0)
        throw Refusal(QStringLiteral("La consommation moyenne de la sélection arrondit à 0,00 km par litre: les "
                                     "litres taxables ne peuvent être calculés."),
                      QStringLiteral("The average consumption of the selection rounds to 0.00 km per litre: the "
                                     "taxable litres cannot be worked out."));

    result.lines = resultLines(jurisdictions, result.averageConsumption);
    for (const IftaLine& line : result.lines)
        connection.exec(QStringLiteral("INSERT INTO t_res (etat, kmparc, kmtaxa, taux, fueltx, fuelpa, sumpar, "
                                       "tauxtx, montpa, montnul, montto, %1) VALUES (%2)")
                            .arg(store::kWorkSession, store::placeholders(12)),
                        {line.etat, nullable(line.kmparc), nullable(line.kmtaxa), nullable(line.taux), line.fueltx,
                         nullable(line.fuelpa), nullable(line.sumpar), line.tauxtx, line.montpa, line.montnul,
                         line.montto, session});
    transaction.commit();
    return result;
}

} // namespace period
