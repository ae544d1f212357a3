/*
 * A top-level window that previews a paginated report one page at a time, with page buttons, a
 * zoom choice, printing, and saving as PDF or CSV. ReportWindow owns the document and one
 * PagePainter over it; ReportPageView keeps references to both and paints the page it was last
 * given. Every page or zoom change goes through showPage, which clamps the page, resizes the view
 * and updates the controls. The free functions build the print context, paginate a result into a
 * window that also keeps the rows for CSV, or run the report's command first.
 */
#include "app/reportwindow.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "app/printdocument.h"
#include "app/texts.h"
#include "report/reportcsv.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>

namespace {

// Negative data in the zoom box marks the fitted choices, worked out from the scroll area;
// positive data is a plain factor.
constexpr double kPageWidthZoom = -1.0;
constexpr double kWholePageZoom = -2.0;
// The grey margin, in pixels, around the sheet on each side.
constexpr int kPageGap = 16;

} // namespace

// The sheet of paper on screen, painted at the window's zoom.
class ReportPageView : public QWidget {
public:
    ReportPageView(store::report::PagePainter& painter, const store::report::Document& document, QWidget* parent)
        : QWidget(parent), m_painter(painter), m_document(document)
    {
        // paintEvent covers the whole widget, so Qt need not clear it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void show(int page, double zoom)
    {
        m_page = page;
        // At 96 dpi and 100 %, 0.0667 pixels a twip: a sheet 12,240 twips wide is 816 pixels, 848
        // with both gaps.
        m_unitsPerTwip = zoom * logicalDpiX() / 1440.0;
        // A fixed size lets the scroll area show scroll bars whenever the sheet is larger than its
        // viewport.
        setFixedSize(int(m_document.pageWidth * m_unitsPerTwip) + 2 * kPageGap,
                     int(m_document.pageHeight * m_unitsPerTwip) + 2 * kPageGap);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Dark ground first, then a shadow 3 pixels down and right, then the white sheet over it;
        // moving the origin makes the page painter draw from the sheet's corner.
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        const QRectF sheet(kPageGap, kPageGap, m_document.pageWidth * m_unitsPerTwip,
                           m_document.pageHeight * m_unitsPerTwip);
        painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 90));
        painter.fillRect(sheet, Qt::white);
        painter.translate(sheet.topLeft());
        m_painter.paint(painter, m_page, m_unitsPerTwip);
    }

private:
    store::report::PagePainter& m_painter;
    const store::report::Document& m_document;
    int m_page = 0;
    // 96 dpi at 100 % until show is first called.
    double m_unitsPerTwip = 96.0 / 1440.0;
};

ReportWindow::ReportWindow(store::report::Document document, Desktop& desktop, bool english, QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(std::move(document)), m_desktop(desktop), m_english(english),
      m_painter(std::make_unique<store::report::PagePainter>(m_document))
{
    // Closing deletes the window, so a pointer to it must not be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_document.caption);

    auto* bar = new QHBoxLayout;
    // Builds a named button in the bar; the object names let findChild locate each control.
    auto button = [this, bar](const QString& text, const QString& name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    m_first = button(QStringLiteral("|<"), QStringLiteral("cmdPremiere"));
    m_previous = button(QStringLiteral("<"), QStringLiteral("cmdPrecedente"));
    m_pageBox = new QSpinBox(this);
    m_pageBox->setObjectName(QStringLiteral("txtPage"));
    // At least 1, so a document without pages still has a valid range.
    m_pageBox->setRange(1, std::max(1, pageCount()));
    bar->addWidget(m_pageBox);
    m_pageCount = new QLabel(this);
    bar->addWidget(m_pageCount);
    m_next = button(QStringLiteral(">"), QStringLiteral("cmdSuivante"));
    m_last = button(QStringLiteral(">|"), QStringLiteral("cmdDerniere"));
    bar->addSpacing(16);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cboZoom"));
    m_zoomBox->addItem(apptext::largeurDePage.in(english), kPageWidthZoom);
    m_zoomBox->addItem(apptext::pageEntiere.in(english), kWholePageZoom);
    // Each percent is stored as a factor: 125 is kept as 1.25.
    for (int percent : {50, 75, 100, 125, 150, 200, 300})
        m_zoomBox->addItem(QStringLiteral("%1 %").arg(percent), percent / 100.0);
    bar->addWidget(m_zoomBox);
    bar->addStretch();
    QPushButton* print = button(apptext::imprimer.in(english), QStringLiteral("cmdImprimer"));
    QPushButton* pdf = button(apptext::enregistrerPdf.in(english), QStringLiteral("cmdPdf"));
    m_csv = button(apptext::enregistrerCsv.in(english), QStringLiteral("cmdCsv"));
    // Off until setRows hands over the rows, since the document alone has none to write.
    m_csv->setEnabled(false);
    QPushButton* close = button(apptext::fermer.in(english), QStringLiteral("cmdFermer"));

    // Escape closes the window wherever the focus is inside it.
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    echap->setContext(Qt::WindowShortcut);
    connect(echap, &QShortcut::activated, this, &QWidget::close);

    m_view = new ReportPageView(*m_painter, m_document, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(m_first, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { showPage(pageCount() - 1); });
    // The box counts pages from 1, showPage from 0.
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int value) { showPage(value - 1); });
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this, &ReportWindow::choisirZoom);
    connect(print, &QPushButton::clicked, this, &ReportWindow::imprimer);
    connect(pdf, &QPushButton::clicked, this, &ReportWindow::enregistrerPdf);
    connect(m_csv, &QPushButton::clicked, this, &ReportWindow::enregistrerCsv);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // At most 900×1000, and kept 40 and 60 pixels inside the screen's free area.
    const QRect screen = this->screen()->availableGeometry();
    resize(std::min(screen.width() - 40, 900), std::min(screen.height() - 60, 1000));
    // Resizes of the scroll area refit a fitted zoom, through eventFilter.
    m_scroll->installEventFilter(this);
    // The box took its first item, page width, before its signal was connected, so that zoom is
    // applied here.
    choisirZoom();
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::showPage(int page)
{
    // PageDown on the last of 5 pages asks for index 5 and stays on 4; with no pages the index is
    // 0.
    m_page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    m_view->show(m_page, m_zoom);
    majControles();
}

void ReportWindow::setZoom(double factor)
{
    // The clamp also covers a fitted zoom in a tiny area, where the room can come out negative and
    // would give a negative factor; it becomes 0.1.
    m_zoom = std::clamp(factor, 0.1, 8.0);
    showPage(m_page);
}

void ReportWindow::choisirZoom()
{
    const double choice = m_zoomBox->currentData().toDouble();
    if (choice > 0) {
        setZoom(choice);
        return;
    }
    // Room the sheet has in the scroll area, less its grey border and a
    // scroll bar; the area's own size does not depend on the sheet's.
    const QSize room = m_scroll->contentsRect().size() - QSize(2 * kPageGap, 2 * kPageGap) -
                       QSize(m_scroll->verticalScrollBar()->sizeHint().width(), 0);
    const double perTwip = logicalDpiX() / 1440.0;
    const double byWidth = room.width() / (m_document.pageWidth * perTwip);
    const double byHeight = room.height() / (m_document.pageHeight * perTwip);
    // Page width follows the width ratio only; whole page takes the smaller of the two, so ratios
    // of 1.2 across and 0.8 down give 0.8.
    setZoom(choice == kPageWidthZoom ? byWidth : std::min(byWidth, byHeight));
}

void ReportWindow::majControles()
{
    const int last = pageCount() - 1;
    m_first->setEnabled(m_page > 0);
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page < last);
    m_last->setEnabled(m_page < last);
    // Without the blocker, setting the box would emit valueChanged and call showPage again.
    const QSignalBlocker blocker(m_pageBox);
    m_pageBox->setValue(m_page + 1);
    m_pageCount->setText(apptext::surPages(pageCount()).in(m_english));
}

void ReportWindow::imprimer()
{
    // The print dialog offers only the document's pages.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_document.caption);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The message shows only when printDocument fails, that is when the printer cannot be opened
    // or the painter cannot end.
    if (!printDocument(m_document, printer))
        m_desktop.message(this, apptext::impressionImpossible.in(m_english), QMessageBox::Ok, QMessageBox::Critical);
}

void ReportWindow::enregistrerPdf()
{
    // A file named after the caption in the documents folder is suggested; cancelling gives an
    // empty name and writes nothing.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = QFileDialog::getSaveFileName(
        this, apptext::titreEnregistrerPdf.in(m_english),
        QDir(folder).filePath(m_document.caption + QStringLiteral(".pdf")), QStringLiteral("PDF (*.pdf)"));
    if (!file.isEmpty())
        saveAsPdf(file);
}

bool ReportWindow::saveAsPdf(const QString& file) { return ecrit(store::report::writePdf(m_document, file), file); }

void ReportWindow::setRows(store::report::Result rows)
{
    m_rows = std::move(rows);
    m_csv->setEnabled(true);
}

void ReportWindow::enregistrerCsv()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = QFileDialog::getSaveFileName(
        this, apptext::titreEnregistrerCsv.in(m_english),
        QDir(folder).filePath(m_document.caption + QStringLiteral(".csv")), QStringLiteral("CSV (*.csv)"));
    if (!file.isEmpty())
        saveAsCsv(file);
}

bool ReportWindow::saveAsCsv(const QString& file)
{
    // False with no message when no rows were set.
    return m_rows && ecrit(store::report::writeCsv(*m_rows, file), file);
}

// Passes success through; on failure tells the user which file was not written.
bool ReportWindow::ecrit(bool reussi, const QString& file)
{
    if (reussi)
        return true;
    m_desktop.message(this, apptext::fichierNonEcrit(file).in(m_english), QMessageBox::Ok, QMessageBox::Critical);
    return false;
}

void ReportWindow::closeEvent(QCloseEvent* event)
{
    // The close is always accepted; the flag makes terminated go out once even if close events
    // come more than once.
    event->accept();
    if (!m_terminated) {
        m_terminated = true;
        emit terminated();
    }
}

// Page keys move through pages; any other key goes to the base class.
void ReportWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        showPage(m_page + 1);
        break;
    case Qt::Key_PageUp:
        showPage(m_page - 1);
        break;
    case Qt::Key_Home:
        showPage(0);
        break;
    case Qt::Key_End:
        showPage(pageCount() - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only a fitted choice (negative data) follows resizes; a percent zoom keeps its size. Passing
    // the event on lets the scroll area handle the resize as usual.
    if (watched == m_scroll && event->type() == QEvent::Resize && m_zoomBox->currentData().toDouble() < 0)
        choisirZoom();
    return QWidget::eventFilter(watched, event);
}

// The print date comes from the desktop, the locale from the profile's language, and pictures from
// the program folder.
store::report::PrintContext printContext(const AppContext& context, const QString& title, const QString& note)
{
    store::report::PrintContext print;
    print.title = title;
    print.note = note;
    print.printDate = context.desktop.today();
    print.locale = localeSelonLangue(context.state);
    print.pictureFolder = context.programFolder;
    return print;
}

ReportWindow* showReport(AppContext& context, const store::report::Layout& layout, const store::report::Result& result,
                         const QString& title, QWidget* parent, const QString& note)
{
    return showReport(context, layout, result, printContext(context, title, note), parent);
}

ReportWindow* showReport(AppContext& context, const store::report::Layout& layout, const store::report::Result& result,
                         const store::report::PrintContext& print, QWidget* parent)
{
    // The result is paginated before the window exists; the window then owns the document it
    // receives.
    auto* window = new ReportWindow(store::report::paginate(layout, result, print), context.desktop,
                                    enAnglais(context.state), parent);
    window->setObjectName(layout.name);
    // Keeps the rows for CSV and turns its button on.
    window->setRows(result);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

ReportWindow* runReport(AppContext& context, const store::report::Definition& report, const QVariantList& values,
                        const QString& title, QWidget* parent, const QString& note)
{
    // Runs the report's command with the given values on the database, then shows the rows as
    // above.
    const store::report::Result result = store::report::run(context.database, report.command, values);
    return showReport(context, report.layout, result, title, parent, note);
}
