/*
 * Tests the exchange rate window frmTaux as the main window frmGo2 opens it through a menu action,
 * on every test engine. Companies are seeded into ltcomp, the window is driven through its line
 * edits and button, and the stored result is read back with exchangerate::read. The default locale
 * is French Canada before each test, and confirm overrides it per row, because rates are shown and
 * parsed in that locale. Message boxes are recorded in app.desktop rather than shown.
 */
#include "reference/exchangerate.h"
#include "reference/frmtaux.h"
#include "shell/frmgo2.h"
#include "shell/twips.h"
#include "testapp.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

class TestExchangeRate : public QObject {
    Q_OBJECT

    static void addCompanies(const store::DbConfig& config)
    {
        store::Connection connection(config);
        connection.exec("INSERT INTO ltcomp (cocomp, conom1, cotaux) VALUES ('AB', 'TRANSPORT AB', 1.25), "
                        "('CD', 'CAMIONNAGE CD', 1.5)");
    }

    // The rates of both companies, as "AB=1.25 CD=1.5".
    static QString rates(const store::DbConfig& config)
    {
        QStringList list;
        for (const QString& code : {QString("AB"), QString("CD")}) {
            const exchangerate::CurrentRate current = exchangerate::read(config, code);
            // QString::number ignores the default locale, so rates always read back with a point,
            // as in AB=1.25.
            list << code + '=' + QString::number(current.rate.toDouble());
        }
        return list.join(' ');
    }

    static QLineEdit* field(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(name); }

    // Opens a window through the hidden menu entry.
    static frmTaux* open(frmGo2& main)
    {
        main.findChild<QAction*>("mnuLivreFinPeriodeTaux")->trigger();
        // fenetres lists the windows opened from that entry with the newest last, so a second
        // trigger returns the second window.
        return qobject_cast<frmTaux*>(main.fenetres("mnuLivreFinPeriodeTaux").constLast());
    }

private slots:
    // init runs before every test function and cleanupTestCase once after all of them, restoring
    // the C locale.
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void companyFieldTakesTheProfileCompany_data() { testdb::addEngineRows(); }
    // Trace: the profile company ab opens as AB, and the current rate stays empty until focus
    // moves to the rate, then shows 1,25 with the French comma. Typing cd gives CD with the caret
    // after it and 1,5. Coming back by Shift+Tab puts AB back; an unknown ZZ then leaves the
    // previous 1,5 shown and raises no box.
    void companyFieldTakesTheProfileCompany()
    {
        QFETCH(QString, engine);
        TestApp app(engine);
        addCompanies(app.context.database);
        app.context.state.CompagnieUsager = "ab";
        frmGo2 main(app.context);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        frmTaux* w = open(main);
        QLineEdit* company = field(w, "txtcocomp");
        QLineEdit* current = field(w, "textcotaux");
        QLineEdit* rate = field(w, "txtcotaux");
        QVERIFY(current->isReadOnly());
        QCOMPARE(rate->maxLength(), 5);

        // The window opens with the caret in the company field.
        QTRY_COMPARE(QApplication::focusWidget(), company);
        QCOMPARE(company->text(), QString("AB"));
        QVERIFY(current->text().isEmpty());
        rate->setFocus(Qt::TabFocusReason);
        QCOMPARE(current->text(), QString("1,25"));

        company->setFocus(Qt::MouseFocusReason);
        company->clear();
        QTest::keyClicks(company, "cd");
        QCOMPARE(company->text(), QString("CD"));
        QCOMPARE(company->cursorPosition(), 2);
        rate->setFocus(Qt::TabFocusReason);
        QCOMPARE(current->text(), QString("1,5"));

        company->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(company->text(), QString("AB"));
        company->setText("ZZ");
        rate->setFocus(Qt::TabFocusReason);
        QCOMPARE(current->text(), QString("1,5"));
        QVERIFY(app.desktop.boxes.isEmpty());

        // Each click gives another window, at its starting size.
        frmTaux* second = open(main);
        // Triggering again opens another window instead of raising the first, and the new
        // subwindow has the starting size while the first is still open.
        QVERIFY(second != w);
        QCOMPARE(main.mdiArea()->subWindowList().size(), 2);
        QCOMPARE(qobject_cast<QMdiSubWindow*>(second->parentWidget())->size(), twipsSize(2250, 2820));
    }

    // An empty message means success. The rate is parsed in the default locale: 1,35 passes in
    // fr_CA and 1.35 in en_CA, but not the other way round. Zero, negative and non-numeric rates
    // are refused, an unknown or empty company is named between angle brackets, F and X give
    // French messages, E and e English ones, and an empty rate closes the window storing nothing.
    void confirm_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("company"); // null keeps the profile's
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("message"); // empty: the window closes
        QTest::addColumn<QString>("stored");
        const QString notNumber = QString::fromUtf8("Le nouveau taux doit être un nombre plus grand que zéro.");
        const QString untouched = "AB=1.25 CD=1.5";
        for (const QString& engine : testdb::engines()) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s %s", qPrintable(engine), name) << engine;
            };
            row("empty rate") << "F"
                              << "fr_CA" << QString() << ""
                              << "" << untouched;
            row("French locale") << "F"
                                 << "fr_CA" << QString() << "1,35"
                                 << ""
                                 << "AB=1.35 CD=1.5";
            row("English locale") << "E"
                                  << "en_CA" << QString() << "1.35"
                                  << ""
                                  << "AB=1.35 CD=1.5";
            // The lowercase cd still updates CD's rate.
            row("other company") << "F"
                                 << "fr_CA"
                                 << "cd"
                                 << "0,9"
                                 << ""
                                 << "AB=1.25 CD=0.9";
            row("unknown company") << "F"
                                   << "fr_CA"
                                   << "ZZ"
                                   << "1,35"
                                   << "Code compagnie <ZZ> n'existe pas" << untouched;
            row("no company") << "F"
                              << "fr_CA"
                              << ""
                              << "1,35"
                              << "Code compagnie <> n'existe pas" << untouched;
            row("not a number") << "F"
                                << "fr_CA" << QString() << "abc" << notNumber << untouched;
            row("point in a French locale") << "F"
                                            << "fr_CA" << QString() << "1.35" << notNumber << untouched;
            row("zero") << "F"
                        << "fr_CA" << QString() << "0" << notNumber << untouched;
            row("negative") << "F"
                            << "fr_CA" << QString() << "-1" << notNumber << untouched;
            row("other language") << "X"
                                  << "fr_CA" << QString() << "abc" << notNumber << untouched;
            row("English not a number") << "e"
                                        << "en_CA" << QString() << "1,35"
                                        << "The new rate must be a number greater than zero." << untouched;
            row("English unknown company") << "E"
                                           << "en_CA"
                                           << "ZZ"
                                           << "1.35"
                                           << "Company code <ZZ> does not exist" << untouched;
        }
    }
    void confirm()
    {
        QFETCH(QString, engine);
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QString, company);
        QFETCH(QString, rate);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        // Set before the app and window are built, so the rate is typed and parsed in this row's
        // locale.
        QLocale::setDefault(QLocale(locale));
        TestApp app(engine, language);
        addCompanies(app.context.database);
        app.context.state.CompagnieUsager = "AB";
        frmGo2 main(app.context);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        frmTaux* w = open(main);
        // A null company leaves the field as the window filled it from the profile, AB.
        if (!company.isNull())
            field(w, "txtcocomp")->setText(company);
        QTest::keyClicks(field(w, "txtcotaux"), rate);
        QTest::mouseClick(w->findChild<QPushButton*>("cmdConfirmer"), Qt::LeftButton);

        QCOMPARE(rates(app.context.database), stored);
        if (message.isEmpty()) {
            QVERIFY(app.desktop.boxes.isEmpty());
            // QTRY_VERIFY polls, allowing the window to go away after the click has returned.
            QTRY_VERIFY(main.fenetres("mnuLivreFinPeriodeTaux").isEmpty());
            QVERIFY(main.mdiArea()->subWindowList().isEmpty());
        } else {
            QCOMPARE(app.desktop.texts(), QStringList{message});
            QCOMPARE(app.desktop.boxes[0].icon, QMessageBox::Warning);
            QCOMPARE(app.desktop.boxes[0].title, QString("TorvaTaxes"));
            // On refusal the window stays open with the typed rate kept for correction.
            QVERIFY(w->isVisible());
            QCOMPARE(field(w, "txtcotaux")->text(), rate);
        }
    }

    // An empty language falls back to the French texts.
    void captions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // title, labels, button
        const QStringList french = {"Taux de change", "Code compagnie", "Taux actuel", "Taux de change:", "Confirmer"};
        QTest::newRow("F") << "F" << french;
        QTest::newRow("other") << "" << french;
        QTest::newRow("E") << "E" << QStringList{"Change rate", "Company code", "Actual rate", "New rate", "OK"};
    }
    void captions()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        TestApp app("sqlite", language);
        frmTaux w(app.context);
        QCOMPARE(w.windowTitle(), texts[0]);
        // Label1 to Label3 hold texts 1 to 3.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(w.findChild<QLabel*>(QString("Label%1").arg(i))->text(), texts[i]);
        QCOMPARE(w.findChild<QPushButton*>("cmdConfirmer")->text(), texts[4]);
    }
};

QTEST_MAIN(TestExchangeRate)
#include "tst_exchangerate.moc"
