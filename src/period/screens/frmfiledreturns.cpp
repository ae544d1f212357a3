/*
 * Lists filed returns in a read-only table of seven columns and reprints the one chosen. charger
 * reads the returns and rebuilds the rows; it runs from the constructor, from Refresh and on each
 * later non-spontaneous show. Every cell carries its return's id under Qt::UserRole. reimprimer
 * reads that id from the current cell, reloads the return from the store and hands it to
 * montrerDeclaration.
 */
#include "period/screens/frmfiledreturns.h"

#include "app/centrerforme.h"
#include "app/desktop.h"
#include "app/texts.h"
#include "period/filedreturns.h"
#include "period/screens/frmrapfueltaxes.h"
#include "period/screens/texts.h"
#include "screens/ecranfiche.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

frmFiledReturns::frmFiledReturns(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context), m_parent(parent), m_grille(new QTableWidget(this))
{
    const auto texte = [&context](const store::Bilingual& text) { return selonLangue(context.state, text); };
    setObjectName(QStringLiteral("frmFiledReturns"));
    setWindowTitle(texte(periodscreentext::kFiledReturnsTitle));
    m_grille->setObjectName(QStringLiteral("grdFiledReturns"));
    // The count must match the seven header labels and the seven cells charger builds for each
    // row.
    m_grille->setColumnCount(7);
    m_grille->setHorizontalHeaderLabels({texte(periodscreentext::kNumber), texte(periodscreentext::kCompany),
                                         texte(periodscreentext::kPeriods), texte(periodscreentext::kRanges),
                                         texte(periodscreentext::kRates),
                                         texte(periodscreentext::kFiledOn), texte(periodscreentext::kUser)});
    m_grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grille->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grille->horizontalHeader()->setStretchLastSection(true);
    auto* reprint = new QPushButton(texte(periodscreentext::kReprint), this);
    reprint->setObjectName(QStringLiteral("cmdReimprimer"));
    auto* refresh = new QPushButton(texte(periodscreentext::kRefresh), this);
    refresh->setObjectName(QStringLiteral("cmdRafraichir"));
    auto* close = new QPushButton(texte(apptext::fermer), this);
    close->setObjectName(QStringLiteral("cmdFermer"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(reprint);
    buttons->addWidget(refresh);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grille);
    layout->addLayout(buttons);
    connect(reprint, &QPushButton::clicked, this, &frmFiledReturns::reimprimer);
    connect(m_grille, &QTableWidget::cellDoubleClicked, this, &frmFiledReturns::reimprimer);
    connect(refresh, &QPushButton::clicked, this, &frmFiledReturns::charger);
    connect(close, &QPushButton::clicked, this, [this] { FermerForme(this); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes the window while the focus is on it or any of its children.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { FermerForme(this); });
    resize(720, 360);
    // The first load happens here, which is why showEvent skips the first showing.
    charger();
}

void frmFiledReturns::showEvent(QShowEvent* event)
{
    // Not on the first showing: the window has just read the returns.
    if (!event->spontaneous() && m_montre)
        charger();
    m_montre = true;
    QWidget::showEvent(event);
}

void frmFiledReturns::charger()
{
    const bool english = enAnglais(m_context.state);
    try {
        store::Connection connection(m_context.database);
        const std::vector<period::FiledReturn> returns = period::filedReturns(connection, QString());
        // The row count is set to exactly the number read; setItem then replaces the items of
        // every row that remains.
        m_grille->setRowCount(int(returns.size()));
        for (int row = 0; row < int(returns.size()); ++row) {
            const period::FiledReturn& filed = returns[size_t(row)];
            // The cells follow the header order: the periods as "first - last", the filing time as
            // yyyy-MM-dd HH:mm.
            const QStringList cells{QString::number(filed.id), filed.request.company,
                                    filed.request.firstPeriod + QStringLiteral(" - ") + filed.request.lastPeriod,
                                    period::rangesText(filed.request, english),
                                    period::rateSourceText(filed.rateQuarter, english),
                                    filed.filedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")), filed.profile};
            for (int column = 0; column < cells.size(); ++column) {
                auto* item = new QTableWidgetItem(cells[column]);
                // Every cell holds the id, so whichever cell is current identifies its row's
                // return.
                item->setData(Qt::UserRole, filed.id);
                m_grille->setItem(row, column, item);
            }
        }
        m_grille->resizeColumnsToContents();
        // The last row read is selected, so Reprint works without a click.
        if (!returns.empty())
            m_grille->selectRow(int(returns.size()) - 1);
    } catch (const store::Error& e) {
        // On a load failure the error is reported and the table keeps whatever rows had been set
        // so far.
        ErreurOperation(m_context, this, prefixe::Chargement, e);
    }
}

void frmFiledReturns::reimprimer()
{
    const QTableWidgetItem* item = m_grille->currentItem();
    // The current item must also be selected; otherwise the user is asked to choose a return.
    if (!item || !item->isSelected()) {
        m_context.desktop.message(this, selonLangue(m_context.state, periodscreentext::kChooseReturn), QMessageBox::Ok,
                                  QMessageBox::Information, windowTitle());
        return;
    }
    try {
        store::Connection connection(m_context.database);
        // When no return is found for the id, nothing is shown.
        if (const std::optional<period::FiledReturn> filed =
                period::readFiledReturn(connection, item->data(Qt::UserRole).toInt()))
            montrerDeclaration(m_context, *filed, m_parent);
    } catch (const store::Error& e) {
        ErreurOperation(m_context, this, prefixe::Confirmer, e);
    }
}
