// How the trip-sheet store answers once an office has typed a million lines:
// 100,000 trip sheets of 10 lines, five companies, 500 units, 24 periods.
//   build/bench/tripsheetbench            (SQLite)
//   TORVA_BENCH_PG=postgresql://user@host:port/db build/bench/tripsheetbench
// The PostgreSQL database given is filled from empty: give a scratch one.
#include "benchengines.h"
#include "store/schemaupgrade.h"
#include "tripsheets/consultations.h"
#include "tripsheets/enveloppes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

using namespace store;
using namespace tripsheets;

namespace {

constexpr int kLignes = 1000000;

void remplir(Connection& c)
{
    ensureSchema(c);
    TransactionGuard transaction(c);
    // Line i belongs to trip sheet i / 10; sheets go round the companies,
    // units and periods. Six distance lines and four purchases per sheet.
    c.exec(QStringLiteral(
               "INSERT INTO ltfuen (encomp, ennume, encoeq, enchau, endate, enperi, entype, enfour, enlieu, enprov, "
               "ennufa, endtfa, enquan, entaux, enmont, endevi) "
               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "SELECT 'C' || ((i / 10) % 5), (i / 10) / 5 + 1, 'E' || ((i / 10) % 500), (i / 10) % 300, "
               "'2004-03-05', (2001 + ((i / 10) % 24) / 12) * 100 + (i / 10) % 12 + 1, "
               "CASE WHEN i % 10 < 6 THEN 'MI' ELSE 'CA' END, "
               "CASE WHEN i % 10 < 6 THEN NULL ELSE 'PETRO' END, CASE WHEN i % 10 < 6 THEN NULL ELSE 'LAVAL' END, "
               "'QC', CASE WHEN i % 10 < 6 THEN NULL ELSE 'F-1' END, '2004-03-02', i, i + 100, 100, 'K' FROM n"),
           {kLignes - 1});
    transaction.commit();
    // A live office's PostgreSQL has vacuumed such a table long before (which
    // lets the searches read the indexes alone); a bulk load has not.
    c.exec(c.config().isPostgres() ? QStringLiteral("VACUUM ANALYZE ltfuen") : QStringLiteral("ANALYZE"));
}

// Median of a few runs, in milliseconds.
double mesurer(int fois, const std::function<void()>& travail)
{
    std::vector<double> durees;
    for (int i = 0; i < fois; ++i) {
        QElapsedTimer horloge;
        horloge.start();
        travail();
        durees.push_back(double(horloge.nsecsElapsed()) / 1e6);
    }
    std::sort(durees.begin(), durees.end());
    return durees[durees.size() / 2];
}

void mesurerMoteur(const DbConfig& config, QTextStream& out)
{
    Connection c(config);
    QElapsedTimer horloge;
    horloge.start();
    remplir(c);
    out << config.describe() << ": " << kLignes << " lines written in " << horloge.elapsed() << " ms\n";
    size_t trouvees = 0;
    int numero = 0;
    const auto ligne = [&](const char* quoi, double ms) {
        out << "  " << QString::fromLatin1(quoi).leftJustified(44) << QString::number(ms, 'f', 2) << " ms (" << trouvees
            << " found)\n";
        out.flush();
    };
    ligne("find company C3 number 12345 and read it", mesurer(50, [&] {
              const auto cles = rechercherEnveloppes(c, {.encomp = "C3", .ennume = "12345"});
              trouvees = cles.size() * lireEnveloppe(c, cles.front()).size();
          }));
    ligne("find period 200207", mesurer(20, [&] { trouvees = rechercherEnveloppes(c, {.enperi = "200207"}).size(); }));
    ligne("find company C1, period 200207",
          mesurer(20, [&] { trouvees = rechercherEnveloppes(c, {.encomp = "C1", .enperi = "200207"}).size(); }));
    ligne("find unit E77, period 200106",
          mesurer(50, [&] { trouvees = rechercherEnveloppes(c, {.encoeq = "E77", .enperi = "200106"}).size(); }));
    ligne("next number of company C2", mesurer(50, [&] {
              numero = prochainNumero(c, "C2");
              trouvees = 1;
          }));
    ligne("highest stored odometer of unit E77", mesurer(50, [&] { trouvees = odometreStocke(c, "E77") > 0; }));

    std::vector<LigneEnveloppe> lignes(100);
    for (int i = 0; i < 100; ++i) {
        LigneEnveloppe& l = lignes[size_t(i)];
        l.entype = store::lineTypeCode(i % 2 ? store::LineType::Fuel : store::LineType::Distance);
        l.enfour = QStringLiteral("PETRO");
        l.enlieu = QStringLiteral("LAVAL");
        l.ennufa = QStringLiteral("F-%1").arg(i);
        l.enprov = QStringLiteral("QC");
        l.endtfa = QDate(2004, 3, 2);
        l.enquan = 500000 + i;
        l.entaux = 500100 + i;
        l.enmont = 100;
        l.endevi = QStringLiteral("K");
    }
    ligne("save a new 100-line trip sheet", mesurer(20, [&] {
              const Entete e{"C2", prochainNumero(c, "C2"), "E77", 12, QDate(2004, 3, 5), 200403};
              trouvees = size_t(ecrireEnveloppe(c, e, lignes) > 0) * lignes.size();
          }));
    const Entete modifiee{"C2", qint16(numero), "E77", 12, QDate(2004, 3, 5), 200403};
    ligne("save a modified 100-line trip sheet", mesurer(20, [&] {
              // Read as a window does before it saves a correction over it.
              const CleEnveloppe cle{"C2", qint16(numero)};
              ecrireEnveloppe(c, modifiee, lignes, EnveloppeLue{cle, lireEnveloppe(c, cle)});
              trouvees = lignes.size();
          }));
}

} // namespace

int main(int argc, char** argv) { return measureOnEngines(argc, argv, mesurerMoteur); }
