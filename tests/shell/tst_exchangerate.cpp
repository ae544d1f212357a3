/*
 * Tests the exchange-rate window, opened from the main window's hidden menu entry. Each
 * `RateWindow` builds a test app on one database engine, adds companies AB (1.25) and CD (1.5),
 * sets the profile company and opens the window. The tests check the fields' behaviour and
 * captions, and that confirming either stores a new rate and closes the window, or shows one
 * warning and keeps it open. Stored rates are read back through `reference::exchangerate::read`
 * and compared as text.
 */
#include "app/twips.h"
#include "reference/exchangerate.h"
#include "reference/screens/frmtaux.h"
#include "shell/frmgo2.h"
#include "testapp.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

// Rates 1.25 and 1.5 are the starting values that the other tests compare against.
static void addCompanies(const store::DbConfig& config)
{
    store::Connection connection(config);
    connection.exec("INSERT INTO ltcomp (cocomp, conom1, cotaux) VALUES ('AB', 'TRANSPORT AB', 1.25), "
                    "('CD', 'CAMIONNAGE CD', 1.5)");
}

// The main window over companies AB and CD, and an exchange-rate window opened
// from it as its hidden menu entry does.
struct RateWindow {
    // `app` must be declared before `main`: members are built in declaration order, and `main`'s
    // constructor takes `app`'s context.
    TestApp app;
    frmGo2 main;
    frmTaux* window = nullptr;

    // Runs before `main` is built, so the companies and the profile company are in place when the
    // main window is constructed.
    static AppContext& withCompanies(TestApp& app, const QString& profileCompany)
    {
        addCompanies(app.context.database);
        app.context.state.CompagnieUsager = profileCompany;
        return app.context;
    }
    RateWindow(const QString& engine, const QString& language, const QString& profileCompany)
        : app(engine, language), main(withCompanies(app, profileCompany))
    {
        // The window is opened only once the main window is active; otherwise `window` stays null
        // and each test's `QVERIFY(w)` fails.
        main.show();
        if (QTest::qWaitForWindowActive(&main))
            window = open();
    }
    frmTaux* open()
    {
        main.findChild<QAction*>("mnuLivreFinPeriodeTaux")->trigger();
        // The newest window under that menu name is taken as the last entry of `fenetres`.
        return qobject_cast<frmTaux*>(main.fenetres("mnuLivreFinPeriodeTaux").constLast());
    }
};

class TestExchangeRate : public QObject {
    Q_OBJECT

    // The rates of both companies, as "AB=1.25 CD=1.5".
    static QString rates(const store::DbConfig& config)
    {
        QStringList list;
        for (const QString& code : {QString("AB"), QString("CD")}) {
            const reference::exchangerate::CurrentRate current = reference::exchangerate::read(config, code);
            list << code + '=' + QString::number(current.rate.toDouble());
        }
        return list.join(' ');
    }

    static QLineEdit* field(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(name); }

private slots:
    // Each test starts in French Canada, where rates show with a comma; `confirm` replaces it for
    // its row.
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void companyFieldTakesTheProfileCompany_data() { testdb::addEngineRows(); }
    void companyFieldTakesTheProfileCompany()
    {
        QFETCH(QString, engine);
        // The profile company is given in lower case as "ab", and the field must show "AB".
        RateWindow r(engine, "F", "ab");
        frmTaux* w = r.window;
        QVERIFY(w);
        QLineEdit* company = field(w, "txtcocomp");
        QLineEdit* current = field(w, "textcotaux");
        QLineEdit* rate = field(w, "txtcotaux");
        QVERIFY(current->isReadOnly());
        QCOMPARE(rate->maxLength(), 5);

        // The window opens with the caret in the company field.
        QTRY_COMPARE(QApplication::focusWidget(), company);
        QCOMPARE(company->text(), QString("AB"));
        // The current rate stays empty until focus leaves the company field.
        QVERIFY(current->text().isEmpty());
        rate->setFocus(Qt::TabFocusReason);
        QCOMPARE(current->text(), QString("1,25"));

        company->setFocus(Qt::MouseFocusReason);
        company->clear();
        // Typing "d", then Home and "C", must give "CD" with the caret at position 2.
        QTest::keyClicks(company, "d");
        QTest::keyClick(company, Qt::Key_Home);
        QTest::keyClick(company, Qt::Key_C);
        QCOMPARE(company->text(), QString("CD"));
        QCOMPARE(company->cursorPosition(), 2);
        rate->setFocus(Qt::TabFocusReason);
        QCOMPARE(current->text(), QString("1,5"));

        // Entering the field by back-tab must show "AB". An unknown code "ZZ" then leaves the
        // current rate at CD's value and opens no message box.
        company->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(company->text(), QString("AB"));
        company->setText("ZZ");
        rate->setFocus(Qt::TabFocusReason);
        QCOMPARE(current->text(), QString("1,5"));
        QVERIFY(r.app.desktop.boxes.isEmpty());

        // Each click gives another window, at its starting size.
        frmTaux* second = r.open();
        QVERIFY(second != w);
        QCOMPARE(r.main.mdiArea()->subWindowList().size(), 2);
        QCOMPARE(qobject_cast<QMdiSubWindow*>(second->parentWidget())->size(), twipsSize(2820, 2250));
    }

    void confirm_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        // A null string keeps the profile's company, while an empty one clears the field (the "no
        // company" row).
        QTest::addColumn<QString>("company"); // null keeps the profile's
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("message"); // empty: the window closes
        QTest::addColumn<QString>("stored");
        const QString notNumber = QString::fromUtf8("Le nouveau taux doit être un nombre plus grand que zéro.");
        const QString untouched = "AB=1.25 CD=1.5";
        for (const QString& engine : testdb::engines()) {
            // Prefixes each row's name with its engine and puts the engine in the first column.
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s %s", qPrintable(engine), name) << engine;
            };
            // An empty rate closes the window without a message and stores nothing.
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
            // The window accepts a point in a French locale and a comma in an English one, and the
            // lower-case "e" behaves like "E".
            row("point in a French locale") << "F"
                                            << "fr_CA" << QString() << "1.35"
                                            << ""
                                            << "AB=1.35 CD=1.5";
            row("zero") << "F"
                        << "fr_CA" << QString() << "0" << notNumber << untouched;
            row("negative") << "F"
                            << "fr_CA" << QString() << "-1" << notNumber << untouched;
            // Language "X" gets the French message.
            row("other language") << "X"
                                  << "fr_CA" << QString() << "abc" << notNumber << untouched;
            row("comma in an English locale") << "e"
                                              << "en_CA" << QString() << "1,35"
                                              << ""
                                              << "AB=1.35 CD=1.5";
            row("English not a number") << "e"
                                        << "en_CA" << QString() << "1.3.5"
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
        QLocale::setDefault(QLocale(locale));
        RateWindow r(engine, language, "AB");
        frmTaux* w = r.window;
        QVERIFY(w);
        // `setText` replaces the profile company directly; the rate is then typed key by key.
        if (!company.isNull())
            field(w, "txtcocomp")->setText(company);
        QTest::keyClicks(field(w, "txtcotaux"), rate);
        QTest::mouseClick(w->findChild<QPushButton*>("cmdConfirmer"), Qt::LeftButton);

        QCOMPARE(rates(r.app.context.database), stored);
        if (message.isEmpty()) {
            QVERIFY(r.app.desktop.boxes.isEmpty());
            QTRY_VERIFY(r.main.fenetres("mnuLivreFinPeriodeTaux").isEmpty());
            QVERIFY(r.main.mdiArea()->subWindowList().isEmpty());
        } else {
            // A refusal shows exactly one warning box titled "TorvaTaxes", and the window stays
            // open with the rate as typed.
            QCOMPARE(r.app.desktop.texts(), QStringList{message});
            QCOMPARE(r.app.desktop.boxes[0].icon, QMessageBox::Warning);
            QCOMPARE(r.app.desktop.boxes[0].title, QString("TorvaTaxes"));
            QVERIFY(w->isVisible());
            QCOMPARE(field(w, "txtcotaux")->text(), rate);
        }
    }

    void captions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // title, labels, button
        const QStringList french = {"Taux de change", "Code compagnie", "Taux actuel", "Taux de change:", "Confirmer"};
        QTest::newRow("F") << "F" << french;
        // An empty language gets the French captions.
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
        // Labels Label1 to Label3 hold `texts[1]` to `texts[3]`.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(w.findChild<QLabel*>(QString("Label%1").arg(i))->text(), texts[i]);
        QCOMPARE(w.findChild<QPushButton*>("cmdConfirmer")->text(), texts[4]);
    }
};

QTEST_MAIN(TestExchangeRate)
#include "tst_exchangerate.moc"
