/*
 * Checks the state and province screen frmltetat: refusing a stored code during an add, the checks
 * made on Confirmer, upper-casing and field lengths while typing, hints and captions per language,
 * and the Liste button. Each test opens the screen over a TestApp, acts through the drive helpers
 * and reads the results from the recorded boxes, from the widgets and, through count, from SQL on
 * ltetat. No test here inserts QC, so the duplicate case relies on the database TestApp provides
 * already holding it. Tests that parse rates set QLocale's default before building the screen, so
 * both French and English Canadian locales are exercised.
 */
#include "reference/screens/frmltetat.h"
#include "screendriver.h"
#include "testapp.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

// count runs one scalar SQL query on the test database and returns it as an int; the tests use it
// for COUNT(*) of ltetat rows.
class TestFrmltetat : public QObject {
    Q_OBJECT

    static int count(TestApp& app, const QString& sql) { return testdb::scalar(app.context.database, sql).toInt(); }

private slots:
    // Three languages per engine: F and E each get their own message, while an empty language gets
    // no box at all, although the code is still refused.
    void duplicateCode_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        for (const QString& engine : testdb::engines()) {
            QTest::addRow("%s F", qPrintable(engine))
                << engine << "F" << QString::fromUtf8("L'état QC existe déjà. Veuillez entrer un autre code!");
            QTest::addRow("%s E", qPrintable(engine))
                << engine << "E"
                << "The state or province code QC already exists. Please enter another code!";
            QTest::addRow("%s other", qPrintable(engine)) << engine << ""
                                                          << "";
        }
    }
    // During an add a stored code is refused: message, field emptied, focus
    // kept. A new code is locked once accepted, until Confirmer or Annuler.
    void duplicateCode()
    {
        QFETCH(QString, engine);
        QFETCH(QString, language);
        QFETCH(QString, message);
        TestApp app(engine, language);
        frmltetat screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdAjouter");
        // Typed as qc and shown as QC, since the field upper-cases.
        drive::type(&screen, "txtetcode", "qc");
        QLineEdit* code = drive::field(&screen, "txtetcode");
        QCOMPARE(code->text(), QString("QC"));
        // Moving to txtetnome leaves the code field, which runs the duplicate check against QC.
        drive::type(&screen, "txtetnome", "X");
        QCOMPARE(app.desktop.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(app.desktop.boxes[0].title, QString("TorvaTaxes"));
            // The box offers the OK button only.
            QCOMPARE(app.desktop.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        QCOMPARE(drive::focus(), code);
        // The refused code is emptied and the field stays editable, in all three languages, even
        // when no box is shown.
        QCOMPARE(code->text(), QString());
        QVERIFY(!code->isReadOnly());

        // Forgets the recorded boxes so that the checks that follow see only new ones.
        app.desktop.clear();
        drive::type(&screen, "txtetcode", "ZZ");
        drive::type(&screen, "txtetnome", "ZED");
        drive::type(&screen, "txtetpays", "c");
        QVERIFY(app.desktop.boxes.isEmpty());
        // Once ZZ is accepted and the focus has left, the code field is read-only, so the key
        // cannot change in the middle of an add.
        QVERIFY(code->isReadOnly());
        drive::click(&screen, "cmdConfirmer");
        // The country was typed as c, and the row is stored with code ZZ and name ZED.
        QCOMPARE(count(app, "SELECT COUNT(*) FROM ltetat WHERE etcode = 'ZZ' AND etnome = 'ZED'"), 1);
        // Confirmer makes the code editable again.
        QVERIFY(!code->isReadOnly());

        drive::click(&screen, "cmdAjouter");
        drive::type(&screen, "txtetcode", "YY");
        // Annuler also unlocks the code and stores nothing for YY.
        drive::click(&screen, "cmdAnnuler");
        QVERIFY(!code->isReadOnly());
        QCOMPARE(count(app, "SELECT COUNT(*) FROM ltetat WHERE etcode = 'YY'"), 0);
    }

    // Each row sets one field, possibly to nothing, before Confirmer; a non-empty message is the
    // single box expected, and it means no row is stored.
    void codeChecks_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // empty: stored
        const QString country = QString::fromUtf8("Le code pays doit être C (Canada) ou U (USA).");
        // An empty code and an empty country are both refused; the country takes only C or U, and
        // x is refused too.
        QTest::newRow("no code") << "F"
                                 << "txtetcode"
                                 << "" << QString::fromUtf8("Veuillez entrer le code de l'état ou de la province.");
        QTest::newRow("no country") << "F"
                                    << "txtetpays"
                                    << "" << country;
        QTest::newRow("country X") << "E"
                                   << "txtetpays"
                                   << "x"
                                   << "The country code must be C (Canada) or U (USA).";
        // The message quotes the rate as it was typed, with the French decimal comma.
        QTest::newRow("negative rate") << "F"
                                       << "txtettxfc"
                                       << "-0,1"
                                       << QString::fromUtf8("Le taux « -0,1 » n'est pas valide : entrez un nombre "
                                                            "de zéro ou plus (ex. 0,246).");
        // 24,6 is refused as above the bound of 5 under English, and the message asks the user to
        // check the decimal mark.
        QTest::newRow("rate past the bound") << "E"
                                             << "txtettxfa"
                                             << "24,6"
                                             << "The rate 24,6 is above 5, the highest rate accepted. Check the "
                                                "decimal mark.";
        // The four accepted rows cover both decimal marks under both locales, and each must store
        // 0.246.
        QTest::newRow("comma, English") << "E"
                                        << "txtettxfc"
                                        << "0,246"
                                        << "";
        QTest::newRow("point, French") << "F"
                                       << "txtettxfc"
                                       << "0.246"
                                       << "";
        QTest::newRow("comma, French") << "F"
                                       << "txtettxfa"
                                       << "0,246"
                                       << "";
        QTest::newRow("point, English") << "E"
                                        << "txtettxfa"
                                        << "0.246"
                                        << "";
    }
    // What the computations read is checked before it is stored, with the
    // focus kept in the field refused; a rate takes either decimal mark.
    void codeChecks()
    {
        QFETCH(QString, language);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The default locale comes from the row's language and is set before the screen exists, so
        // rate parsing sees French or English Canada.
        QLocale::setDefault(QLocale(language == "E" ? QLocale::English : QLocale::French, QLocale::Canada));
        TestApp app("sqlite", language);
        frmltetat screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdAjouter");
        // Fills the three required fields except the one under test, so only that field can cause
        // a refusal.
        for (const auto& [name, value] : {std::pair{"txtetcode", "ZZ"}, {"txtetnome", "ZED"}, {"txtetpays", "C"}})
            if (field != name)
                drive::type(&screen, name, value);
        drive::type(&screen, field, text);
        drive::click(&screen, "cmdConfirmer");
        QCOMPARE(app.desktop.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // The row named ZED exists only when no message was expected.
        QCOMPARE(count(app, "SELECT COUNT(*) FROM ltetat WHERE etnome = 'ZED'"), message.isEmpty() ? 1 : 0);
        if (message.isEmpty()) {
            // COALESCE returns ettxfc unless it is NULL, so the rows that type txtettxfa also
            // require ettxfc to stay NULL when it is left empty.
            QCOMPARE(
                testdb::scalar(app.context.database, "SELECT COALESCE(ettxfc, ettxfa) FROM ltetat WHERE etcode = 'ZZ'")
                    .toDouble(),
                0.246);
            return;
        }
        // On a refusal the screen stays in editing, with the focus in the refused field.
        QCOMPARE(drive::state(&screen), drive::kEditing);
        QCOMPARE(drive::focus(), drive::field(&screen, field));
    }

    void typing()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
        TestApp app;
        frmltetat screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdRequete");
        drive::type(&screen, "txtetnome", "quebec");
        QLineEdit* nom = drive::field(&screen, "txtetnome");
        // Places the cursor after QU before typing x.
        nom->setCursorPosition(2);
        QTest::keyClicks(nom, "x");
        QCOMPARE(nom->text(), QString("QUXEBEC"));
        // The x lands at position 2 and is upper-cased, but the cursor ends after all 7 characters
        // rather than after the x.
        QCOMPARE(nom->cursorPosition(), 7);
        // A rate field takes any characters while typing (here 1e); the checks only happen later.
        drive::type(&screen, "txtettxfc", "1e");
        QCOMPARE(drive::field(&screen, "txtettxfc")->text(), QString("1e"));
        // Maximum lengths are 2 for the code, 20 for the name and 7 for a rate.
        QCOMPARE(drive::field(&screen, "txtetcode")->maxLength(), 2);
        QCOMPARE(drive::field(&screen, "txtetnome")->maxLength(), 20);
        QCOMPARE(drive::field(&screen, "txtettxfa")->maxLength(), 7);
    }

    // Lower-case f and e still select French and English, while an unknown language X gives an
    // empty hint.
    void hints_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("hint");
        QTest::newRow("F code") << "F"
                                << "txtetcode" << QString::fromUtf8("Entrez le code de la province ou de l'état");
        QTest::newRow("f pays") << "f"
                                << "txtetpays"
                                << "Entrez le code du pays (C)anada/(U)SA";
        QTest::newRow("E pays") << "E"
                                << "txtetpays"
                                << "Enter counry code (C)anada/(U)SA";
        QTest::newRow("e surtaxe") << "e"
                                   << "txtettxfa"
                                   << "Enter surtax rate on the fuel in this state";
        QTest::newRow("other language") << "X"
                                        << "txtetnome"
                                        << "";
    }
    void hints()
    {
        QFETCH(QString, language);
        QFETCH(QString, field);
        QFETCH(QString, hint);
        TestApp app("sqlite", language);
        frmltetat screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdRequete");
        // Enters the field and leaves it with nothing typed, which puts that field's hint in the
        // panel.
        drive::type(&screen, field, "");
        QCOMPARE(drive::hint(&screen), hint);
    }

    // Seven texts in order: the window title, the first tab caption, then the five labels named
    // lbl plus each column.
    void captions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("French") << "F"
                                << QStringList{QString::fromUtf8("Gestion des états/provinces"),
                                               QString::fromUtf8("ÉTAT"),
                                               QString::fromUtf8("Code état"),
                                               "Nom",
                                               "Code pays C/U",
                                               "Taux taxe IFTA",
                                               "Taux surtaxe IFTA"};
        QTest::newRow("English") << "E" << QStringList{"States/Provinces management",
                                                       "STATE",
                                                       "State code",
                                                       "Name",
                                                       "Country C/U",
                                                       "IFTA tax rate",
                                                       "IFTA surtax rate"};
    }
    void captions()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        TestApp app("sqlite", language);
        frmltetat screen(app.context);
        QStringList shown{screen.windowTitle(), screen.findChild<QTabWidget*>()->tabText(0)};
        for (const char* column : {"etcode", "etnome", "etpays", "ettxfc", "ettxfa"})
            shown << screen.findChild<QLabel*>(QStringLiteral("lbl") + column)->text();
        QCOMPARE(shown, texts);
        // The tool tips are checked in French under both languages.
        QCOMPARE(drive::button(&screen, "cmdQuitter")->toolTip(), QString::fromUtf8("Fin de saisie de code d`état"));
        QCOMPARE(drive::button(&screen, "cmdAjouter")->toolTip(), QString::fromUtf8("Ajouter un état ou province"));
    }

    void liste()
    {
        TestApp app;
        frmltetat screen(app.context);
        drive::show(&screen);
        drive::click(&screen, "cmdListe");
        // Liste opens a window that is registered in the shared context under the name
        // frmImprEtat.
        QWidget* request = app.context.shared.find("frmImprEtat");
        QVERIFY(request && request->isVisible());
        // A second click finds that same window rather than making another, and shows no box.
        drive::click(&screen, "cmdListe");
        QCOMPARE(app.context.shared.find("frmImprEtat"), request);
        QVERIFY(app.desktop.boxes.isEmpty());
        delete request;
    }
};

// QTEST_MAIN runs each private slot, with each _data slot supplying the rows of its test.
QTEST_MAIN(TestFrmltetat)
#include "tst_frmltetat.moc"
