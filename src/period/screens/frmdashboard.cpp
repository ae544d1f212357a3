/*
 * Shows a company's quarter as the dashboard page in a window, with buttons to print it or save it
 * as PDF or PNG. The page on screen comes from dashboardPage. Each print or save builds a fresh
 * PrintedDashboard from the same figures and heading, so the output does not depend on the
 * window's size. entete rebuilds the heading from the context on each call. montrerTableau reads
 * the figures and the company name, then opens the window centred.
 */
#include "period/screens/frmdashboard.h"

#include "app/centrerforme.h"
#include "app/desktop.h"
#include "app/reportwindow.h"
#include "app/texts.h"
#include "period/screens/dashboardchart.h"
#include "period/screens/texts.h"
#include "reference/recherches.h"
#include "store/outputfile.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Auto-default is off, so a focused button does not also become the default one.
QPushButton* bouton(QWidget* parent, QHBoxLayout* bar, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    bar->addWidget(button);
    return button;
}

} // namespace

frmDashboard::frmDashboard(AppContext& context, period::QuarterFigures figures, const QString& companyName,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context), m_figures(std::move(figures)), m_companyName(companyName)
{
    setObjectName(QStringLiteral("frmDashboard"));
    // The window frees itself when closed, so the pointer montrerTableau returns must not be kept
    // past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // The title text goes into %1 and the company into %2, then the periods fill %3 and %4:
    // company ABC with periods 1 to 3 gives "<title> - ABC 1-3".
    setWindowTitle(QStringLiteral("%1 - %2 %3-%4")
                       .arg(selonLangue(context.state, periodscreentext::kDashboardTitle), m_figures.company)
                       .arg(m_figures.firstPeriod)
                       .arg(m_figures.lastPeriod));

    auto* bar = new QHBoxLayout;
    bar->addStretch();
    QPushButton* print = bouton(this, bar, "cmdImprimer", selonLangue(context.state, apptext::imprimer));
    QPushButton* pdf = bouton(this, bar, "cmdPdf", selonLangue(context.state, periodscreentext::kSavePdf));
    QPushButton* png = bouton(this, bar, "cmdPng", selonLangue(context.state, periodscreentext::kSavePng));
    QPushButton* close = bouton(this, bar, "cmdFermer", selonLangue(context.state, apptext::fermer));
    // An empty quarter has nothing worth printing: its message is all there is.
    for (QPushButton* output : {print, pdf, png})
        output->setEnabled(!m_figures.empty);
    connect(print, &QPushButton::clicked, this, &frmDashboard::imprimer);
    connect(pdf, &QPushButton::clicked, this, [this] { enregistrer(true); });
    connect(png, &QPushButton::clicked, this, [this] { enregistrer(false); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window wherever the focus is within it.
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    echap->setContext(Qt::WindowShortcut);
    connect(echap, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the page all extra height, so the button bar keeps its natural size.
    layout->addWidget(period::dashboardPage(m_figures, entete(), this), 1);
    layout->addLayout(bar);
    const QRect screen = this->screen()->availableGeometry();
    // The size is capped at 1240 by 960, with margins kept on smaller screens: an available area
    // of 1366 by 768 gives 1240 by 708.
    resize(std::min(screen.width() - 40, 1240), std::min(screen.height() - 60, 960));
}

void frmDashboard::imprimer()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The page is built only after the dialog is accepted, so cancelling costs nothing.
    const period::PrintedDashboard page(m_figures, entete());
    if (!page.paint(printer))
        m_context.desktop.message(this, selonLangue(m_context.state, periodscreentext::kNotPrinted), QMessageBox::Ok,
                                  QMessageBox::Critical);
}

void frmDashboard::enregistrer(bool pdf)
{
    // The kind sets the suggested file's extension and the filter: PDF gives a name ending in .pdf
    // and the filter "PDF (*.pdf)".
    const QString kind = pdf ? QStringLiteral("PDF") : QStringLiteral("PNG");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = QStringLiteral("%1 %2 %3-%4.%5")
                             .arg(selonLangue(m_context.state, periodscreentext::kDashboardTitle), m_figures.company)
                             .arg(m_figures.firstPeriod)
                             .arg(m_figures.lastPeriod)
                             .arg(kind.toLower());
    const QString file = QFileDialog::getSaveFileName(this, selonLangue(m_context.state, periodscreentext::saveAs(kind)),
                                                      QDir(folder).filePath(name),
                                                      QStringLiteral("%1 (*.%2)").arg(kind, kind.toLower()));
    // An empty name means the dialog was cancelled and nothing is written. The result is not
    // needed here because ecrit has already told the user.
    if (!file.isEmpty())
        pdf ? saveAsPdf(file) : saveAsPng(file);
}

bool frmDashboard::saveAsPdf(const QString& file) { return ecrire(file, true); }

bool frmDashboard::saveAsPng(const QString& file) { return ecrire(file, false); }

bool frmDashboard::ecrire(const QString& file, bool pdf)
{
    const period::PrintedDashboard page(m_figures, entete());
    const QByteArray bytes = pdf ? page.pdf(windowTitle()) : page.png();
    QString reason;
    // Empty bytes count as failure and, by short-circuit, writeOutput is not called. The reason
    // then stays empty, so the message names only the file.
    return ecrit(!bytes.isEmpty() && store::writeOutput(file, bytes, &reason), file, reason);
}

period::DashboardHeading frmDashboard::entete() const
{
    // The language comes from the state and the number forms from the locale of printContext.
    return {m_companyName, enAnglais(m_context.state), printContext(m_context, {}).locale};
}

// Passes success through unchanged. On failure it shows the file's message with the reason on its
// own line when there is one, and returns false.
bool frmDashboard::ecrit(bool reussi, const QString& file, const QString& reason)
{
    if (reussi)
        return true;
    QString text = selonLangue(m_context.state, apptext::fichierNonEcrit(file));
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    m_context.desktop.message(this, text, QMessageBox::Ok, QMessageBox::Critical);
    return false;
}

frmDashboard* montrerTableau(AppContext& context, const QString& company, int first, int last, QWidget* parent)
{
    store::Connection connection(context.database);
    period::QuarterFigures figures = period::quarterFigures(connection, context.workSession, company, first, last);
    // The name is looked up for the company that quarterFigures returned; when none is found it
    // becomes an empty string.
    const QString name = reference::nomCompagnie(connection, figures.company).value_or(QString());
    auto* window = new frmDashboard(context, std::move(figures), name, parent);
    CentrerForme(window);
    return window;
}
