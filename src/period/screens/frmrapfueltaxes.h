#pragma once

#include "period/filedreturns.h"
#include "period/screens/requeteperiodes.h"

#include <QWidget>
#include <functional>

class ReportWindow;

// The IFTA return request: computes the return of the company and periods
// asked, then shows its two reports one after the other. "Produire la
// déclaration" also keeps it as filed, once the clerk said yes to what the
// checks before filing found. When a return was filed before for the
// company and quarter, a third report follows: the filed return against this
// one. "Tableau" shows the quarter at a glance for the company and periods.
class frmRapFuelTaxes : public QWidget {
    Q_OBJECT
public:
    frmRapFuelTaxes(AppContext& context, QWidget* parent);

private:
    void confirmer(bool produire);
    // Asks whether to file, saying what the checks found and whether the
    // selection was filed before; refuses (store::Refusal) a selection that is
    // not a whole return.
    bool confirmerProduction(store::Connection& connection, const period::IftaRequest& request,
                             const std::optional<period::FiledReturn>& earlier);
    void tableau();

    AppContext& m_context;
    QWidget* m_parent;
    RequetePeriodes m_requete;
};

// Shows FuelTaxesEntReport over the program's last computed return and, when
// the clerk closes it, FuelTaxesReport with the note under its title; when
// that one is closed, runs `then` if given. Returns the first window. Throws
// store::Error.
ReportWindow* montrerRapportIfta(AppContext& context, const period::IftaRequest& request, QWidget* parent,
                                 const QString& note = {}, std::function<void()> then = {});

// The same for a filed return, from what was filed.
ReportWindow* montrerDeclaration(AppContext& context, const period::FiledReturn& filed, QWidget* parent);

// The comparison of a filed return with the one just computed, in its window.
ReportWindow* montrerComparaison(AppContext& context, const period::FiledReturn& filed,
                                 const std::vector<period::IftaLine>& lines, QWidget* parent);
