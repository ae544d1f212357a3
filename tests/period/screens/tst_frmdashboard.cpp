/*
 * Checks the quarter dashboard opened from the fuel-tax request screen. Its charts must hold
 * exactly the figures `period::quarterFigures` returns for the same company and periods. The page
 * must save as PDF and PNG, print whole in French and English, and, for a quarter with nothing
 * posted, show a message with no chart and no output buttons. The helpers find chart series, bar
 * sets and axis categories by object name. `openFromRequest` types into the request form and
 * clicks to open the dashboard.
 */
#include "period/screens/frmdashboard.h"
#include "period/screens/frmrapfueltaxes.h"
#include "period/screens/dashboardchart.h"
#include "period/screens/texts.h"
#include "demoposting.h"
#include "postedrows.h"
#include "screendriver.h"
#include "testapp.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QTest>

using period::QuarterFigures;

namespace {

// Returns null when either the chart view or the named series is missing. `bars` then returns an
// empty list, and the comparison fails instead of crashing.
QAbstractSeries* series(QWidget* window, const QString& chart, const QString& name)
{
    auto* view = window->findChild<QChartView*>(chart);
    if (!view)
        return nullptr;
    for (QAbstractSeries* s : view->chart()->series())
        if (s->objectName() == name)
            return s;
    return nullptr;
}

// A bar set's values, found by the names of its chart, series and set.
QList<double> bars(QWidget* window, const QString& chart, const QString& seriesName, const QString& set)
{
    auto* bars = qobject_cast<QAbstractBarSeries*>(series(window, chart, seriesName));
    if (!bars)
        return {};
    for (QBarSet* s : bars->barSets())
        if (s->objectName() == set) {
            QList<double> values;
            for (int i = 0; i < s->count(); ++i)
                values << s->at(i);
            return values;
        }
    return {};
}

// Labels of the chart's first bar-category axis, or an empty list when it has none.
QStringList categories(QWidget* window, const QString& chart)
{
    auto* view = window->findChild<QChartView*>(chart);
    for (QAbstractAxis* axis : view->chart()->axes())
        if (auto* c = qobject_cast<QBarCategoryAxis*>(axis))
            return c->categories();
    return {};
}

// The dashboard the IFTA request opens for the company and periods typed.
frmDashboard* openFromRequest(TestApp& app, QWidget& main, const QString& company, const QString& first,
                              const QString& last)
{
    // The form is a child of `main` and is deleted when closed. The dashboard it opens is looked
    // up among `main`'s children, which gives null when none opened.
    auto* request = new frmRapFuelTaxes(app.context, &main);
    request->setAttribute(Qt::WA_DeleteOnClose);
    drive::show(request);
    drive::field(request, "textcocomp")->setText(company);
    drive::field(request, "txtperi")->setText(first);
    drive::field(request, "txtperf")->setText(last);
    drive::click(request, "cmdTableau");
    return main.findChild<frmDashboard*>();
}

} // namespace

class TestFrmDashboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    // The charts of the demo's quarter hold the rule's figures: per
    // jurisdiction, per unit against the fleet's C, per month. The page saves
    // as PDF and PNG.
    void demoQuarterCharts()
    {
        TestApp app("sqlite", "F");
        {
            store::Connection c(app.context.database);
            testdb::postDemo(c);
        }
        QWidget main;
        frmDashboard* window = openFromRequest(app, main, "DM", "202607", "202609");
        QVERIFY2(window, qPrintable(app.desktop.texts().join('\n')));
        QCOMPARE(window->windowTitle(), QString("Tableau du trimestre - DM 202607-202609"));

        store::Connection c(app.context.database);
        // The expected figures are computed separately, for the same company and periods, through
        // a new work session.
        const QuarterFigures figures = period::quarterFigures(c, period::newWorkSession(), "DM", 202607, 202609);
        QList<double> distance, fuel, amounts;
        QStringList codes;
        for (const period::IftaResult::JurisdictionTotal& j : figures.jurisdictions) {
            codes << j.code;
            distance << j.distance.toDouble();
            fuel << j.fuel.toDouble();
            amounts << j.amount.toDouble();
        }
        QCOMPARE(categories(window, "chartJurisdictions"), codes);
        QCOMPARE(bars(window, "chartJurisdictions", "jurisdictions", "distance"), distance);
        QCOMPARE(bars(window, "chartJurisdictions", "jurisdictions", "fuel"), fuel);
        QCOMPARE(bars(window, "chartAmounts", "amounts", "amount"), amounts);
        QCOMPARE(categories(window, "chartAmounts"), codes);

        const QList<double> within = bars(window, "chartUnits", "units", "consumption");
        const QList<double> far = bars(window, "chartUnits", "units", "far");
        QCOMPARE(within.size(), int(figures.units.size()));
        for (int i = 0; i < within.size(); ++i) {
            const QuarterFigures::Unit& u = figures.units[size_t(i)];
            // A unit's consumption is split between the within-average and far sets: one of the
            // two is zero, and their sum is the unit's value, or 0 when it has none.
            QCOMPARE(within[i] + far[i], u.consumption ? u.consumption->toDouble() : 0.0);
            QCOMPARE(far[i] != 0.0, u.far);
        }
        auto* average = qobject_cast<QLineSeries*>(series(window, "chartUnits", "average"));
        // The average is drawn as a two-point line; its first point sits at the fleet's average
        // consumption.
        QVERIFY(average && average->count() == 2);
        QCOMPARE(average->at(0).y(), figures.averageConsumption.toDouble());

        QList<double> monthKm, monthLitres;
        for (const QuarterFigures::Month& m : figures.months) {
            monthKm << m.distance.toDouble();
            monthLitres << m.fuel.toDouble();
        }
        QCOMPARE(bars(window, "chartMonths", "months", "monthDistance"), monthKm);
        QCOMPARE(bars(window, "chartMonths", "months", "monthFuel"), monthLitres);
        // Month names follow the French Canadian locale set in `initTestCase`.
        QCOMPARE(categories(window, "chartMonths"), (QStringList{"juillet 2026", "août 2026", "septembre 2026"}));

        QTemporaryDir dir;
        QVERIFY(window->saveAsPdf(dir.filePath("tableau.pdf")));
        const QString text = pdfText(dir.filePath("tableau.pdf")).simplified();
        QVERIFY2(text.contains("Tableau du trimestre") && text.contains("TRANSPORTS DÉMO INC., périodes 202607 à 202609"),
                 qPrintable(text));
        // Two decimals in the current locale, which for French gives a decimal comma.
        QVERIFY2(text.contains("Consommation moyenne (C) : " + QLocale().toString(figures.averageConsumption.toDouble(), 'f', 2)),
                 qPrintable(text));
        QVERIFY(window->saveAsPng(dir.filePath("tableau.png")));
        QCOMPARE(QImage(dir.filePath("tableau.png")).size(), QSize(2480, 1840));
        // A file that cannot be written is told.
        QVERIFY(!window->saveAsPdf(dir.filePath("missing/tableau.pdf")));
        QCOMPARE(app.desktop.boxes.size(), 1);
        QVERIFY(app.desktop.boxes[0].text.startsWith("Le fichier"));
    }

    // The page as printed, in either language: every amount in the
    // language's currency form, every legend entry whole, and no chart's text
    // cut short or standing past its chart.
    void printedWhole_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("French") << false;
        QTest::newRow("English") << true;
    }
    void printedWhole()
    {
        QFETCH(bool, english);
        TestApp app("sqlite", english ? "E" : "F");
        store::Connection c(app.context.database);
        testdb::postDemo(c);
        const QuarterFigures figures = period::quarterFigures(c, period::newWorkSession(), "DM", 202607, 202609);
        const QLocale locale(english ? QLocale::English : QLocale::French, QLocale::Canada);
        // The printed page is built straight from the figures, without the window; an empty
        // `fitFaults` means no text was cut or overflowed.
        const period::PrintedDashboard page(figures, {"TRANSPORTS DÉMO INC.", english, locale});
        QCOMPARE(page.fitFaults(), QStringList());

        QTemporaryDir dir;
        QFile pdf(dir.filePath("t.pdf"));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write(page.pdf("t"));
        pdf.close();
        const QString text = pdfText(pdf.fileName()).simplified();
        // More than ten jurisdictions, so the check below runs over many amounts.
        QVERIFY(figures.jurisdictions.size() > 10);
        for (const period::IftaResult::JurisdictionTotal& j : figures.jurisdictions) {
            // `simplified` is applied to both the amount and the extracted text, so spaces inside
            // a currency string compare the same in each.
            const QString amount = locale.toCurrencyString(j.amount.toDouble(), "$", 2).simplified();
            QVERIFY2(text.contains(amount), qPrintable(amount + " / " + text));
        }
        QVERIFY2(text.contains(periodscreentext::kFarFromAverage.in(english)), qPrintable(text));
    }

    // A quarter with nothing posted says so, in the profile's language, and
    // draws no chart; there is nothing to print or save.
    void emptyQuarter_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("French") << "F" << "Tableau du trimestre - TR 202607-202609"
                                << "Aucune donnée reportée pour ce trimestre.";
        QTest::newRow("English") << "E" << "Quarter at a glance - TR 202607-202609"
                                 << "No posted data for this quarter.";
    }
    void emptyQuarter()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, message);
        TestApp app("sqlite", language);
        {
            store::Connection c(app.context.database);
            c.exec("INSERT INTO ltcomp (cocomp, conom1) VALUES ('TR', 'TRANSPORT ROBERGE')");
            // A total is posted only for period 202610, after the quarter's last period, so
            // 202607–202609 holds nothing.
            testdb::postTotal(c, "TR|T1|QC|202610|100|300");
        }
        QWidget main;
        frmDashboard* window = openFromRequest(app, main, "TR", "202607", "202609");
        QVERIFY2(window, qPrintable(app.desktop.texts().join('\n')));
        QCOMPARE(window->windowTitle(), title);
        auto* label = window->findChild<QLabel*>("noPostedData");
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->text(), message);
        QVERIFY(window->findChildren<QChartView*>().isEmpty());
        // Printing and both saves stay disabled with no chart; only Close is enabled.
        for (const char* button : {"cmdImprimer", "cmdPdf", "cmdPng"})
            QVERIFY(!drive::button(window, button)->isEnabled());
        QVERIFY(drive::button(window, "cmdFermer")->isEnabled());
        window->close();
    }
};

QTEST_MAIN(TestFrmDashboard)
#include "tst_frmdashboard.moc"
