#include "app/banner.h"
#include "reference/codepostal.h"
#include "reference/screens/frmltfour.h"
#include "screendriver.h"
#include "testapp.h"

#include <QGroupBox>
#include <QTest>
#include <QToolButton>

namespace {

void seed(TestApp& app)
{
    testdb::exec(app.context.database, "INSERT INTO ltcomp (cocomp, conom1) VALUES ('TR', 'TRANSPORT ROY')");
    testdb::exec(app.context.database,
                 "INSERT INTO ltfour (frcomp, frcode, frnom1, frpost) VALUES ('TR', 'PETRO', 'Petro', 'H1A-2B3')");
    testdb::exec(app.context.database,
                 "INSERT INTO ltfour (frcomp, frcode, frnom1, frpost) VALUES ('TR', 'SHELL', 'Shell', 'J4B-1C2')");
}

QString text(TestApp& app, const QString& sql) { return testdb::scalar(app.context.database, sql).toString(); }

// The screen open over two suppliers of the company TR.
struct Fixture {
    TestApp app;
    frmltfour screen;
    explicit Fixture(const QString& engine, const QString& language = QStringLiteral("F"))
        : app(engine, language), screen((seed(app), app.context))
    {
        drive::show(&screen);
    }
    // Ajout, with the company typed where the focus went.
    void ajout()
    {
        drive::click(&screen, "cmdAjouter");
        QTest::keyClicks(drive::focus(), "tr");
    }
};

} // namespace

class TestFrmltfour : public QObject {
    Q_OBJECT
private slots:
    void formatPostalCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("six") << "H1A2B3"
                             << "H1A-2B3";
        QTest::newRow("formatted") << "H1A-2B3"
                                   << "H1A-2B3";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("three or fewer") << "H1A"
                                        << "H1A";
        QTest::newRow("five") << "H1A2B"
                              << "H1-A2B";
        QTest::newRow("four") << "H1A2"
                              << "H-1A2";
        QTest::newRow("dash elsewhere") << "H1-A2B3"
                                        << "H1A-2B3";
        QTest::newRow("dash last") << "H1A2B3-"
                                   << "H1A-2B3";
    }
    // The dash goes before the last three characters, nothing typed is lost,
    // and formatting again changes nothing.
    void formatPostalCode()
    {
        QFETCH(QString, typed);
        QFETCH(QString, formatted);
        QCOMPARE(reference::FormaterCodePostal(typed), formatted);
        QCOMPARE(reference::FormaterCodePostal(formatted), formatted);
    }

    void postalCodeField_data() { testdb::addEngineRows(); }
    // Upper-cased while typed, formatted once on leaving the field, stored
    // formatted; the field takes no seventh character but a dash.
    void postalCodeField()
    {
        QFETCH(QString, engine);
        Fixture f(engine);
        f.ajout();
        drive::type(&f.screen, "txtfrcode", "esso");
        drive::type(&f.screen, "txtfrprov", "qc");
        drive::type(&f.screen, "txtfrpost", "h1a2b3x");
        QLineEdit* postal = drive::field(&f.screen, "txtfrpost");
        QCOMPARE(postal->text(), QString("H1A2B3"));
        drive::type(&f.screen, "txtfrnom1", "Esso");
        QCOMPARE(postal->text(), QString("H1A-2B3"));
        QTest::mouseClick(postal, Qt::LeftButton);
        QTest::keyClick(postal, Qt::Key_Tab);
        QCOMPARE(postal->text(), QString("H1A-2B3"));
        drive::click(&f.screen, "cmdConfirmer");
        QVERIFY(f.app.desktop.boxes.isEmpty());
        QCOMPARE(text(f.app, "SELECT frpost FROM ltfour WHERE frcode = 'ESSO'"), QString("H1A-2B3"));
        QCOMPARE(text(f.app, "SELECT frnom1 FROM ltfour WHERE frcode = 'ESSO'"), QString("Esso"));
    }

    void codeChecks_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("button");
        for (const QString& engine : testdb::engines())
            for (const char* button : {"cmdAjouter", "cmdRequete"})
                QTest::addRow("%s %s", qPrintable(engine), button) << engine << button;
    }
    // A company or province that is not stored, none included, is told in a
    // box and emptied, and the focus moves on; in a query the emptied field
    // is then no criterion.
    void codeChecks()
    {
        QFETCH(QString, engine);
        QFETCH(QString, button);
        Fixture f(engine);
        drive::click(&f.screen, button);
        drive::type(&f.screen, "txtfrcomp", "");
        drive::type(&f.screen, "txtfrcode", "petro");
        drive::type(&f.screen, "txtfrprov", "zz");
        drive::type(&f.screen, "txtfrvill", "");
        QCOMPARE(f.app.desktop.texts(), (QStringList{"Code de la compagnie invalide!", "Code province invalide!"}));
        QCOMPARE(f.app.desktop.boxes[0].title, QString("TorvaTaxes"));
        QCOMPARE(drive::focus(), drive::field(&f.screen, "txtfrvill"));
        QCOMPARE(drive::field(&f.screen, "txtfrprov")->text(), QString());
        QCOMPARE(drive::field(&f.screen, "txtfrcode")->text(), QString("PETRO"));
        if (button == "cmdRequete") {
            drive::click(&f.screen, "cmdLancer");
            QCOMPARE(drive::state(&f.screen), drive::kBrowsing);
            QCOMPARE(drive::field(&f.screen, "txtfrnom1")->text(), QString("Petro"));
        }
    }

    void annulerBoxes_data() { testdb::addEngineRows(); }
    // Annuler of an add or of a modify tells it in a box before the record is
    // abandoned; Annuler of a query or of browsing shows none.
    void annulerBoxes()
    {
        QFETCH(QString, engine);
        Fixture f(engine);
        f.ajout();
        drive::type(&f.screen, "txtfrcode", "neuf");
        drive::click(&f.screen, "cmdAnnuler");
        drive::query(&f.screen, "txtfrcode", "PETRO");
        drive::click(&f.screen, "cmdModifier");
        drive::type(&f.screen, "txtfrnom1", "Autre");
        drive::click(&f.screen, "cmdAnnuler");
        QCOMPARE(drive::field(&f.screen, "txtfrnom1")->text(), QString("Petro"));
        QCOMPARE(drive::state(&f.screen), drive::kBrowsing);
        drive::click(&f.screen, "cmdAnnuler");
        QCOMPARE(drive::state(&f.screen), drive::kIdle);
        QCOMPARE(f.app.desktop.texts(),
                 (QStringList{"Ajout interrompu par l'usager", "Modification interrompue par l'usager"}));
        for (const FakeDesktop::Box& box : f.app.desktop.boxes) {
            QCOMPARE(box.title, QString("Ajout interrompu !!!!"));
            QCOMPARE(box.icon, QMessageBox::Critical);
        }
        QCOMPARE(testdb::scalar(f.app.context.database, "SELECT COUNT(*) FROM ltfour").toInt(), 2);
        QCOMPARE(text(f.app, "SELECT frnom1 FROM ltfour WHERE frcode = 'PETRO'"), QString("Petro"));
    }

    void navigatorDuringModify_data() { testdb::addEngineRows(); }
    // During a Modifier the navigator moves: the change pending on the row
    // left is dropped, and the edit carries on over the row reached.
    void navigatorDuringModify()
    {
        QFETCH(QString, engine);
        Fixture f(engine);
        drive::query(&f.screen);
        drive::click(&f.screen, "cmdModifier");
        drive::type(&f.screen, "txtfrnom1", "Perdu");
        QTest::mouseClick(f.screen.findChild<QToolButton*>("rsSuivant"), Qt::LeftButton);
        QCOMPARE(drive::field(&f.screen, "txtfrcode")->text(), QString("SHELL"));
        QCOMPARE(drive::state(&f.screen), drive::kEditing);
        drive::type(&f.screen, "txtfrnom1", "Shell Canada");
        drive::click(&f.screen, "cmdConfirmer");
        QCOMPARE(text(f.app, "SELECT frnom1 FROM ltfour WHERE frcode = 'PETRO'"), QString("Petro"));
        QCOMPARE(text(f.app, "SELECT frnom1 FROM ltfour WHERE frcode = 'SHELL'"), QString("Shell Canada"));
        QVERIFY(f.app.desktop.boxes.isEmpty());
    }

    // French whatever the profile: captions, hints; no banner; its own frames.
    void frenchOnly()
    {
        Fixture f("sqlite", "E");
        QCOMPARE(drive::button(&f.screen, "cmdAnnuler")->text(), QString("A&nnuler"));
        QCOMPARE(drive::button(&f.screen, "cmdAjouter")->toolTip(), QString());
        QCOMPARE(f.screen.findChild<QGroupBox*>("Frame2")->title(), QString(" Choix"));
        QCOMPARE(f.screen.findChild<QGroupBox*>("Frame3")->title(), QString("Requete"));
        QVERIFY(!f.screen.findChild<Banner*>());
        drive::click(&f.screen, "cmdRequete");
        drive::type(&f.screen, "txtfrtaxe", "");
        QCOMPARE(drive::hint(&f.screen), QString("Entrez A si la taxe est payee a l'achat, M si c'est mensuellemenl"));
    }
};

QTEST_MAIN(TestFrmltfour)
#include "tst_frmltfour.moc"
