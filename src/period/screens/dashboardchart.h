#pragma once

#include "period/quarterfigures.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace period {

// What the dashboard's page shows above its charts.
struct DashboardHeading {
    QString companyName;
    bool english = false;
    QLocale locale; // the figures' number forms
};

// The quarter's page: the title, the company and periods, the return's totals,
// then four charts (chart views named chartJurisdictions, chartAmounts,
// chartUnits and chartMonths; their series and bar sets are named after what
// they hold), or, for a quarter with nothing posted, the label noPostedData
// and no chart.
QWidget* dashboardPage(const QuarterFigures& figures, const DashboardHeading& heading, QWidget* parent);

// The page drawn on a sheet of its own, the same on paper, in a PDF and in a
// picture: laid out at one size whatever the window's, without being shown.
class PrintedDashboard {
public:
    PrintedDashboard(const QuarterFigures& figures, const DashboardHeading& heading);
    ~PrintedDashboard();

    // Fills one landscape letter page of the device with the page. False when
    // the device could not be painted on.
    bool paint(QPagedPaintDevice& device) const;
    // Empty when the document could not be made.
    QByteArray pdf(const QString& title) const;
    QByteArray png() const;
    // Every text of the charts that does not show whole on the sheet: cut short
    // by the chart ("…") or standing past the chart's edge; each as its text
    // and the chart's name.
    QStringList fitFaults() const;

private:
    std::unique_ptr<QWidget> m_page;
};

} // namespace period
