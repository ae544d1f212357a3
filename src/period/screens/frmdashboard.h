#pragma once

#include "app/appcontext.h"
#include "period/screens/dashboardchart.h"

#include <QWidget>

// The quarter at a glance: a company's posted periods in charts, in the
// profile's language, printed or saved as PDF or PNG as the same page.
class frmDashboard : public QWidget {
    Q_OBJECT
public:
    frmDashboard(AppContext& context, period::QuarterFigures figures, const QString& companyName, QWidget* parent);

    const period::QuarterFigures& figures() const { return m_figures; }
    // Write the page to that file, whole or not at all; tell the user when it
    // could not be written.
    bool saveAsPdf(const QString& file);
    bool saveAsPng(const QString& file);

private:
    void imprimer();
    void enregistrer(bool pdf);
    bool ecrire(const QString& file, bool pdf);
    period::DashboardHeading entete() const;
    bool ecrit(bool reussi, const QString& file, const QString& reason);

    AppContext& m_context;
    period::QuarterFigures m_figures;
    QString m_companyName;
};

// Works the figures of the company's periods `first` to `last` out and shows
// them in a new window, not modal; returns it. Throws store::Refusal when
// the return refuses the periods, store::Error.
frmDashboard* montrerTableau(AppContext& context, const QString& company, int first, int last, QWidget* parent);
