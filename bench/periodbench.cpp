// How long the period close takes: a register requested and posted over
// 100,000 trip-sheet lines of a few hundred units in one period, and the IFTA
// return over 1,000,000 posted totals, its two reports to PDF, and the mileage
// and purchases reports to PDF. SQLite in a temporary file; PostgreSQL
// too when TORVA_BENCH_PG holds a server location, in a database of its own
// that is dropped afterwards.
//   build/bench/periodbench [lines] [posted rows]
#include "period/ifta.h"
#include "period/iftareports.h"
#include "period/posting.h"
#include "period/registre.h"
#include "period/worksession.h"
#include "report/reportpainter.h"
#include "store/backup.h"
#include "store/schemaupgrade.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <ctime>

using namespace store;

namespace {

// Rows made by the engine itself from a counter: filling the store is not what
// is measured.
const QString kCounter = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) ");
const QString kTwentyCodes = QStringLiteral("'QCONNBNSABBCMBSKNYVTMEPANJOHMIILINWITXCA'");

void fillLines(Connection& c, int lines)
{
    // Ten lines a trip sheet, 300 units, one line in two a distance (one in
    // four of them in miles), the others fuel bought in four jurisdictions.
    c.exec(kCounter + QStringLiteral(
                          "INSERT INTO ltfuen (encomp, ennume, encoeq, enchau, endate, enperi, entype, enfour, enlieu, "
                          "enprov, ennufa, endtfa, enquan, entaux, enmont, endevi) "
                          "SELECT 'TR', i / 10, 'U' || CAST(i % 300 AS TEXT), 7, '2024-03-31', 202403, "
                          "CASE WHEN i % 2 = 0 THEN 'MI' ELSE 'CA' END, "
                          "CASE WHEN i % 2 = 0 THEN NULL ELSE 'ESSO' END, "
                          "CASE WHEN i % 2 = 0 THEN NULL ELSE 'RIMOUSKI' END, "
                          "SUBSTR(%1, 2 * (i % 4) + 1, 2), CAST(i AS TEXT), '2024-03-15', "
                          "CASE WHEN i % 2 = 0 THEN i ELSE 100 + i % 50 END, "
                          "CASE WHEN i % 2 = 0 THEN i + 250 WHEN i % 3 = 0 THEN 0 ELSE 1.459 END, "
                          "CASE WHEN i % 2 = 0 THEN 250 ELSE (100 + i % 50) * 1.459 END, "
                          "CASE WHEN i % 2 = 1 THEN 'C' WHEN i % 8 = 0 THEN 'M' ELSE 'K' END FROM n")
                          .arg(kTwentyCodes),
           {lines - 1});
}

void fillPosted(Connection& c, int rows)
{
    // 1,000 units in 20 jurisdictions over as many months as it takes.
    c.exec(kCounter + QStringLiteral("INSERT INTO ltfukm (kmcomp, kmcoeq, kmetat, kmperi, kmfuel, kmdist) "
                                     "SELECT 'IF', 'E' || CAST(i % 1000 AS TEXT), "
                                     "SUBSTR(%1, 2 * ((i / 1000) % 20) + 1, 2), "
                                     "(2000 + (i / 20000) / 12) * 100 + (i / 20000) % 12 + 1, "
                                     "100 + i % 37, 350 + i % 113 FROM n")
                          .arg(kTwentyCodes),
           {rows - 1});
    c.exec(QStringLiteral("UPDATE ltetat SET ettxfc = 0.2, ettxfa = CASE WHEN etpays = 'U' THEN 0.05 ELSE 0 END"));
}

// Wall time, and this process's processor time: on a machine shared with other
// work the first varies, the second much less. A server's own work shows in
// the first only.
class Stopwatch {
public:
    Stopwatch() { restart(); }
    void restart()
    {
        m_wall.start();
        m_cpu = std::clock();
    }
    QString lap()
    {
        const QString text = QStringLiteral("%1 ms (processor %2 ms)")
                                 .arg(m_wall.elapsed())
                                 .arg(qint64(std::clock() - m_cpu) * 1000 / CLOCKS_PER_SEC);
        restart();
        return text;
    }

private:
    QElapsedTimer m_wall;
    std::clock_t m_cpu;
};

report::PrintContext printContext(const QString& title)
{
    return {title, QDate::currentDate(), QLocale(QLocale::French, QLocale::Canada), QString()};
}

// Lays the document out and writes it, with the time of each step.
QString toPdf(const std::function<report::Document()>& layOut, const QString& file)
{
    Stopwatch clock;
    const report::Document document = layOut();
    const QString laidOut = clock.lap();
    report::writePdf(document, file);
    return QStringLiteral("%1 page(s), read and laid out %2, written %3")
        .arg(document.pages.size())
        .arg(laidOut, clock.lap());
}

void run(const DbConfig& config, const QString& engine, int lines, int posted)
{
    QTextStream out(stdout);
    Connection c(config);
    ensureSchema(c);
    Stopwatch clock;
    {
        TransactionGuard transaction(c);
        fillLines(c, lines);
        fillPosted(c, posted);
        transaction.commit();
    }
    if (config.isPostgres())
        c.exec(QStringLiteral("ANALYZE"));
    out << engine << ": store filled in " << clock.lap() << "\n";
    out.flush();

    const period::WorkSession session = period::newWorkSession();
    Stopwatch total;
    const period::RegisterSelection selection = period::requestRegister(c, session, {"TR", "202403"});
    out << "  register of " << selection.lines.size() << " lines: " << clock.lap() << "\n";
    const period::JournalStamp stamp{QStringLiteral("bench"), QDateTime::currentDateTime()};
    const period::PostingSummary summary = period::postRegister(c, selection, stamp, [&](period::PostingStep step) {
        static const char* const before[] = {"",       "verified",  "journal and kept lines", "odometers",
                                             "totals", "purchases", "lines deleted"};
        if (step != period::PostingStep::Verify)
            out << "    " << before[int(step)] << ": " << clock.lap() << "\n";
    });
    out << "  posting of " << summary.linesPosted << " lines, " << summary.odometers << " units: " << clock.lap()
        << "\n  together: " << total.lap() << "\n";
    out.flush();

    const period::IftaResult result = period::computeIfta(c, session, {"IF", "200001", "209912"});
    out << "  IFTA over " << posted << " posted rows (" << result.lines.size()
        << " lines, C = " << result.averageConsumption.toString() << "): " << clock.lap() << "\n";
    period::computeIfta(c, session, {"IF", "200001", "209912"});
    out << "  the same again, replacing the first: " << clock.lap() << "\n";
    out.flush();

    QTemporaryDir dir;
    const period::IftaRequest all{"IF", "200001", "209912"};
    out << "  the two IFTA reports to PDF: "
        << toPdf([&] { return period::iftaDocument(config, session, all, printContext(period::titreFuelTaxes(all, false))); },
                 dir.filePath(QStringLiteral("ifta.pdf")))
        << "\n";
    const auto report = [&](const report::Definition& definition, const QVariantList& values) {
        return toPdf(
            [&] {
                return report::paginate(definition.layout, report::run(c, definition.command, values),
                                        printContext(period::titrePeriodes(all, false)));
            },
            dir.filePath(definition.layout.name + QStringLiteral(".pdf")));
    };
    out << "  mileage report over " << posted
        << " posted rows to PDF: " << report(period::milEquipReport(), period::milEquipValues(all)) << "\n";
    const period::IftaRequest posting{"TR", "202403", "202403"};
    out << "  purchases report of the posted register to PDF: "
        << report(period::achatsCarbReport(), period::achatsCarbValues(posting)) << "\n";
    period::releaseWorkSession(c, session);
    out.flush();

    if (config.isPostgres())
        return;
    int slices = 0;
    clock.restart();
    store::backupSqlite(config.path, dir.filePath(QStringLiteral("copy.mdb")), [&](int, int) { ++slices; });
    out << "  backup of the " << QFileInfo(config.path).size() / (1024 * 1024) << " MB store in " << slices
        << " slices: " << clock.lap() << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    // The PDF needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int posted = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000000;
    QTemporaryDir dir;
    store::Bilingual error;
    run(DbConfig::fromLocation(dir.filePath(QStringLiteral("bench.mdb")), {}, &error), QStringLiteral("SQLite"), lines,
        posted);

    const QString location = qEnvironmentVariable("TORVA_BENCH_PG");
    if (location.isEmpty())
        return 0;
    const DbConfig admin = DbConfig::fromLocation(location, {}, &error);
    if (!error.isEmpty()) {
        QTextStream(stderr) << error.french << '\n';
        return 1;
    }
    // A database name cannot be bound; this one is made of digits only.
    const QString name = QStringLiteral("torva_bench_%1").arg(QCoreApplication::applicationPid());
    {
        Connection c(admin);
        c.exec(QStringLiteral("CREATE DATABASE ") + name);
    }
    DbConfig config = admin;
    config.name = name;
    try {
        run(config, QStringLiteral("PostgreSQL"), lines, posted);
    } catch (const Error& e) {
        QTextStream(stderr) << e.text() << '\n';
    }
    Connection c(admin);
    c.exec(QStringLiteral("DROP DATABASE ") + name);
    return 0;
}
