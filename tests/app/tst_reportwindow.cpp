/*
 * Exercises the report window through the fake desktop, on documents of numbered one-item pages:
 * moving between pages by button, key and spin box, zoom choices, a single terminated signal on
 * closing, and PDF and CSV writing, where a failed write is reported in a critical message box.
 */
#include "app/reportwindow.h"
#include "fakedesktop.h"

#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace store::report;

namespace {

// Each page holds one text item naming its number, counted from 1, so the pages can be told apart.
Document pages(int count)
{
    Document document;
    document.caption = "Rapport d'essai";
    for (int i = 1; i <= count; ++i) {
        Item item;
        item.rect = QRect(1440, 1440, 4000, 240);
        item.text = QString("Page numéro %1").arg(i);
        document.pages.push_back(Page{{item}});
    }
    return document;
}

} // namespace

class TestReportWindow : public QObject {
    Q_OBJECT
private slots:
    void navigatesItsPages()
    {
        FakeDesktop desktop;
        ReportWindow window(pages(3), desktop, false);
        // The window lives on the stack, so delete-on-close is turned off; otherwise a close would
        // queue the deletion of an object the stack frame also destroys.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        QCOMPARE(window.windowTitle(), QString("Rapport d'essai"));
        QCOMPARE(window.pageCount(), 3);
        QCOMPARE(window.currentPage(), 0);
        auto* previous = window.findChild<QPushButton*>("cmdPrecedente");
        auto* next = window.findChild<QPushButton*>("cmdSuivante");
        QVERIFY(!previous->isEnabled() && next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(window.currentPage(), 1);
        QTest::keyClick(&window, Qt::Key_End);
        QCOMPARE(window.currentPage(), 2);
        QVERIFY(previous->isEnabled() && !next->isEnabled());
        // The spin box counts from 1 while currentPage counts from 0: index 2 shows 3, and setting
        // it to 1 below goes back to index 0.
        QCOMPARE(window.findChild<QSpinBox*>("txtPage")->value(), 3);
        // A page past the end is ignored and the current page stays where it was.
        window.showPage(99);
        QCOMPARE(window.currentPage(), 2);
        window.findChild<QSpinBox*>("txtPage")->setValue(1);
        QCOMPARE(window.currentPage(), 0);
        QTest::keyClick(&window, Qt::Key_PageDown);
        QCOMPARE(window.currentPage(), 1);

        // Zoom: a fixed factor, then the whole page in the window.
        auto* zoom = window.findChild<QComboBox*>("cboZoom");
        zoom->setCurrentIndex(zoom->findText("200 %"));
        QCOMPARE(window.zoom(), 2.0);
        zoom->setCurrentIndex(zoom->findText("Page entière"));
        // The whole-page choice fits the page into the window, which here needs a factor below 1.
        QVERIFY(window.zoom() < 1.0);
    }

    void closingRaisesTerminateOnce()
    {
        FakeDesktop desktop;
        // Held in a QPointer because the window deletes itself on close; the pointer turns null
        // once that deletion runs.
        QPointer<ReportWindow> window = new ReportWindow(pages(1), desktop, true);
        QSignalSpy terminated(window.data(), &ReportWindow::terminated);
        window->show();
        QCOMPARE(window->findChild<QPushButton*>("cmdFermer")->text(), QString("&Close"));
        QCOMPARE(window->findChild<QPushButton*>("cmdCsv")->text(), QString("Save as CS&V..."));
        QTest::mouseClick(window->findChild<QPushButton*>("cmdFermer"), Qt::LeftButton);
        QCOMPARE(terminated.count(), 1);
        // The deletion queued by the close happens only when the posted DeferredDelete events are
        // sent.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    void savesAsPdf()
    {
        FakeDesktop desktop;
        ReportWindow window(pages(2), desktop, false);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        QTemporaryDir dir;
        QVERIFY(window.saveAsPdf(dir.filePath("rapport.pdf")));
        QFile pdf(dir.filePath("rapport.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        // A successful save shows no message box.
        QVERIFY(desktop.boxes.isEmpty());

        // A folder that does not exist makes the write fail and raises the box checked below.
        QVERIFY(!window.saveAsPdf(dir.filePath("absent/rapport.pdf")));
        QCOMPARE(desktop.boxes.size(), 1);
        QVERIFY(desktop.boxes.first().text.startsWith("Le fichier "));
        QVERIFY(desktop.boxes.first().text.endsWith(" n'a pu être écrit."));
        QCOMPARE(desktop.boxes.first().icon, QMessageBox::Critical);
    }

    // The rows beside the pages: the button waits for them.
    void savesRowsAsCsv()
    {
        FakeDesktop desktop;
        ReportWindow window(pages(1), desktop, false);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        auto* csv = window.findChild<QPushButton*>("cmdCsv");
        QVERIFY(csv && !csv->isEnabled());
        QTemporaryDir dir;
        // Before any rows are set the save fails without a box, so the single box counted at the
        // end comes from the missing folder.
        QVERIFY(!window.saveAsCsv(dir.filePath("rapport.csv")));
        Result rows;
        rows.detail = Rows{{"etcode", "etnome"}, {{"QC", "QUÉBEC"}}};
        window.setRows(rows);
        QVERIFY(csv->isEnabled());
        QVERIFY(window.saveAsCsv(dir.filePath("rapport.csv")));
        QFile file(dir.filePath("rapport.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The rows come out as UTF-8, header first, each line ended by CRLF.
        QCOMPARE(QString::fromUtf8(file.readAll()), QString("etcode,etnome\r\nQC,QUÉBEC\r\n"));
        QVERIFY(!window.saveAsCsv(dir.filePath("absent/rapport.csv")));
        QCOMPARE(desktop.boxes.size(), 1);
    }
};

QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
