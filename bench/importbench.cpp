// How long a fuel-card and log export of 100,000 lines takes to import from
// its file, the process's peak memory then, and the checks before filing over
// a posted quarter of 300 units.
//   build/bench/importbench            (SQLite)
//   build/bench/importbench 1000000    (the import alone, of that many lines:
//                                       its peak memory is its own)
//   TORVA_BENCH_PG=postgresql://user@host:port/db build/bench/importbench
// The PostgreSQL database given is filled from empty: give a scratch one.
#include "benchengines.h"
#include "period/filingchecks.h"
#include "store/schemaupgrade.h"
#include "tripsheets/tripimport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <ctime>
#include <iterator>

using namespace store;

namespace {

constexpr int kLignesParDefaut = 100000;
constexpr int kLignesParEnveloppe = 10;
// A company numbers at most 32767 trip sheets: a larger file is of several.
constexpr const char* kCompagnies[] = {"BN", "BO", "BP", "BQ"};
constexpr int kEnveloppesParCompagnie = 30000;
constexpr int kUnites = 500;
constexpr int kUnitesPostees = 300;

void addReferenceRows(Connection& c)
{
    ensureSchema(c);
    TransactionGuard transaction(c);
    for (const char* compagnie : kCompagnies) {
        c.exec(QStringLiteral("INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)"), {compagnie, "BANC D'ESSAI"});
        c.exec(QStringLiteral("INSERT INTO ltfuty (tycomp, tycode, tytaux) VALUES (?, ?, ?)"), {compagnie, "CA", 1.65});
    }
    c.exec(QStringLiteral("UPDATE ltetat SET ettxfc = ?"), {0.15});
    for (int i = 0; i < kUnites; ++i)
        c.exec(QStringLiteral("INSERT INTO equipt (eqcode, eqodom, eqkmto) VALUES (?, ?, ?)"),
               {QStringLiteral("U%1").arg(i), i % 2 ? "M" : "K", 100000.0});
    for (int i = 1; i <= 300; ++i)
        c.exec(QStringLiteral("INSERT INTO ltchau (chnume, chnomc) VALUES (?, ?)"), {i, QStringLiteral("CHAUFFEUR")});
    transaction.commit();
}

// Six distance lines and four purchases per trip sheet; each unit's sheets on
// following days, so that every header is its own trip sheet. Written a trip
// sheet at a time, so that the file is never held whole here either.
void ecrireFichier(const QString& chemin, int enveloppes)
{
    static const char* etats[] = {"QC", "ON", "NY", "PA", "OH", "VT"};
    if (enveloppes > int(std::size(kCompagnies)) * kEnveloppesParCompagnie)
        qFatal("At most %d lines", int(std::size(kCompagnies)) * kEnveloppesParCompagnie * kLignesParEnveloppe);
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("%s", qPrintable(f.errorString()));
    f.write("company,equipment,driver,input_date,period,type,supplier,place,province,invoice,invoice_date,quantity,"
            "price,amount,number\n");
    for (int s = 0; s < enveloppes; ++s) {
        const QString date = QDate(2026, 7, 1).addDays(s / kUnites).toString(QStringLiteral("dd/MM/yyyy"));
        const QString entete = QStringLiteral("%1,U%2,%3,%4,%5,")
                                   .arg(QLatin1String(kCompagnies[s / kEnveloppesParCompagnie]))
                                   .arg(s % kUnites)
                                   .arg(s % 300 + 1)
                                   .arg(date)
                                   .arg(QDate(2026, 7, 1).addDays(s / kUnites).toString(QStringLiteral("yyyyMM")));
        QString texte;
        for (int k = 0; k < 6; ++k)
            texte += entete + QStringLiteral("MI,,,%1,,%2,,,%3,\n").arg(etats[k]).arg(date).arg(100 + k);
        for (int k = 0; k < 4; ++k)
            texte += entete + QStringLiteral("CA,PETRO,\"LEVIS, QC\",%1,F-%2,%3,%4,,,\n")
                                  .arg(etats[k])
                                  .arg(s * 4 + k)
                                  .arg(date)
                                  .arg(200 + k);
        f.write(texte.toUtf8());
    }
}

void postes(Connection& c)
{
    TransactionGuard transaction(c);
    QSqlQuery codes = c.exec(QStringLiteral("SELECT etcode FROM ltetat"));
    QStringList etats;
    while (codes.next())
        etats << codes.value(0).toString();
    for (int u = 0; u < kUnitesPostees; ++u)
        for (const QString& etat : etats)
            for (int periode : {202607, 202608, 202609})
                c.exec(QStringLiteral("INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {"BN", QStringLiteral("U%1").arg(u), etat, periode, 40.0 + u % 7, 100.0 + u % 13});
    transaction.commit();
}

// Wall time, and this process's processor time beside it: on a shared
// machine the first tells of the load, the second of the work.
struct Horloge {
    QElapsedTimer mur;
    std::clock_t processeur = 0;
    void restart()
    {
        mur.restart();
        processeur = std::clock();
    }
    void start() { restart(); }
};

// The process's peak resident memory so far, in MiB.
double pointeMemoire()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : status.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

QString ms(const Horloge& h)
{
    return QStringLiteral("%1 ms (processor %2 ms)")
        .arg(double(h.mur.nsecsElapsed()) / 1e6, 0, 'f', 0)
        .arg(double(std::clock() - h.processeur) * 1000.0 / CLOCKS_PER_SEC, 0, 'f', 0);
}

void mesurer(const DbConfig& config, QTextStream& out)
{
    const QStringList arguments = QCoreApplication::arguments();
    const int lignes = arguments.size() > 1 ? arguments[1].toInt() : kLignesParDefaut;
    out << "== " << config.describe() << "\n";
    Connection c(config);
    addReferenceRows(c);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("trips.csv"));
    ecrireFichier(chemin, lignes / kLignesParEnveloppe);
    out << QStringLiteral("Peak memory before the import: %1 MiB\n").arg(pointeMemoire(), 0, 'f', 1);
    Horloge horloge;
    horloge.start();
    const tripsheets::ImportResult r = tripsheets::importTripSheetFile(c, chemin, {}, QDate(2026, 8, 1));
    out << QStringLiteral("Import of the file (read once, checked and stored in one transaction): %1 lines, "
                          "%2 trip sheets, %3 refused%4, in %5; peak memory %6 MiB\n")
               .arg(r.lines)
               .arg(r.tripSheets.size())
               .arg(r.refusedRows)
               .arg(r.fileRefused.isEmpty() ? QString() : QStringLiteral(" (") + r.fileRefused.english + ')')
               .arg(ms(horloge))
               .arg(pointeMemoire(), 0, 'f', 1);
    if (lignes != kLignesParDefaut)
        return;
    postes(c);
    c.exec(QStringLiteral("ANALYZE"));
    horloge.restart();
    const std::vector<period::Finding> findings = period::checkBeforeFiling(c, "BN", 202607, 202609);
    out << QStringLiteral("Checks over %1 posted units x 58 jurisdictions x 3 periods and the %2 lines pending: "
                          "%3 findings in %4\n")
               .arg(kUnitesPostees)
               .arg(r.lines)
               .arg(findings.size())
               .arg(ms(horloge));
}

} // namespace

int main(int argc, char** argv) { return measureOnEngines(argc, argv, mesurer); }
