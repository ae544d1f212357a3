/*
 * Drives the GPS distance window end to end on a demo database. A generated CSV track is chosen
 * through a queued open-file answer, the computation is run and awaited on calculTermine, and then
 * the result table, the flag list, the map, the saved files and trip-sheet creation are checked.
 * Each test builds its own TestApp, fills it with period::fillDemo through a short-lived
 * connection, then opens the window on the same context. The file and save dialogs take their
 * answers from app.desktop queues filled before the click that opens them. Every message box shown
 * lands in app.desktop.boxes, so an empty list means the run said nothing.
 */
#include "gps/gpsmap.h"
#include "gps/screens/cartegps.h"
#include "gps/screens/frmgpsdistance.h"
#include "period/demodatabase.h"
#include "screendriver.h"
#include "testapp.h"
#include "testdatabase.h"
#include "tripsheets/screens/frmenv.h"

#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// T102 east along 44.2° N from New York through Vermont and New Hampshire
// into Maine, a ping a minute with its odometer, and the signal lost for
// twenty minutes in Vermont.
QByteArray threeBorders()
{
    // The header has an odometer column in kilometres, so each row's distance can come from the
    // odometer, as the check on column 8 expects.
    QByteArray csv = "Unit,Timestamp,Lat,Lon,Odometer (km)\n";
    // Times are written as UTC with Qt::ISODate, so each carries the Z that the track readers
    // require of a time.
    QDateTime at(QDate(2026, 9, 14), QTime(13, 0), Qt::UTC);
    double odometer = 188100;
    int i = 0;
    // One ping per 0.02° of longitude. The bound is tested against an accumulated double, and no
    // check here depends on the exact number of pings.
    for (double lon = -74.6; lon <= -70.4; lon += 0.02, ++i) {
        // The step is taken before the row is written, so the first ping comes a minute after
        // 13:00. Step i == 80, near -73.0°, lasts twenty minutes: this is the gap the flag checks
        // look for.
        at = at.addSecs(i == 80 ? 20 * 60 : 60);
        // The reading is raised before it is written, so the first reading is 188101.6, the start
        // the tests expect. A step of 1.6 km is close to the roughly 1.596 km that 0.02° of
        // longitude spans at 44.2° N.
        odometer += 1.6;
        // Longitude is written to four decimals and the odometer to one, then the line is turned
        // into UTF-8 bytes.
        csv += QStringLiteral("T102,%1,44.2,%2,%3\n")
                   .arg(at.toString(Qt::ISODate))
                   .arg(lon, 0, 'f', 4)
                   .arg(odometer, 0, 'f', 1)
                   .toUtf8();
    }
    return csv;
}

// Writes the bytes whole. A failed open or a short write fails the running test.
void write(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.write(bytes) == bytes.size());
}

// T102's track written and chosen in the window, for company DM.
void chooseTrack(TestApp& app, frmGpsDistance& window, const QString& track)
{
    write(track, threeBorders());
    drive::show(&window);
    // Queued before the Add click, which asks the desktop for files to open and gets this list.
    app.desktop.openFiles.enqueue({track});
    drive::click(&window, QStringLiteral("cmdAjouter"));
    drive::type(&window, QStringLiteral("txtcocomp"), QStringLiteral("DM"));
}

// Runs the computation and waits for it to end.
void compute(frmGpsDistance& window)
{
    // The spy exists before the click, so an end signalled during the click itself is still
    // counted.
    QSignalSpy ended(&window, &frmGpsDistance::calculTermine);
    drive::click(&window, QStringLiteral("cmdCalculer"));
    // Polls while processing events until exactly one end has been seen, and fails after 60 s.
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
}

// Returns the texts of column c from top to bottom, one per row. Each cell is expected to hold an
// item.
QStringList column(QTableWidget* table, int c)
{
    QStringList cells;
    for (int r = 0; r < table->rowCount(); ++r)
        cells << table->item(r, c)->text();
    return cells;
}

} // namespace

// The slots run in declaration order on one object, so m_dir lives across all four tests. Each
// test names its own file inside it.
class tst_frmgpsdistance : public QObject {
    Q_OBJECT
private slots:
    // Some times are formatted from local time, such as the flag text in
    // shownInTheProfilesLanguage. With TZ set to UTC they read the same as the track.
    void initTestCase() { qputenv("TZ", "UTC"); }
    void computedShownAndSaved();
    // One row per database engine, read by the test as its engine column.
    void tripSheetsAfterTheQuestion_data() { testdb::addEngineRows(); }
    void tripSheetsAfterTheQuestion();
    void cancelledRunLeavesNothing();
    void shownInTheProfilesLanguage();

private:
    // Removed with the test object, together with every track and saved file written inside it.
    QTemporaryDir m_dir;
};

// Files chosen, computed: the jurisdictions in travel order, the gap's flag
// shown on the map when clicked, the report and the map saved.
void tst_frmgpsdistance::computedShownAndSaved()
{
    // SQLite database with profile E, whose window reads in English, as the title check shows.
    TestApp app(QStringLiteral("sqlite"), QStringLiteral("E"));
    {
        // The connection ends with its scope, before the window works on the same database.
        store::Connection c(app.context.database);
        period::fillDemo(c);
    }
    const QString track = m_dir.filePath("three.csv");
    write(track, threeBorders());
    frmGpsDistance window(app.context);
    drive::show(&window);
    QCOMPARE(window.windowTitle(), QStringLiteral("GPS distance"));
    // Compute stays off until a file is listed.
    QVERIFY(!drive::button(&window, QStringLiteral("cmdCalculer"))->isEnabled());
    app.desktop.openFiles.enqueue({track});
    drive::click(&window, QStringLiteral("cmdAjouter"));
    QCOMPARE(window.findChild<QListWidget*>(QStringLiteral("lstFichiers"))->count(), 1);
    drive::type(&window, QStringLiteral("txtcocomp"), QStringLiteral("DM"));
    compute(window);
    // No message box appears during the run. If one does, the failure prints the texts of all
    // boxes.
    QVERIFY2(app.desktop.boxes.isEmpty(), qPrintable(app.desktop.texts().join('\n')));

    auto* table = window.findChild<QTableWidget*>(QStringLiteral("tblResultats"));
    // The rows run in travel order, west to east, one per jurisdiction crossed.
    QCOMPARE(column(table, 1), (QStringList{"NY", "VT", "NH", "ME"}));
    // Column 8 names where each row's distance came from; all four rows come from the odometer.
    QCOMPARE(column(table, 8), QStringList(4, QStringLiteral("odometer")));
    // The jurisdictions share the odometer's change exactly, to the tenth.
    const QStringList starts = column(table, 6);
    // Each row starts at the reading where the row before it ended, so no odometer distance is
    // lost or counted twice between jurisdictions.
    const QStringList ends = column(table, 7);
    for (int r = 1; r < 4; ++r)
        QCOMPARE(starts[r], ends[r - 1]);
    // The first row begins at the first reading, 188100 + 1.6.
    QCOMPARE(starts[0], QStringLiteral("188101.6"));
    double km = 0;
    for (const QString& cell : column(table, 2))
        km += cell.toDouble();
    // The shown kilometres of the four rows add up to the whole odometer change, within 0.003 km.
    QVERIFY(std::abs(km - (ends[3].toDouble() - 188101.6)) < 0.003);

    auto* flags = window.findChild<QListWidget*>(QStringLiteral("lstSignalements"));
    const std::vector<gps::FlagEvent>& events = window.resultat()->flags;
    // The list has one item per flag event, in the order of resultat()->flags, so an event's index
    // is also its row in the list.
    QCOMPARE(flags->count(), int(events.size()));
    const auto gap = std::find_if(events.begin(), events.end(),
                                  [](const gps::FlagEvent& e) { return e.flag == gps::Flag::Gap; });
    QVERIFY(gap != events.end());
    const int row = int(gap - events.begin());
    auto* map = window.findChild<CarteGps*>(QStringLiteral("carte"));
    // The map's zone before the click, kept so the test can show that the click zooms in.
    const QRectF whole = map->zone();
    // Scrolled into view so that the click's point lies on the item.
    flags->scrollToItem(flags->item(row));
    QTest::mouseClick(flags->viewport(), Qt::LeftButton, {}, flags->visualItemRect(flags->item(row)).center());
    // The map now shows that flag. Its zone is under a quarter of the whole width and holds the
    // gap's position in the map's Lambert coordinates.
    QCOMPARE(map->signalementMontre(), row);
    QVERIFY(map->zone().width() < whole.width() / 4);
    QVERIFY(map->zone().contains(gps::lambert(gap->where)));

    const QString csv = m_dir.filePath("report.csv");
    const QString png = m_dir.filePath("map.png");
    // Each save answer is queued just before the button that asks for it: CSV first, then PNG.
    app.desktop.saveFiles.enqueue(csv);
    drive::click(&window, QStringLiteral("cmdRapportCsv"));
    app.desktop.saveFiles.enqueue(png);
    drive::click(&window, QStringLiteral("cmdCartePng"));
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith("unit,date,jurisdiction,km,miles,"));
    // The PNG decodes to a non-null image.
    QVERIFY(!QImage(png).isNull());
    // A save over the file read is refused, and leaves it as it was.
    app.desktop.saveFiles.enqueue(track);
    // Saving the PDF over the track that was read. The one box is the refusal, and it is the first
    // box shown in this test.
    drive::click(&window, QStringLiteral("cmdCartePdf"));
    QCOMPARE(app.desktop.boxes.size(), 1);
    QFile kept(track);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The track file is byte for byte as it was written.
    QCOMPARE(kept.readAll(), threeBorders());

    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

// The question says how many sheets and lines: No creates nothing, Yes
// creates them and opens the first for review, its lines those of the table.
void tst_frmgpsdistance::tripSheetsAfterTheQuestion()
{
    // The same flow runs on each engine, with profile F, whose question below is in French.
    QFETCH(QString, engine);
    TestApp app(engine, QStringLiteral("F"));
    {
        store::Connection c(app.context.database);
        period::fillDemo(c);
    }
    frmGpsDistance window(app.context);
    chooseTrack(app, window, m_dir.filePath("sheets.csv"));
    // Period 202609, typed here, is the period the question names.
    drive::type(&window, QStringLiteral("txtperiode"), QStringLiteral("202609"));
    drive::type(&window, QStringLiteral("txtchauffeur"), QStringLiteral("102"));
    compute(window);
    QVERIFY2(app.desktop.boxes.isEmpty(), qPrintable(app.desktop.texts().join('\n')));
    // Counts the distinct sheet numbers (ennume) among the ltfuen lines for unit T102.
    const auto sheets = [&] {
        return testdb::scalar(app.context.database,
                              QStringLiteral("SELECT COUNT(DISTINCT ennume) FROM ltfuen WHERE encoeq = 'T102'"))
            .toInt();
    };
    // Counted after the computation, so only the button's effect is measured.
    const int before = sheets();

    app.desktop.answers.enqueue(QMessageBox::No);
    drive::click(&window, QStringLiteral("cmdEnveloppes"));
    QCOMPARE(app.desktop.boxes.size(), 1);
    // One sheet and four lines: one line per table row, that is, one per jurisdiction.
    QCOMPARE(app.desktop.boxes[0].text,
             QStringLiteral("Créer 1 enveloppe(s) de la période 202609 avec 4 ligne(s) de distance ?"));
    // With No, the count is unchanged and no sheet window is open.
    QCOMPARE(sheets(), before);
    QVERIFY(!window.revue());

    app.desktop.answers.enqueue(QMessageBox::Yes);
    drive::click(&window, QStringLiteral("cmdEnveloppes"));
    // The question is asked again before anything is created, hence a second box.
    QCOMPARE(app.desktop.boxes.size(), 2);
    QCOMPARE(sheets(), before + 1);
    QVERIFY(window.revue());
    const tripsheets::Lignes& lines = window.revue()->lignes();
    QStringList shown;
    // Lines are numbered from 1 to NbLignes. Lines with an empty enprov are skipped, and the rest
    // must match the table's jurisdictions in order.
    for (int n = 1; n <= lines.NbLignes(); ++n)
        if (!lines.ligne(n).enprov.isEmpty())
            shown << lines.ligne(n).enprov;
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("tblResultats"));
    QCOMPARE(shown, column(table, 1));
    // Closed so that it does not outlive the test's app.
    window.revue()->close();
}

// Cancelled mid-way: nothing shown, nothing said, ready to run again.
void tst_frmgpsdistance::cancelledRunLeavesNothing()
{
    // Default TestApp: this test checks no language.
    TestApp app;
    {
        store::Connection c(app.context.database);
        period::fillDemo(c);
    }
    const QString track = m_dir.filePath("long.csv");
    {
        QFile f(track);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // No odometer column, so the run measures the track itself.
        f.write("Unit,Timestamp,Lat,Lon\n");
        const qint64 start = QDateTime(QDate(2026, 9, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
        // 400,000 pings 30 s apart, about 139 days of track, so the computation is still running
        // when Stop is clicked. The latitudes cycle through 1000 values from 45.0 to 45.0999 along
        // the meridian -73.5.
        for (int i = 0; i < 400000; ++i)
            f.write(QStringLiteral("T101,%1,%2,-73.5\n")
                        .arg(QDateTime::fromSecsSinceEpoch(start + i * 30, Qt::UTC).toString(Qt::ISODate))
                        .arg(45.0 + (i % 1000) * 0.0001, 0, 'f', 4)
                        .toUtf8());
    }
    frmGpsDistance window(app.context);
    drive::show(&window);
    app.desktop.openFiles.enqueue({track});
    drive::click(&window, QStringLiteral("cmdAjouter"));
    drive::type(&window, QStringLiteral("txtcocomp"), QStringLiteral("DM"));
    // The spy is set before Compute, so the end that follows the stop is counted.
    QSignalSpy ended(&window, &frmGpsDistance::calculTermine);
    drive::click(&window, QStringLiteral("cmdCalculer"));
    // The computation is still running after the click returns, and Compute is disabled meanwhile.
    QVERIFY(window.enCalcul());
    QVERIFY(!drive::button(&window, QStringLiteral("cmdCalculer"))->isEnabled());
    // Stop, then wait up to 60 s for the single end signal.
    drive::click(&window, QStringLiteral("cmdArreter"));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    // A cancelled run leaves no result, no message and an empty table. Compute is enabled again
    // and trip-sheet creation stays off.
    QVERIFY(!window.resultat());
    QVERIFY(app.desktop.boxes.isEmpty());
    QCOMPARE(window.findChild<QTableWidget*>(QStringLiteral("tblResultats"))->rowCount(), 0);
    QVERIFY(drive::button(&window, QStringLiteral("cmdCalculer"))->isEnabled());
    QVERIFY(!drive::button(&window, QStringLiteral("cmdEnveloppes"))->isEnabled());
}

// A French profile reads its figures with a comma; a flag outside every
// jurisdiction reads without a hole where the jurisdiction would be.
void tst_frmgpsdistance::shownInTheProfilesLanguage()
{
    // Profile F: figures are written with a decimal comma.
    TestApp app(QStringLiteral("sqlite"), QStringLiteral("F"));
    {
        store::Connection c(app.context.database);
        period::fillDemo(c);
    }
    frmGpsDistance window(app.context);
    chooseTrack(app, window, m_dir.filePath("french.csv"));
    compute(window);
    QVERIFY2(app.desktop.boxes.isEmpty(), qPrintable(app.desktop.texts().join('\n')));

    auto* table = window.findChild<QTableWidget*>(QStringLiteral("tblResultats"));
    // 188101,6 is the same first reading as in computedShownAndSaved, written with a comma.
    QCOMPARE(column(table, 6).first(), QStringLiteral("188101,6"));
    // The whole cell must be digits, a comma and digits, with no grouping separator and no sign.
    const QRegularExpression figure(QStringLiteral("^\\d+,\\d+$"));
    // Columns 2, 3, 6 and 7 hold figures.
    for (int c : {2, 3, 6, 7})
        for (const QString& cell : column(table, c))
            QVERIFY2(figure.match(cell).hasMatch(), qPrintable(cell));

    auto* flags = window.findChild<QListWidget*>(QStringLiteral("lstSignalements"));
    const std::vector<gps::FlagEvent>& events = window.resultat()->flags;
    // A gap outside every jurisdiction, whose jurisdiction field is empty.
    const auto gap = std::find_if(events.begin(), events.end(), [](const gps::FlagEvent& e) {
        return e.flag == gps::Flag::Gap && e.jurisdiction.isEmpty();
    });
    QVERIFY(gap != events.end());
    // Local time, which is UTC here because of initTestCase.
    const QString when = QDateTime::fromMSecsSinceEpoch(gap->msecs).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // Unit, time and the flag's French name, separated by two spaces each, with no empty slot
    // where the jurisdiction would be.
    QCOMPARE(flags->item(int(gap - events.begin()))->text(), QStringLiteral("T102  %1  trou").arg(when));
}

// Builds the application object the window needs and runs the slots. The moc include compiles the
// Q_OBJECT class declared in this file.
QTEST_MAIN(tst_frmgpsdistance)
#include "tst_frmgpsdistance.moc"
