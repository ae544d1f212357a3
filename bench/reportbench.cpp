// How long a long listing takes: 10,000 suppliers read, laid out, shown on
// their first preview page and written to PDF.
//   QT_QPA_PLATFORM=offscreen build/bench/reportbench [rows]
#include "app/desktop.h"
#include "app/reportwindow.h"
#include "reference/listingreports.h"
#include "report/reportpainter.h"
#include "store/schemaupgrade.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

using namespace store;
using namespace store::report;

namespace {

// Inserts `rows` suppliers of company TR and commits them together at the end. Codes are padded to
// five digits so that they sort in insert order: i = 42 gives F00042, branch SUCCURSALE 42 and
// frspec AQ, since 42 % 26 = 16.
void fill(const DbConfig& config, int rows)
{
    Connection connection(config);
    ensureSchema(connection);
    TransactionGuard transaction(connection);
    for (int i = 0; i < rows; ++i)
        connection.exec(QStringLiteral("INSERT INTO ltfour (frcomp, frcode, frnom1, frnom2, frcon1, frcon2, fradr1, "
                                       "fradr2, frvill, frprov, frpost, frtel1, frtel2, frfax0, frdevi, frtaxe, "
                                       "frzone, frspec, fresco, frnbjr, frjnet) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {"TR",
                         QStringLiteral("F%1").arg(i, 5, 10, QLatin1Char('0')),
                         QStringLiteral("POSTE D'ESSENCE NO %1").arg(i),
                         QStringLiteral("SUCCURSALE %1").arg(i % 97),
                         QStringLiteral("JEAN TREMBLAY"),
                         QStringLiteral("MARIE GAGNON"),
                         QStringLiteral("%1 BOUL. INDUSTRIEL").arg(100 + i % 900),
                         QStringLiteral("C.P. 123"),
                         QStringLiteral("RIMOUSKI"),
                         "QC",
                         "G5L 1A1",
                         "418-555-0101",
                         "418-555-0102",
                         "418-555-0199",
                         "C",
                         "O",
                         "1",
                         QStringLiteral("A%1").arg(QChar('A' + i % 26)),
                         2.5,
                         30.0,
                         45.0});
    transaction.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The first argument sets the supplier count; text that is not a number reads as 0 and leaves
    // the table empty.
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    store::Bilingual error;
    const DbConfig config = DbConfig::fromLocation(dir.filePath(QStringLiteral("bench.mdb")), {}, &error);
    fill(config, rows);
    SystemDesktop desktop;
    QTextStream out(stdout);
    out << rows << " suppliers\n";

    for (const char* name : {"FournisseurReport_S", "FournisseurReport_D"}) {
        const Definition& report = *find(reference::listingReports(), QString::fromLatin1(name));
        // The clock is not restarted before the window is shown, so `ran`, `laidOut` and `shown`
        // are all counted from the start of the command. Each step's own time is the difference
        // between two of them.
        QElapsedTimer clock;
        clock.start();
        const Result result = run(config, report.command, {"AAAAAA", "ZZZZZZ", "AA", "ZZ"});
        const qint64 ran = clock.elapsed();
        const PrintContext context{{},
                                   QDate::currentDate(),
                                   QLocale(QLocale::French, QLocale::Canada),
                                   QApplication::applicationDirPath() + QStringLiteral("/..")};
        Document document = paginate(report.layout, result, context);
        const qint64 laidOut = clock.elapsed();
        const int pages = int(document.pages.size());
        // The document is moved into the window, so from here on the PDF is written from
        // `window.document()` and not from the local `document`.
        ReportWindow window(std::move(document), desktop, false);
        window.show();
        // Grabbing the window paints it into an image, so the first page has been drawn before
        // `shown` is read.
        const QImage firstPage = window.grab().toImage();
        const qint64 shown = clock.elapsed();

        // Restarted so that the PDF's time stands alone and is not added to the preview's.
        clock.restart();
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(QString::fromLatin1(name)));
        writePdf(window.document(), pdf);
        const qint64 written = clock.elapsed();

        // The file size is divided by 1024 in whole numbers, so a PDF under 1 KiB prints as 0.
        out << name << ": " << result.detail.rows.size() << " rows, " << pages << " pages\n"
            << "  command run            " << ran << " ms\n"
            << "  laid out               " << laidOut - ran << " ms\n"
            << "  first page on screen   " << shown << " ms from the start (window " << shown - laidOut << " ms)\n"
            << "  PDF written            " << written << " ms, " << QFileInfo(pdf).size() / 1024 << " KiB\n";
        out.flush();
    }
    return 0;
}
