// How quickly the trip-sheet screen is ready, and how it scrolls a long trip
// sheet: windows opened one after another, then a trip sheet of 2,000 lines
// found, shown and scrolled line by line down to its end and back, each step
// painted before the next.
//   QT_QPA_PLATFORM=offscreen build/bench/tripsheetscreenbench [lines] [windows]
#include "app/appcontext.h"
#include "app/desktop.h"
#include "store/schemaupgrade.h"
#include "tripsheets/enveloppes.h"
#include "tripsheets/screens/frmenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

using namespace store;

namespace {

void fill(const DbConfig& config, int lines)
{
    Connection connection(config);
    ensureSchema(connection);
    connection.exec(QStringLiteral("INSERT INTO ltcomp (cocomp, conom1) VALUES (?, ?)"), {"TR", "TRANSPORT ROY"});
    connection.exec(QStringLiteral("INSERT INTO equipt (eqcode, eqodom, eqkmto) VALUES (?, ?, ?)"),
                    {"T100", "K", 98000.0});
    std::vector<tripsheets::LigneEnveloppe> lignes;
    for (int i = 0; i < lines; ++i) {
        tripsheets::LigneEnveloppe l;
        l.entype = store::lineTypeCode(i % 3 == 0 ? store::LineType::Distance : store::LineType::Fuel);
        l.enprov = QStringLiteral("QC");
        l.endtfa = QDate(2004, 3, 1 + i % 28);
        l.enquan = 100 + i;
        l.entaux = l.estDistance() ? 400 + i : 0.689;
        l.enmont = l.estDistance() ? 300 : l.enquan * l.entaux;
        l.endevi = l.estDistance() ? QStringLiteral("K") : QStringLiteral("C");
        if (!l.estDistance()) {
            l.enfour = QStringLiteral("PETRO");
            l.enlieu = QStringLiteral("LAVAL");
            l.ennufa = QStringLiteral("F-%1").arg(i);
        }
        lignes.push_back(l);
    }
    tripsheets::ecrireEnveloppe(connection, {"TR", 1, "T100", 12, QDate(2004, 3, 5), 200403}, lignes);
}

// Lets the window system lay out and paint what changed, as the event loop would.
void peindre(QWidget* window)
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : double(values[values.size() / 2]);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int windows = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 20;
    QTemporaryDir dir;
    store::Bilingual error;
    const DbConfig config = DbConfig::fromLocation(dir.filePath(QStringLiteral("bench.mdb")), {}, &error);
    fill(config, lines);
    SystemDesktop desktop;
    AppContext context{ProgramState{}, Settings::load(QString()), config, desktop, QString(), {}};
    context.state.LangueUsager = QStringLiteral("F");
    context.state.CompagnieUsager = QStringLiteral("TR");
    QTextStream out(stdout);

    std::vector<qint64> opens;
    for (int i = 0; i < windows; ++i) {
        QElapsedTimer clock;
        clock.start();
        frmEnv window(context);
        window.show();
        peindre(&window);
        opens.push_back(clock.nsecsElapsed() / 1000);
    }
    out << windows << " windows opened and painted: first " << opens.front() / 1000.0 << " ms, median "
        << median(opens) / 1000.0 << " ms, slowest " << *std::max_element(opens.begin(), opens.end()) / 1000.0
        << " ms\n";

    frmEnv window(context);
    window.show();
    peindre(&window);
    QElapsedTimer clock;
    clock.start();
    window.findChild<QPushButton*>(QStringLiteral("cmdRequete"))->click();
    window.findChild<QPushButton*>(QStringLiteral("cmdLancer"))->click();
    peindre(&window);
    out << "trip sheet of " << window.lignes().NbLignes() - 1
        << " lines found, read and shown: " << clock.nsecsElapsed() / 1e6 << " ms\n";

    auto* vs = window.findChild<QScrollBar*>(QStringLiteral("VS"));
    std::vector<qint64> steps;
    std::vector<qint64> rows; // the rows refilled, before painting
    clock.restart();
    for (int value = vs->minimum() + 1; value <= vs->maximum(); ++value) {
        QElapsedTimer step;
        step.start();
        vs->setValue(value);
        rows.push_back(step.nsecsElapsed() / 1000);
        peindre(&window);
        steps.push_back(step.nsecsElapsed() / 1000);
    }
    for (int value = vs->maximum() - 1; value >= vs->minimum(); --value) {
        QElapsedTimer step;
        step.start();
        vs->setValue(value);
        peindre(&window);
        steps.push_back(step.nsecsElapsed() / 1000);
    }
    const qint64 total = clock.elapsed();
    out << steps.size() << " scroll steps, down to the end and back, painted: " << total << " ms in all, median "
        << median(steps) / 1000.0 << " ms, slowest " << *std::max_element(steps.begin(), steps.end()) / 1000.0
        << " ms per line; rows refilled in a median " << median(rows) / 1000.0 << " ms\n";
    return 0;
}
