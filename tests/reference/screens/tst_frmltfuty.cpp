/*
 * Tests the frmltfuty screen: four rate and account fields hide while the code reads MI, both when
 * editing and while browsing; a code is refused for a company that already has it; and hints and
 * English captions follow the language. hidden reads all four fields in kHidden and fails the test
 * if only some are hidden, so every comparison also checks that they move as a group. The change
 * is polled with QTRY_COMPARE_WITH_TIMEOUT because it is expected within 200 ms rather than at
 * once. initTestCase sets a French Canadian default locale for all tests, which the rate typed as
 * 1,5 relies on.
 */
#include "reference/screens/frmltfuty.h"
#include "screendriver.h"
#include "testapp.h"

#include <QLabel>
#include <QTest>

namespace {

// The four fields that hide together; their labels are not in this list.
const QStringList kHidden = {"txttytaux", "txttytxco", "txttynogl", "txttynocr"};

bool hidden(QWidget* screen)
{
    // Counts the hidden fields: 0 of 4 gives false, 4 of 4 gives true, and 2 of 4 records a
    // failure.
    int count = 0;
    for (const QString& name : kHidden)
        count += drive::field(screen, name)->isHidden() ? 1 : 0;
    if (count != 0 && count != kHidden.size())
        QTest::qFail("only some of the rate and account fields are hidden", __FILE__, __LINE__);
    return count != 0;
}

} // namespace

class TestFrmltfuty : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    void distanceCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("hide");
        // Only MI hides, in either case; MIX, M and CA do not, so the whole upper-cased text must
        // equal MI.
        QTest::newRow("MI") << "MI" << true;
        QTest::newRow("mi") << "mi" << true;
        QTest::newRow("MIX") << "MIX" << false;
        QTest::newRow("CA") << "CA" << false;
        QTest::newRow("M") << "M" << false;
    }
    // The rates and accounts are hidden within a tick while the code reads
    // "MI", and shown again otherwise; their labels stay.
    void distanceCode()
    {
        QFETCH(QString, typed);
        QFETCH(bool, hide);
        TestApp app;
        frmltfuty screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdAjouter");
        drive::type(&screen, "txttycode", typed);
        // Polls for up to 200 ms until the group reaches the expected visibility.
        QTRY_COMPARE_WITH_TIMEOUT(hidden(&screen), hide, 200);
        // The label must be visible, which also needs its parents shown, as drive::show did.
        QVERIFY(screen.findChild<QLabel*>("lbltytaux")->isVisible());
        // A different code shows the fields again.
        drive::type(&screen, "txttycode", "CB");
        QTRY_COMPARE_WITH_TIMEOUT(hidden(&screen), false, 200);
    }

    void distanceCodeWhileBrowsing_data() { testdb::addEngineRows(); }
    void distanceCodeWhileBrowsing()
    {
        QFETCH(QString, engine);
        TestApp app(engine);
        // The CA row has a rate and the MI row has none; the query opens on CA with the fields
        // shown.
        testdb::exec(app.context.database, "INSERT INTO ltfuty (tycomp, tycode, tytaux) VALUES ('TR', 'CA', 1.25)");
        testdb::exec(app.context.database, "INSERT INTO ltfuty (tycomp, tycode) VALUES ('TR', 'MI')");
        frmltfuty screen(app.context);
        drive::show(&screen);
        drive::query(&screen);
        QTRY_COMPARE_WITH_TIMEOUT(hidden(&screen), false, 200);
        // rsSuivant moves to MI, and the fields hide without any typing, so the switch follows the
        // displayed value.
        QTest::mouseClick(screen.findChild<QWidget*>("rsSuivant"), Qt::LeftButton);
        QCOMPARE(drive::field(&screen, "txttycode")->text(), QString("MI"));
        QTRY_COMPARE_WITH_TIMEOUT(hidden(&screen), true, 200);
    }

    void ajout_data() { testdb::addEngineRows(); }
    // Ajout puts the focus in the activity code and switches the navigator
    // off; a code the company already has is refused, in any other company
    // it is stored.
    void ajout()
    {
        QFETCH(QString, engine);
        TestApp app(engine);
        testdb::exec(app.context.database, "INSERT INTO ltfuty (tycomp, tycode, tytaux) VALUES ('TR', 'CA', 1.25)");
        frmltfuty screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdAjouter");
        // The focus goes to the company first, and the navigator rs is disabled during the add.
        QCOMPARE(drive::focus(), drive::field(&screen, "txttycomp"));
        QVERIFY(!screen.findChild<QWidget*>("rs")->isEnabled());
        QTest::keyClicks(drive::focus(), "tr");
        drive::type(&screen, "txttycode", "ca");
        // Read with the French decimal comma from initTestCase, so it is stored as 1.5.
        drive::type(&screen, "txttytaux", "1,5");
        drive::click(&screen, "cmdConfirmer");
        // The duplicate is found only on Confirmer, for the pair TR and CA.
        QCOMPARE(app.desktop.texts(), QStringList{QString::fromUtf8("Le code CA existe déjà pour la compagnie TR.")});
        QCOMPARE(drive::state(&screen), drive::kEditing);
        QCOMPARE(drive::focus(), drive::field(&screen, "txttycode"));
        app.desktop.clear();
        // Changing only the company to PB makes a new pair, so the same code CA is stored.
        drive::type(&screen, "txttycomp", "pb");
        drive::click(&screen, "cmdConfirmer");
        QCOMPARE(app.desktop.texts(), QStringList());
        store::Connection connection(app.context.database);
        QCOMPARE(connection.scalar("SELECT COUNT(*) FROM ltfuty WHERE tycode = 'CA'").toInt(), 2);
        // The maximum is 1.5 rather than 1.25, so the new row carries the rate that was typed.
        QCOMPARE(testdb::scalar(app.context.database, "SELECT MAX(tytaux) FROM ltfuty").toDouble(), 1.5);
    }

    void hints_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("taux");
        QTest::newRow("F") << "F" << QString::fromUtf8("Entrez le taux # 1 (voir le contrôleur)");
        QTest::newRow("E") << "E"
                           << "Enter first rate (see dispatch)";
        // Language Z has no hint text.
        QTest::newRow("other") << "Z"
                               << "";
    }
    // The "P" field empties the panel whatever the language.
    void hints()
    {
        QFETCH(QString, language);
        QFETCH(QString, taux);
        TestApp app("sqlite", language);
        frmltfuty screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdRequete");
        drive::type(&screen, "txttytaux", "");
        QCOMPARE(drive::hint(&screen), taux);
        // Puts a known text in the panel first, so the empty result below shows that txttypade
        // clears it.
        screen.findChild<QLabel*>("Panel1")->setText("avant");
        drive::type(&screen, "txttypade", "");
        QCOMPARE(drive::hint(&screen), QString());
    }

    void englishCaptions()
    {
        TestApp app("sqlite", "e");
        frmltfuty screen(app.context);
        QCOMPARE(screen.windowTitle(), QString("Codes type management"));
        QCOMPARE(screen.findChild<QLabel*>("lbltytaux")->text(), QString("Rate 1"));
        QCOMPARE(screen.findChild<QLabel*>("lbltytxco")->text(), QString("Rate 2"));
        QCOMPARE(screen.findChild<QLabel*>("lbltygrou")->text(), QString("Gr ."));
    }
};

// QTEST_MAIN runs each private slot after initTestCase.
QTEST_MAIN(TestFrmltfuty)
#include "tst_frmltfuty.moc"
