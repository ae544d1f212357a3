/*
 * Builds and drives the program's main frame: an MDI area for the screens, a menu bar built from
 * the flat menuTree() table, and a status-bar line giving the company's next return due, refreshed
 * at start and every ten minutes. Menu entries are dispatched by object name: a few close the
 * frame or raise signals, and the rest go to ouvrir, which looks the name up in screenCatalog()
 * and opens the screen as an MDI child, a shared window kept in AppContext, or an
 * application-modal window. Each opened window is tracked by entry name through guarded pointers,
 * so fenetres and closeEvent see only live ones.
 */
#include "shell/frmgo2.h"

#include "app/appcontext.h"
#include "app/banner.h"
#include "app/centrerforme.h"
#include "app/desktop.h"
#include "app/twips.h"
#include "period/duedate.h"
#include "shell/batchtexts.h"
#include "shell/menutree.h"
#include "shell/screencatalog.h"
#include "store/error.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <chrono>

const QString frmGo2::kCaption = QStringLiteral("LE QUENTARIS DU CAMIONNAGE (MC)   -   TORVA-TAXES");

frmGo2::frmGo2(AppContext& context) : m_context(context)
{
    setObjectName(QStringLiteral("frmGo2"));
    // The frame deletes itself once a close is accepted; closeEvent can still refuse the close and
    // keep it alive.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kCaption);
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setBackground(QColor(0x5a, 0x6e, 0x82));
    setCentralWidget(m_mdi);
    construireMenus();
    m_echeance = new QLabel(this);
    m_echeance->setObjectName(QStringLiteral("lblEcheance"));
    statusBar()->addWidget(m_echeance);
    afficherEcheance();
    // A program left open for days still tells when a return falls due.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &frmGo2::afficherEcheance);
    timer->start(std::chrono::minutes(10));
    // Runs last, after the menus and status line exist.
    remplirBannieres(m_context.state, m_context.settings, m_context.programFolder);
}

// Walks the flat tree in order, keeping a stack of open submenus: parents is first cut back to the
// entry's level, so parents[level - 1] is the menu that encloses it. With a level-0 menu, a
// level-1 entry under it and then another level-0 menu, the level-1 entry finds the first menu at
// parents[0], and the next level-0 entry cuts the stack to nothing and goes on the menu bar.
void frmGo2::construireMenus()
{
    const bool english = enAnglais(m_context.state);
    QList<QMenu*> parents; // parents[level] is the menu that holds entries of level + 1
    for (const MenuEntry& entry : menuTree()) {
        const QString name = QString::fromLatin1(entry.name);
        // The English caption is used only when the program runs in English and the entry has one;
        // otherwise the French caption stands.
        const QString caption = QString::fromUtf8(english && entry.english ? entry.english : entry.french);
        parents.resize(entry.level);
        QMenu* parent = entry.level > 0 ? parents.value(entry.level - 1) : nullptr;
        // An entry with no name is a separator, whose visibility follows the entry's shown flag
        // like any other item.
        if (name.isEmpty()) {
            parent->addSeparator()->setVisible(entry.shown);
            continue;
        }
        // An entry is a submenu when the next line of the tree sits under it.
        const auto next = std::next(&entry);
        // The look-ahead steps a pointer past the entry and compares it with the end of
        // menuTree()'s storage, which holds because the tree's entries sit in one contiguous
        // array, as data() implies.
        const bool submenu = next != menuTree().data() + menuTree().size() && next->level > entry.level;
        if (submenu) {
            // The menu bar answers to the letter of every menu it holds, shown
            // or not: a menu that is never shown stays off it.
            QMenu* menu = parent        ? parent->addMenu(caption)
                          : entry.shown ? menuBar()->addMenu(caption)
                                        : new QMenu(caption, this);
            // The menu and its action both carry the entry's name, so a lookup by object name
            // finds either one.
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menu->menuAction()->setVisible(entry.shown);
            // Each submenu becomes the parent of the deeper entries that follow it, until an entry
            // at its level or above cuts the stack back.
            parents.append(menu);
            continue;
        }
        QAction* action = parent->addAction(caption);
        action->setObjectName(name);
        action->setVisible(entry.shown);
        if (entry.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        // Quitter goes through close() and so through closeEvent; the three Help database choices
        // become signals or a prompt; Manuel gets no handler here; every other name opens a screen
        // through ouvrir, with the entry name as the catalogue key.
        if (name == QLatin1String("mnuDispatchQuitter"))
            connect(action, &QAction::triggered, this, &QWidget::close);
        else if (name == QLatin1String("mnuAideDemo"))
            connect(action, &QAction::triggered, this, &frmGo2::demoDemandee);
        else if (name == QLatin1String("mnuAideBaseBureau"))
            connect(action, &QAction::triggered, this, &frmGo2::baseBureauDemandee);
        else if (name == QLatin1String("mnuAideAutreBase"))
            connect(action, &QAction::triggered, this, &frmGo2::demanderAutreBase);
        else if (name != QLatin1String("mnuAideManuel"))
            connect(action, &QAction::triggered, this, [this, name] { ouvrir(name); });
    }
}

void frmGo2::demanderAutreBase()
{
    // The current database file is offered as the starting location, except on PostgreSQL, where
    // an empty one is offered.
    const QString location =
        m_context.desktop.askDatabase(this, selonLangue(m_context.state, batchtext::kOtherDatabaseTitle),
                                      selonLangue(m_context.state, batchtext::kOtherDatabaseLabel),
                                      m_context.database.isPostgres() ? QString() : m_context.database.path);
    // An empty answer means the prompt was cancelled, so no signal goes out.
    if (!location.isEmpty())
        emit autreBaseDemandee(location);
}

void frmGo2::afficherEcheance()
{
    try {
        // A fresh connection on each refresh, so the timer needs no connection kept open between
        // calls.
        store::Connection connection(m_context.database);
        const period::NextDue next =
            period::nextDue(connection, m_context.state.CompagnieUsager, m_context.desktop.today());
        m_echeance->setText(period::nextDueText(next).in(enAnglais(m_context.state)));
        // Clearing the style sheet when the return is not urgent removes the warning look left by
        // an earlier refresh.
        m_echeance->setStyleSheet(next.urgent ? QStringLiteral("color: #b00000; font-weight: bold;") : QString());
    } catch (const store::Error&) {
        // A reminder the database cannot give now is left out, not shown stale.
        m_echeance->clear();
    }
}

void frmGo2::nonDisponible()
{
    // The same French message and title whatever the program's language.
    m_context.desktop.message(this, QStringLiteral("Non disponible"), QMessageBox::Ok, QMessageBox::Critical,
                              QStringLiteral("Erreur"));
}

void frmGo2::ouvrir(const QString& entry)
{
    const auto found = screenCatalog().constFind(entry);
    // An entry missing from the catalogue and one listed with no way to build it are both reported
    // as not available.
    if (found == screenCatalog().constEnd() || !found->create) {
        nonDisponible();
        return;
    }
    // A shared screen already open is only brought back and centred, so a second click never makes
    // a second copy.
    if (found->kind == ScreenEntry::Kind::Shared) {
        if (QWidget* window = m_context.shared.find(entry)) {
            CentrerForme(window);
            return;
        }
    }
    QWidget* window = found->create(m_context, this);
    // Recorded under its entry before it is shown; QPointer turns to null once the widget is
    // deleted, which fenetres and closeEvent rely on.
    m_opened[entry].append(window);
    switch (found->kind) {
    case ScreenEntry::Kind::NewChild: {
        // An MDI child is deleted when closed and opens inside the frame; a catalogue height of
        // zero or less keeps the default size, and the catalogue's twips become a pixel size
        // through twipsSize.
        window->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow* sub = m_mdi->addSubWindow(window);
        if (found->heightTwips > 0)
            sub->resize(twipsSize(found->widthTwips, found->heightTwips));
        sub->show();
        break;
    }
    case ScreenEntry::Kind::Shared:
        // Parented to the frame but flagged as its own window, so it floats outside the MDI area
        // yet is still owned by the frame. It is not set to delete on close, which lets the shared
        // registry hand back the same widget later.
        window->setParent(this, window->windowFlags() | Qt::Window);
        m_context.shared.add(entry, window);
        CentrerForme(window);
        break;
    case ScreenEntry::Kind::Modal:
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Application-modal: it blocks every other window of the program until closed, and is
        // deleted on close.
        window->setParent(this, window->windowFlags() | Qt::Window);
        window->setWindowModality(Qt::ApplicationModal);
        CentrerForme(window);
        break;
    }
}

QList<QWidget*> frmGo2::fenetres(const QString& entry) const
{
    QList<QWidget*> windows;
    // Windows already deleted leave null guards behind; those are skipped, so the list holds only
    // live windows, oldest first.
    for (const QPointer<QWidget>& window : m_opened.value(entry))
        if (window)
            windows << window;
    return windows;
}

void frmGo2::closeEvent(QCloseEvent* event)
{
    // Each child closes by its own rules; one that refuses keeps the program open.
    m_mdi->closeAllSubWindows();
    // A sub-window still listed after closeAllSubWindows refused to close, so the whole close is
    // refused and the frame stays.
    if (!m_mdi->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    // Only top-level windows are closed here; the MDI children are already gone at this point.
    for (const QList<QPointer<QWidget>>& windows : std::as_const(m_opened))
        for (const QPointer<QWidget>& window : windows)
            if (window && window->isWindow())
                window->close();
    for (QWidget* window : m_context.shared.all())
        window->close();
    event->accept();
}
