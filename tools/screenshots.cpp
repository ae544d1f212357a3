// Opens the program's main window and screens on a database and saves each as
// a PNG: `screenshots DATABASE FOLDER LANGUAGE(F|E)`. Run under a real X
// server (xvfb-run), so that the pictures have the fonts and style a user sees.
#include "app/appcontext.h"
#include "app/desktop.h"
#include "app/profile.h"
#include "period/screens/frmdashboard.h"
#include "period/worksession.h"
#include "shell/frmgo2.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMdiArea>
#include <QTimer>
#include <cstdio>

namespace {

// Answers every box with its default button and keeps a fixed date, so that
// the pictures come out the same each time they are taken.
class StillDesktop : public Desktop {
public:
    QMessageBox::StandardButton messageBox(QWidget*, const QString&, QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon, const QString&,
                                           QMessageBox::StandardButton defaultButton) override
    {
        if (defaultButton != QMessageBox::NoButton)
            return defaultButton;
        return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::No;
    }
    void beep() override {}
    bool startProgram(const QString&, const QStringList&) override { return false; }
    QDate today() override { return {2026, 10, 20}; }
    QString askDatabase(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    double random() override { return 0; }
    QStringList chooseFiles(QWidget*, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

void settle()
{
    // Long enough for the window manager-less server to lay out and paint.
    QEventLoop loop;
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    loop.exec();
}

bool save(QWidget* window, const QString& file)
{
    settle();
    const QImage image = window->grab().toImage();
    const QImage small = image.width() > 1000 ? image.scaledToWidth(1000, Qt::SmoothTransformation) : image;
    if (!small.save(file)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: screenshots DATABASE FOLDER F|E\n");
        return 2;
    }
    StillDesktop desktop;
    store::DbConfig database;
    database.path = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    // The program's pictures sit beside it, one folder up from this tool.
    const QString programFolder = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
    AppContext context{ProgramState{}, Settings{}, database, desktop, programFolder, {}, period::newWorkSession()};
    const std::optional<Profile> profile = readProfile(database, kSingleProfile);
    if (!profile)
        return 1;
    context.state.UsagerUnique = true;
    context.state.CompagnieUsager = profile->uscomp;
    context.state.LangueUsager = QString::fromLocal8Bit(argv[3]);
    context.state.userName = profile->usnom1;

    auto* main = new frmGo2(context);
    main->setWindowTitle(frmGo2::kCaption);
    main->resize(1100, 720);
    main->show();
    bool written = save(main, folder.filePath(QStringLiteral("screen-main.png")));

    // Each screen alone in the frame, as a user opens it.
    const std::pair<const char*, const char*> screens[] = {
        {"mnuEnveloppeSaisieEnveloppe", "screen-tripsheet.png"},
        {"mnuEnveloppeRapportsFuel", "screen-ifta.png"},
        {"mnuEnveloppeSaisieJournal", "screen-journal.png"},
    };
    for (const auto& [entry, file] : screens) {
        main->ouvrir(QString::fromLatin1(entry));
        settle();
        // A request opens in a window of its own, a list inside the frame.
        const QList<QWidget*> opened = main->fenetres(QString::fromLatin1(entry));
        QWidget* shown = !opened.isEmpty() && opened.last()->isWindow() ? opened.last() : main;
        written = save(shown, folder.filePath(QString::fromLatin1(file))) && written;
        main->mdiArea()->closeAllSubWindows();
        for (QWidget* window : main->fenetres(QString::fromLatin1(entry)))
            window->close();
    }

    frmDashboard* dashboard = montrerTableau(context, profile->uscomp, 202607, 202609, nullptr);
    dashboard->resize(1100, 800);
    written = save(dashboard, folder.filePath(QStringLiteral("screen-dashboard.png"))) && written;
    dashboard->close();
    return written ? 0 : 1;
}
