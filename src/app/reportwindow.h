#pragma once

#include "report/report.h"
#include "report/reportcommand.h"
#include "report/reportpainter.h"

#include <QWidget>
#include <memory>
#include <optional>

class Desktop;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
struct AppContext;

class ReportPageView;

// The preview of a report: one page at a time, with page navigation, zoom,
// printing through the system's dialog and saving as PDF, or its rows as CSV
// once the window is given them. Not modal; closing
// it raises terminated(), on which a flow chains its next step.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    ReportWindow(store::report::Document document, Desktop& desktop, bool english, QWidget* parent = nullptr);
    ~ReportWindow() override;

    const store::report::Document& document() const { return m_document; }
    int pageCount() const { return int(m_document.pages.size()); }
    int currentPage() const { return m_page; } // from 0
    void showPage(int page);
    double zoom() const { return m_zoom; }
    void setZoom(double factor);

    // Writes the whole report to that file; tells the user when it cannot.
    bool saveAsPdf(const QString& file);

    // The rows the report was laid out from, for "save as CSV"; the button
    // stays disabled until they are given.
    void setRows(store::report::Result rows);
    bool saveAsCsv(const QString& file);

signals:
    void terminated();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choisirZoom();
    void imprimer();
    void enregistrerPdf();
    void enregistrerCsv();
    bool ecrit(bool reussi, const QString& file);
    void majControles();

    store::report::Document m_document;
    Desktop& m_desktop;
    bool m_english;
    int m_page = 0;
    double m_zoom = 1.0;
    bool m_terminated = false;
    std::optional<store::report::Result> m_rows;
    std::unique_ptr<store::report::PagePainter> m_painter;
    ReportPageView* m_view;
    QScrollArea* m_scroll;
    QPushButton* m_first;
    QPushButton* m_previous;
    QSpinBox* m_pageBox;
    QLabel* m_pageCount;
    QPushButton* m_next;
    QPushButton* m_last;
    QComboBox* m_zoomBox;
    QPushButton* m_csv;
};

// Lays the result out with the report's title (and note, for a report that
// prints one) and today's date, in the profile's number forms, and shows it in
// a new preview window; returns at once. Throws store::DbError when the layout
// does not fit the result.
ReportWindow* showReport(AppContext& context, const store::report::Layout& layout, const store::report::Result& result,
                         const QString& title, QWidget* parent, const QString& note = {});
// The same in a print context of the caller's.
ReportWindow* showReport(AppContext& context, const store::report::Layout& layout, const store::report::Result& result,
                         const store::report::PrintContext& print, QWidget* parent);

// Runs the report's command with its values (none for a command without
// parameters), then shows it as above. Throws store::DbError.
ReportWindow* runReport(AppContext& context, const store::report::Definition& report, const QVariantList& values,
                        const QString& title, QWidget* parent, const QString& note = {});

// The print context a report of this program gets: the profile's language
// decides the decimal mark; pictures come from the program's folder.
store::report::PrintContext printContext(const AppContext& context, const QString& title, const QString& note = {});
