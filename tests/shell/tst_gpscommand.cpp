/*
 * Runs the program's GPS distance and trip sheet commands end to end against a demo database, then
 * checks exit codes, messages and output files. initTestCase builds that database once in the
 * temporary directory, and every slot writes its tracks and outputs there. tripSheets builds a
 * second database so that the trip sheet it posts leaves the first one untouched. The two helpers
 * write a track file and read an output back as text. As the slots expect them, exit code 0 marks
 * success, 1 marks refused data and 2 marks a refused command line.
 */
#include "store/csv.h"
#include "testapp.h"
#include "testfiles.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A failed QVERIFY here returns only from this helper, so the calling slot goes on and fails later
// on the file it expected.
void write(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString read(const QString& file)
{
    QFile f(file);
    // An output that was never written reads as an empty string, so the checks on it fail instead
    // of aborting.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// --gps-distance from the command line, on the demo company's units.
class TestGpsCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Fixed so that dates taken from the timestamps do not depend on the time zone of the
        // machine running the tests.
        qputenv("TZ", "UTC");
        // Every slot but tripSheets reads this demo database.
        QVERIFY(runProgram({"--demo", m_dir.filePath("demo.mdb")}).code == 0);
    }

    // A unit driving north from North Dakota into Manitoba: the rows, their
    // odometer (in miles, from the header) and the audit trail.
    void distanceAsCsv()
    {
        const QString track = m_dir.filePath("track.csv");
        // The unit crosses from ND into MB between the second and third pings; the odometer column
        // is read in miles, as its header says.
        write(track, "Vehicle,Timestamp,Lat,Lon,Odometer (mi)\n"
                     "T101,2026-09-14T13:00:00Z,48.98,-98,1000.0\n"
                     "T101,2026-09-14T13:01:00Z,48.99,-98,1000.7\n"
                     "T101,2026-09-14T13:03:00Z,49.01,-98,1002.1\n");
        const QString csv = m_dir.filePath("km.csv");
        const QString segments = m_dir.filePath("segments.csv");
        const QString pdf = m_dir.filePath("km.pdf");
        ProgramRun run = runProgram({"--gps-distance", track, "--company", "DM", "--csv", csv, "--segments", segments,
                                     "--pdf", pdf, "--database", m_dir.filePath("demo.mdb"), "--lang", "en"});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        // The summary counts the one unit, its three pings and no flags.
        QVERIFY2(run.out.contains("1 unit(s), 3 position(s), 0 flag(s)"), qPrintable(run.out));
        const QStringList rows = read(csv).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.value(0),
                 "unit,date,jurisdiction,km,miles,entered,left,odometer_start,odometer_end,source,flags");
        // The header plus one row per jurisdiction; MB is expected before ND although the unit was
        // in ND first.
        QCOMPARE(rows.size(), 3);
        QVERIFY2(rows[1].startsWith("T101,2026-09-14,MB,"), qPrintable(rows[1]));
        QVERIFY(rows[2].startsWith("T101,2026-09-14,ND,"));
        // The MB row ends at the last odometer reading, names the odometer as its source and
        // carries no flag.
        QVERIFY(rows[1].endsWith(",1002.1,odometer,"));
        QVERIFY(rows[2].contains(",1000.0,"));
        // The two rows add up to the odometer's 2.1 miles.
        const double km = rows[1].section(',', 3, 3).toDouble() + rows[2].section(',', 3, 3).toDouble();
        QVERIFY(std::abs(km - 2.1 * 1.609344) < 0.0015);
        // The piece from the first to the second ping stays in ND; the piece from the second to
        // the third is cut at the border into two lines.
        QCOMPARE(read(segments).count('\n'), 4); // header, one piece, then two across the border
        const QString printed = pdfText(pdf);
        QVERIFY2(printed.contains("Distance per jurisdiction from GPS"), qPrintable(printed));
        QVERIFY(printed.contains("Total of unit T101"));
        QVERIFY(printed.contains(rows[1].section(',', 3, 3))); // MB's km as in the CSV
    }

    // The map drawn as a picture or a page, chosen by the file's ending.
    void mapAsPictureOrPage()
    {
        const QString database = m_dir.filePath("demo.mdb");
        const QString track = m_dir.filePath("map.csv");
        // Two pings only, without an odometer column.
        write(track, "Vehicle,Timestamp,Lat,Lon\n"
                     "T101,2026-09-14T13:00:00Z,48.90,-98\n"
                     "T101,2026-09-14T13:05:00Z,49.05,-98\n");
        const QString png = m_dir.filePath("map.png");
        ProgramRun run = runProgram({"--gps-distance", track, "--company", "DM", "--map", png, "--database", database,
                                     "--lang", "en"});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains("--map: map written to"), qPrintable(run.out));
        // The PNG is 1600 by 1000 pixels.
        QCOMPARE(QImage(png).size(), QSize(1600, 1000));
        const QString pdf = m_dir.filePath("map.pdf");
        // The PDF map is made without --company or --lang.
        QCOMPARE(runProgram({"--gps-distance", track, "--map", pdf, "--database", database}).code, 0);
        QVERIFY(read(pdf).startsWith("%PDF"));
        run = runProgram({"--gps-distance", track, "--map", m_dir.filePath("map.jpg"), "--database", database,
                          "--lang", "fr"});
        // The .jpg ending is refused as a command line error, with the message in the language
        // asked for.
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains("la carte s'écrit en .png ou en .pdf"), qPrintable(run.err));
    }

    void refusals()
    {
        const QString database = m_dir.filePath("demo.mdb");
        const QString track = m_dir.filePath("bad.csv");
        const QString out = m_dir.filePath("out.csv");
        // Lowercase header names are accepted; T999 is not a unit of the demo company, so the
        // first data row is refused and reported by its line in the file.
        write(track, "unit,time,lat,lon\nT999,2026-09-14T13:00:00Z,48.98,-98\n");
        ProgramRun run = runProgram({"--gps-distance", track, "--csv", out, "--database", database, "--lang", "fr"});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains("ligne 2 : l'unité « T999 » n'est pas de la compagnie."), qPrintable(run.err));
        // A refused track leaves no partial CSV behind.
        QVERIFY(!QFile::exists(out));
        // Each of these is refused with code 2: no output asked, a CSV path equal to the track's,
        // and a --from date in a form the command does not take.
        QCOMPARE(runProgram({"--gps-distance", track, "--database", database}).code, 2); // no output asked
        QCOMPARE(runProgram({"--gps-distance", track, "--csv", track, "--database", database}).code, 2);
        QCOMPARE(
            runProgram({"--gps-distance", track, "--csv", out, "--from", "14/09/2026", "--database", database}).code,
            2);
    }

    // --gps-trips makes T202's trip sheet of September (its pings of October
    // left out), says so, keeps the file and lists it with the postings; the
    // same track again creates nothing.
    void tripSheets()
    {
        const QString database = m_dir.filePath("trips.mdb");
        // A database of its own, so the trip sheet posted here does not show up in the other
        // slots.
        QVERIFY(runProgram({"--demo", database}).code == 0);
        const QString track = m_dir.filePath("t202.csv");
        // The three September pings cross the border; the October ping falls outside period 202609
        // and must be left out.
        write(track, "unit,time,lat,lon\n"
                     "T202,2026-09-14T13:00:00Z,48.98,-98\n"
                     "T202,2026-09-14T13:01:00Z,48.99,-98\n"
                     "T202,2026-09-14T13:03:00Z,49.01,-98\n"
                     "T202,2026-10-01T13:03:00Z,49.50,-98\n");
        const QStringList trips = {"--gps-trips", track,      "--company", "DM",         "--period",
                                   "202609",      "--driver", "104",       "--database", database};
        ProgramRun run = runProgram(trips + QStringList{"--lang", "en"});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        // Two distance lines, one for ND and one for MB.
        QVERIFY2(run.out.contains(QRegularExpression("Trip sheet \\d+ created for unit T202: 2 distance line\\(s\\)")),
                 qPrintable(run.out));
        run = runProgram({"--postings", "DM", "--database", database, "--lang", "en"});
        // The posting is listed with the company, the track's file name, the unit and the pings'
        // date.
        QVERIFY2(run.out.contains("DM  t202.csv  T202  2026-09-14"), qPrintable(run.out));
        run = runProgram(trips + QStringList{"--lang", "fr"});
        // The same track run again is refused with code 1, reported as already in the envelope.
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains("est déjà dans l'enveloppe"), qPrintable(run.err));
        // 202613 has no month 13, so it is refused as a command line error.
        QCOMPARE(runProgram({"--gps-trips", track, "--company", "DM", "--period", "202613", "--driver", "104",
                             "--database", database})
                     .code,
                 2);
    }

private:
    // Created before initTestCase runs and removed with all its files when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestGpsCommand)
#include "tst_gpscommand.moc"
