/*
 * Builds the quarter's dashboard: a white page with a title, a company line, a totals line and
 * four charts. The charts show distance and fuel per jurisdiction, tax or credit per jurisdiction,
 * consumption per unit against the fleet average, and distance and fuel per month. dashboardPage
 * assembles the page from QuarterFigures in the heading's language and locale. PrintedDashboard
 * keeps an off-screen copy at the fixed sheet size and renders it as one page to a paged device, a
 * PDF or a PNG. fitFaults lists chart texts that were elided or fall outside their chart.
 */
#include "period/screens/dashboardchart.h"

#include "period/screens/texts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

namespace period {

namespace {

// The sheet every copy of the page is drawn at, in the widgets' pixels: about
// a landscape letter page at 115 dots per inch, so that its texts print at
// the size they have on screen.
constexpr QSize kSheet(1240, 920);
// The PNG is drawn at twice the sheet's pixels with a device pixel ratio of 2. The page lays out
// as 1240×920, and the image holds 2480×1840.
constexpr int kPictureScale = 2;

// One colour per meaning. The distance colour also marks consumption within range, and the credit
// colour serves as the selected colour of the tax set.
const QColor kDistanceColour(0x2e, 0x6f, 0xb5);
const QColor kFuelColour(0xe0, 0x8a, 0x1e);
const QColor kTaxColour(0xb8, 0x3b, 0x3b);
const QColor kCreditColour(0x3a, 0x8f, 0x4e);
const QColor kFarColour(0xd6, 0x2f, 0x2f);

// Holds a reference to the heading, so it must not outlive it; dashboardPage keeps it on its own
// stack. Texts take the heading's language, and numbers and money take its locale.
struct Texts {
    const DashboardHeading& heading;
    QString operator()(const store::Bilingual& text) const { return text.in(heading.english); }
    QString number(const store::Decimal& value, int places) const
    {
        // The Decimal becomes a double only here, formatted with a fixed number of places in the
        // heading's locale.
        return heading.locale.toString(value.toDouble(), 'f', places);
    }
    // In the locale's own currency form: "3,80 $" in French, "$60.71" in English.
    QString money(const store::Decimal& value) const
    {
        // The Decimal is rounded to the cent, halves away from zero, before it becomes a double.
        // The money printed is therefore the cent the return shows.
        return heading.locale.toCurrencyString(value.rounded(2, store::Rounding::HalfAwayFromZero).toDouble(),
                                               QStringLiteral("$"), 2);
    }
};

QChart* newChart(const QString& title, const QLocale& locale)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    QFont font = chart->titleFont();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    chart->setTitleFont(font);
    // Axis labels and values then use the heading locale's decimal mark.
    chart->setLocalizeNumbers(true);
    chart->setLocale(locale);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Room for the unit chart's three entries whole on one line.
    QFont legendFont = chart->legend()->font();
    legendFont.setPointSizeF(legendFont.pointSizeF() * 0.85);
    chart->legend()->setFont(legendFont);
    // Clipped to its shape, the legend prints on paper and in a PDF its first
    // entry alone, without its colour; its entries fit it whole anyway.
    chart->legend()->setFlag(QGraphicsItem::ItemClipsChildrenToShape, false);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

QChartView* chartView(QChart* chart, const char* name, QWidget* parent)
{
    // The view takes the chart, and its size never shrinks below 280×220 in the grid.
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(280, 220);
    return view;
}

QBarSet* barSet(const QString& label, const char* name, const QColor& colour)
{
    auto* set = new QBarSet(label);
    set->setObjectName(QString::fromLatin1(name));
    set->setColor(colour);
    // The border is drawn a shade darker than the fill, so adjacent bars of one set stay distinct.
    set->setBorderColor(colour.darker(120));
    return set;
}

// A template, so the same helper builds both the side-by-side and the stacked series. The series
// takes each appended set.
template <typename Series>
Series* barSeries(const char* name, std::initializer_list<QBarSet*> sets)
{
    auto* series = new Series;
    series->setObjectName(QString::fromLatin1(name));
    for (QBarSet* set : sets)
        series->append(set);
    return series;
}

QValueAxis* valueAxis(const QString& title)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    // Values are labelled whole, with no decimals; unitChart changes this to one place.
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

QBarCategoryAxis* categoryAxis(const QStringList& categories, const QString& title)
{
    auto* axis = new QBarCategoryAxis;
    axis->append(categories);
    axis->setTitleText(title);
    return axis;
}

// Categories along the bottom, values up the side starting from 0.
void attachAxes(QChart* chart, const std::vector<QAbstractSeries*>& series, QAbstractAxis* categories,
                QValueAxis* values)
{
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    for (QAbstractSeries* s : series) {
        s->attachAxis(categories);
        s->attachAxis(values);
    }
    // The axes take their range from the attached data. Forcing the minimum to 0 or below makes
    // bars start at zero, so data from 120 to 480 gets a minimum of 0. Nice numbers may then widen
    // both ends.
    values->setMin(std::min(0.0, values->min()));
    values->applyNiceNumbers();
}

QChart* jurisdictionChart(const QuarterFigures& figures, const Texts& t)
{
    // Codes and both sets are appended in one loop, so category i matches bar i of each set.
    QBarSet* distance = barSet(t(periodscreentext::kDistanceKm), "distance", kDistanceColour);
    QBarSet* fuel = barSet(t(periodscreentext::kFuelBought), "fuel", kFuelColour);
    QStringList codes;
    for (const IftaResult::JurisdictionTotal& j : figures.jurisdictions) {
        codes << j.code;
        distance->append(j.distance.toDouble());
        fuel->append(j.fuel.toDouble());
    }
    QChart* chart = newChart(t(periodscreentext::kByJurisdiction), t.heading.locale);
    auto* series = barSeries<QBarSeries>("jurisdictions", {distance, fuel});
    chart->addSeries(series);
    attachAxes(chart, {series}, categoryAxis(codes, t(periodscreentext::kJurisdiction)), valueAxis(t(periodscreentext::kKmLitres)));
    return chart;
}

// Pixels between a bar's end and its label.
constexpr qreal kLabelGap = 3;

// Stands each amount's label on the end of its bar, turned a quarter so that
// neighbours never overlap, and widens the value axis until every label lies
// inside the plot: the series' own labels can neither take the locale's
// currency form nor keep within the chart.
void placeAmountLabels(QChart* chart, QBarSeries* series, QBarSet* amounts, QValueAxis* values,
                       const std::vector<QGraphicsSimpleTextItem*>& labels)
{
    // At most six rounds. Each round places every label from the current plot area, measures how
    // far the worst one overflows, and widens the axis. Widening changes the value-to-pixel
    // mapping, so the next round places the labels again. The loop returns once nothing overflows
    // or the plot has no height.
    for (int round = 0; round < 6; ++round) {
        const QRectF plot = chart->plotArea();
        qreal over = 0; // pixels the farthest label leaves the plot by
        for (int i = 0; i < int(labels.size()); ++i) {
            QGraphicsSimpleTextItem* label = labels[size_t(i)];
            const QRectF box = label->boundingRect();
            // Label i belongs to bar i, because amountChart appended both in the same loop.
            const double value = amounts->at(i);
            const QPointF end = chart->mapToPosition(QPointF(i, value), series);
            // Turned a quarter back, the text runs up from its position.
            const qreal top = value < 0 ? end.y() + kLabelGap : end.y() - kLabelGap - box.width();
            // Rotating by −90 swings the text up from its position, so the position is its lower
            // end, top plus width. x is shifted by half the text's height to centre it on the bar.
            label->setPos(end.x() - box.height() / 2, top + box.width());
            over = std::max({over, plot.top() - top, top + box.width() - plot.bottom()});
        }
        if (over <= 0 || plot.height() <= 0)
            return;
        // Value units per pixel, so the pixel overflow can become an axis extension. With a range
        // of 0 to 1000 over 500 px (2 per pixel), a label 30 px over adds (30 + 3) × 2 × 1.2 =
        // 79.2 to the maximum.
        const double perPixel = (values->max() - values->min()) / plot.height();
        const double extra = (over + kLabelGap) * perPixel * 1.2;
        // Only a side that has bars past zero grows: the maximum when it is above 0, the minimum
        // when it is below 0.
        values->setRange(values->min() < 0 ? values->min() - extra : values->min(),
                         values->max() > 0 ? values->max() + extra : values->max());
        values->applyNiceNumbers();
    }
}

// A credit is a bar of the same set drawn in its own colour.
QChart* amountChart(const QuarterFigures& figures, const Texts& t)
{
    QBarSet* amounts = barSet(t(periodscreentext::kTaxDue), "amount", kTaxColour);
    amounts->setSelectedColor(kCreditColour);
    QStringList codes;
    QChart* chart = newChart(t(periodscreentext::kTaxOrCredit), t.heading.locale);
    std::vector<QGraphicsSimpleTextItem*> labels;
    for (const IftaResult::JurisdictionTotal& j : figures.jurisdictions) {
        codes << j.code;
        amounts->append(j.amount.toDouble());
        // A negative amount is a credit. Selecting its bar draws it in the set's selected colour,
        // the credit colour.
        if (j.amount < store::Decimal())
            amounts->selectBar(amounts->count() - 1);
        // The labels are children of the chart, drawn above the bars at z 10, and they show the
        // locale's money form.
        auto* label = new QGraphicsSimpleTextItem(t.money(j.amount), chart);
        label->setRotation(-90);
        label->setZValue(10);
        labels.push_back(label);
    }
    auto* series = barSeries<QBarSeries>("amounts", {amounts});
    chart->addSeries(series);
    auto* values = valueAxis(QStringLiteral("$"));
    attachAxes(chart, {series}, categoryAxis(codes, t(periodscreentext::kJurisdiction)), values);
    // The labels are placed again each time the plot area changes, because bar positions are known
    // only after the chart lays out. The chart is the connection's context, so the connection ends
    // with the chart.
    QObject::connect(chart, &QChart::plotAreaChanged, chart,
                     [=] { placeAmountLabels(chart, series, amounts, values, labels); });
    return chart;
}

// Far units in a colour of their own, stacked on the same places so that
// each unit keeps one bar.
QChart* unitChart(const QuarterFigures& figures, const Texts& t)
{
    QBarSet* within = barSet(t(periodscreentext::kKmPerLitre), "consumption", kDistanceColour);
    QBarSet* far = barSet(t(periodscreentext::kFarFromAverage), "far", kFarColour);
    QStringList labels;
    for (const QuarterFigures::Unit& u : figures.units) {
        // A unit without consumption plots 0 and is labelled with the no-fuel text.
        const double value = u.consumption ? u.consumption->toDouble() : 0.0;
        // Each unit's value goes into exactly one of the two sets, and the other set gets 0 there.
        // Stacked, each unit shows one bar in one colour.
        within->append(u.far ? 0.0 : value);
        far->append(u.far ? value : 0.0);
        labels << QStringLiteral("%1 : %2").arg(u.code,
                                                u.consumption ? t.number(*u.consumption, 2) : t(periodscreentext::kNoFuel));
    }
    QChart* chart = newChart(t(periodscreentext::kByUnit), t.heading.locale);
    auto* series = barSeries<QStackedBarSeries>("units", {within, far});
    auto* average = new QLineSeries;
    average->setObjectName(QStringLiteral("average"));
    average->setName(t(periodscreentext::fleetAverage(t.number(figures.averageConsumption, 2))));
    const double c = figures.averageConsumption.toDouble();
    // The line runs from −0.5 to n − 0.5, the outer edges of the first and last categories, so it
    // crosses every bar.
    average->append(-0.5, c);
    average->append(double(figures.units.size()) - 0.5, c);
    QPen pen(QColor(0x33, 0x33, 0x33));
    pen.setWidthF(2);
    pen.setStyle(Qt::DashLine);
    average->setPen(pen);
    chart->addSeries(series);
    chart->addSeries(average);
    auto* values = valueAxis(t(periodscreentext::kKmPerLitre));
    values->setLabelFormat(QStringLiteral("%.1f"));
    QBarCategoryAxis* units = categoryAxis(labels, t(periodscreentext::kUnit));
    // A unit's code and figure are longer than its bar is wide.
    units->setLabelsAngle(-90);
    attachAxes(chart, {series, average}, units, values);
    // Set after attachAxes, which fixes the range from the data, so the maximum is at least 115%
    // of the average: an average of 2.5 gives at least 2.875.
    values->setMax(std::max(values->max(), c * 1.15));
    return chart;
}

QChart* monthChart(const QuarterFigures& figures, const Texts& t)
{
    QBarSet* distance = barSet(t(periodscreentext::kDistanceKm), "monthDistance", kDistanceColour);
    QBarSet* fuel = barSet(t(periodscreentext::kFuelBought), "monthFuel", kFuelColour);
    QStringList labels;
    for (const QuarterFigures::Month& m : figures.months) {
        distance->append(m.distance.toDouble());
        fuel->append(m.fuel.toDouble());
        // The period is YYYYMM: period % 100 gives the month number for the locale's month name,
        // and period / 100 gives the year.
        labels << QStringLiteral("%1 %2").arg(t.heading.locale.monthName(m.period % 100)).arg(m.period / 100);
    }
    QChart* chart = newChart(t(periodscreentext::kByMonth), t.heading.locale);
    auto* series = barSeries<QBarSeries>("months", {distance, fuel});
    chart->addSeries(series);
    attachAxes(chart, {series}, categoryAxis(labels, t(periodscreentext::kPeriod)), valueAxis(t(periodscreentext::kKmLitres)));
    return chart;
}

QLabel* label(const QString& text, const char* name, double scale, bool bold, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont font = l->font();
    // The label's font is scaled from its default size by the factor, and made bold by the flag.
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(bold);
    l->setFont(font);
    return l;
}

} // namespace

// The palette is set to black text on white, so that the PDF and PNG renders do not take the
// application's colours.
QWidget* dashboardPage(const QuarterFigures& figures, const DashboardHeading& heading, QWidget* parent)
{
    const Texts t{heading};
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("dashboardPage"));
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    page->setPalette(palette);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(label(t(periodscreentext::kDashboardTitle), "lblTitle", 1.6, true, page));
    layout->addWidget(label(
        t(periodscreentext::companyAndPeriods(figures.company, heading.companyName, figures.firstPeriod, figures.lastPeriod)),
        "lblCompany", 1.1, false, page));
    // With no posted data, the page holds only the title, the company line and a centred message
    // that takes the stretch; no chart is built.
    if (figures.empty) {
        QLabel* message = label(t(periodscreentext::kNoPostedData), "noPostedData", 1.3, false, page);
        message->setAlignment(Qt::AlignCenter);
        layout->addWidget(message, 1);
        return page;
    }
    // The net sums every jurisdiction's amount, so credits, being negative, reduce it.
    store::Decimal net;
    for (const IftaResult::JurisdictionTotal& j : figures.jurisdictions)
        net += j.amount;
    layout->addWidget(
        label(t(periodscreentext::kTotals.arg(t.number(figures.totalDistance, 0), t.number(figures.totalFuel, 0),
                                        t.number(figures.averageConsumption, 2), t.money(net))),
              "lblTotals", 1.1, true, page));
    // A 2×2 grid given stretch 1, so the charts take every bit of height the labels leave.
    auto* grid = new QGridLayout;
    grid->addWidget(chartView(jurisdictionChart(figures, t), "chartJurisdictions", page), 0, 0);
    grid->addWidget(chartView(amountChart(figures, t), "chartAmounts", page), 0, 1);
    grid->addWidget(chartView(unitChart(figures, t), "chartUnits", page), 1, 0);
    grid->addWidget(chartView(monthChart(figures, t), "chartMonths", page), 1, 1);
    layout->addLayout(grid, 1);
    return page;
}

// The page has no parent and is never shown in a window: WA_DontShowOnScreen lets show() lay it
// out and polish it off screen, at the sheet's size.
PrintedDashboard::PrintedDashboard(const QuarterFigures& figures, const DashboardHeading& heading)
    : m_page(dashboardPage(figures, heading, nullptr))
{
    m_page->setAttribute(Qt::WA_DontShowOnScreen);
    m_page->resize(kSheet);
    m_page->show();
    // The charts lay themselves out on events of their own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

PrintedDashboard::~PrintedDashboard() = default;

bool PrintedDashboard::paint(QPagedPaintDevice& device) const
{
    device.setPageSize(QPageSize(QPageSize::Letter));
    device.setPageOrientation(QPageLayout::Landscape);
    device.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect area = painter.viewport();
    // The page is scaled uniformly to fit the viewport whole: a viewport of 1000×700 gives
    // min(0.806, 0.761) = 0.761.
    const double scale = std::min(area.width() / double(kSheet.width()), area.height() / double(kSheet.height()));
    painter.scale(scale, scale);
    // The result is false when the painter cannot begin on the device, and otherwise whatever
    // end() reports.
    m_page->render(&painter);
    return painter.end();
}

QByteArray PrintedDashboard::pdf(const QString& title) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Written at 600 dots per inch. An empty array means paint() failed.
    writer.setResolution(600);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("TORVA-TAXES"));
    if (!paint(writer))
        return {};
    return buffer.data();
}

QByteArray PrintedDashboard::png() const
{
    // The page is drawn straight onto the image, without paint()'s page setup. The array is empty
    // when PNG encoding fails.
    QImage image(kSheet * kPictureScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kPictureScale);
    image.fill(Qt::white);
    QPainter painter(&image);
    m_page->render(&painter);
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? buffer.data() : QByteArray();
}

// Walks every text item in every chart view's scene. Empty and hidden texts are skipped. A text is
// reported as "objectName: text" when it ends in three dots or the ellipsis character, or when its
// box leaves the chart's box. An empty list means every text fits.
QStringList PrintedDashboard::fitFaults() const
{
    QStringList faults;
    for (const QChartView* view : m_page->findChildren<QChartView*>()) {
        const QRectF chart = view->chart()->sceneBoundingRect();
        for (const QGraphicsItem* item : view->scene()->items()) {
            QString text;
            if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item))
                text = rich->toPlainText();
            else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
                text = simple->text();
            if (text.isEmpty() || !item->isVisible())
                continue;
            const bool cut = text.endsWith(QStringLiteral("...")) || text.endsWith(QChar(0x2026));
            if (cut || !chart.contains(item->sceneBoundingRect()))
                faults << QStringLiteral("%1: %2").arg(view->objectName(), text);
        }
    }
    return faults;
}

} // namespace period
