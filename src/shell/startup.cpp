/*
 * Runs start-up as a chain of callbacks. start picks the database and shows the splash. The
 * splash's finished signal calls afterSplash, which makes sure the schema exists and starts the
 * work session when the database can be written. afterSplash then either asks for a login or reads
 * the single profile, and openMainWindow builds and shows the main window. Every path ends by
 * emitting finished, with the main window or nullptr. The menu's switches to the demo, to another
 * database or back to the office's database run the same path again through reopenOn, which first
 * closes the current main window.
 */
#include "shell/startup.h"

#include "app/appcontext.h"
#include "app/centrerforme.h"
#include "app/desktop.h"
#include "app/profile.h"
#include "app/qttranslations.h"
#include "app/userdatabase.h"
#include "period/demodatabase.h"
#include "period/worksession.h"
#include "shell/batchsupport.h"
#include "shell/batchtexts.h"
#include "shell/frmgo2.h"
#include "shell/frmlogin.h"
#include "shell/frmsplash.h"
#include "store/schemaupgrade.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <chrono>

Startup::Startup(AppContext& context, QObject* parent) : QObject(parent), m_context(context) {}

void Startup::start(bool userChoice)
{
    // Kept before any remembered choice replaces the database, so openOffice can return to it and
    // the main window can tell whether it runs on another database.
    m_office = m_context.database;
    // Without userChoice the remembered location is ignored but not cleared.
    const QString remembered = userChoice ? rememberedDatabase() : QString();
    if (!remembered.isEmpty()) {
        // A choice that cannot be opened any more gives way to the office's database.
        store::Bilingual refused;
        const store::DbConfig chosen = store::DbConfig::fromLocation(remembered, QDir::currentPath(), &refused);
        QString why;
        // Both the location's parsing and the opening must succeed; otherwise the remembered
        // choice is cleared, so the next start does not try it again.
        if (refused.isEmpty() && openExisting(chosen, enAnglais(m_context.state), &why))
            m_context.database = chosen;
        else
            rememberDatabase({});
    }
    auto* splash = new frmSplash(m_context.state, m_context.programFolder);
    // The splash closes only after afterSplash has run, whatever afterSplash opened.
    connect(splash, &frmSplash::finished, this, [this, splash] {
        afterSplash();
        splash->close();
    });
    CentrerForme(splash);
}

void Startup::fail(const QString& text)
{
    // Cleared here so that a failure during a database switch does not leave reopening() reporting
    // true.
    m_reopening = false;
    m_context.desktop.message(nullptr, text, QMessageBox::Ok, QMessageBox::Critical);
    emit finished(nullptr);
}

void Startup::keepWorkSessionSeen()
{
    // One timer serves the object's whole life, even when afterSplash runs again on another
    // database. Each tick opens a connection to whatever database the context holds at that
    // moment.
    if (m_sessionKept)
        return;
    m_sessionKept = true;
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
        try {
            store::Connection connection(m_context.database);
            period::beginWorkSession(connection, m_context.workSession);
        } catch (const store::Error&) {
            // Tried again at the next tick; a day of failures loses only work rows.
        }
    });
    // The timer is a child of this object, so it stops when the object is destroyed.
    timer->start(std::chrono::seconds(period::kWorkSessionRefreshSeconds));
}

void Startup::afterSplash()
{
    // A new installation starts on an empty file: give it its tables first.
    try {
        store::Connection connection(m_context.database);
        // True only when the schema was created on this run; openMainWindow reads it to say where
        // the data was put.
        m_databaseCreated = store::ensureSchema(connection) == store::SchemaResult::Created;
        // A database that may only be read gets no work session and no refresh timer.
        m_lectureSeule = !store::canWrite(connection);
        if (!m_lectureSeule) {
            period::beginWorkSession(connection, m_context.workSession);
            keepWorkSessionSeen();
        }
    } catch (const store::Error& e) {
        fail(QStringLiteral("La base de données %1 ne peut être ouverte.\n\n%2")
                 .arg(m_context.database.describe(), e.text()));
        return;
    }

    // With several users, a login dialog chooses the profile. The dialog deletes itself when
    // closed, and a rejected login ends start-up with no window.
    if (!m_context.state.UsagerUnique) {
        auto* login = new frmLogin(m_context);
        login->setAttribute(Qt::WA_DeleteOnClose);
        connect(login, &frmLogin::profileChosen, this, [this, login](const Profile& profile) {
            openMainWindow(profile);
            login->close();
        });
        connect(login, &QDialog::rejected, this, [this] { emit finished(nullptr); });
        CentrerForme(login);
        return;
    }

    std::optional<Profile> profile;
    try {
        // A single-user installation always reads the profile named user1.
        profile = readProfile(m_context.database, QStringLiteral("user1"));
    } catch (const store::Error& e) {
        fail(e.text());
        return;
    }
    // A missing profile ends start-up without a window, after a plain message.
    if (!profile) {
        m_context.desktop.message(nullptr, QStringLiteral("Nom Usager invalide, veuillez réessayer!"), QMessageBox::Ok,
                                  QMessageBox::NoIcon, QStringLiteral("Login"));
        emit finished(nullptr);
        return;
    }
    openMainWindow(*profile);
}

void Startup::openMainWindow(const Profile& profile)
{
    m_reopening = false;
    // The menus take their language from the profile as they load.
    m_context.state.CompagnieUsager = profile.uscomp;
    m_context.state.LangueUsager = profile.uslang;
    m_context.state.userName = profile.usnom1;
    m_main = new frmGo2(m_context);
    installQtTranslations(m_main, m_context.state);
    QString title = frmGo2::kCaption + QStringLiteral("  [") + profile.usnom1 + QLatin1Char(']');
    if (m_lectureSeule)
        title += selonLangue(m_context.state, batchtext::kReadOnlyCaption);
    if (onDemo())
        title += selonLangue(m_context.state, batchtext::kDemoCaption);
    // The office-database menu entry shows only when the current database differs from the
    // installation's one, compared by their descriptions.
    m_main->findChild<QAction*>(QStringLiteral("mnuAideBaseBureau"))
        ->setVisible(m_context.database.describe() != m_office.describe());
    connect(m_main, &frmGo2::demoDemandee, this, &Startup::openDemo);
    connect(m_main, &frmGo2::autreBaseDemandee, this, &Startup::openOther);
    connect(m_main, &frmGo2::baseBureauDemandee, this, &Startup::openOffice);
    m_main->setWindowTitle(title);
    // Without a window manager "maximised" is only a state: fill the screen too.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_main->setGeometry(screen->availableGeometry());
    m_main->showMaximized();
    if (m_lectureSeule)
        // Said before any work is typed, so that none is lost to a refused save.
        m_context.desktop.message(
            m_main, selonLangue(m_context.state, batchtext::readOnlyDatabase(m_context.database.describe())),
            QMessageBox::Ok, QMessageBox::Warning);
    // On a newly created database, the read-only warning, if any, comes first, then the notice of
    // where the data lives.
    if (m_databaseCreated)
        // An installed program keeps its data out of sight, in the user's own
        // folder: say where, for the office's backups.
        m_context.desktop.message(
            m_main, selonLangue(m_context.state, batchtext::databaseCreated(m_context.database.describe())),
            QMessageBox::Ok, QMessageBox::Information);
    emit finished(m_main);
}

bool Startup::onDemo() const
{
    // The demo is recognised by file identity, so a different spelling of the same file's path
    // still counts; a PostgreSQL database never does.
    return !m_context.database.isPostgres() && QFileInfo(m_context.database.path) == QFileInfo(demoDatabaseFile());
}

bool Startup::reopenOn(const store::DbConfig& database)
{
    // Each window closes by its own rules: one holding unsaved work keeps the
    // program on the database it was typed for.
    m_reopening = true;
    // A window with unsaved work may refuse to close; while the close runs, reopening() reports
    // true.
    if (m_main && !m_main->close()) {
        m_reopening = false;
        return false;
    }
    m_main = nullptr;
    m_context.database = database;
    // Reset so that the created-database notice shows only if afterSplash creates the schema on
    // the new database.
    m_databaseCreated = false;
    // The whole sequence after the splash runs again on the new database: schema, work session,
    // profile or login, and main window.
    afterSplash();
    return true;
}

void Startup::openDemo()
{
    const QString file = demoDatabaseFile();
    std::optional<period::DemoSummary> created;
    // The demo database is created only when its file is missing; an existing file is opened as it
    // is, and only a new one gets the summary message.
    if (!QFileInfo::exists(file)) {
        try {
            QDir().mkpath(QFileInfo(file).path());
            created = period::createDemoDatabase(file);
        } catch (const store::Error& e) {
            m_context.desktop.message(m_main, selonLangue(m_context.state, batchtext::demoFailed()).arg(e.text()),
                                      QMessageBox::Ok, QMessageBox::Critical);
            return;
        }
    }
    store::DbConfig demo;
    demo.path = file;
    if (!reopenOn(demo))
        return;
    // The demo is remembered only after the switch has succeeded.
    rememberDatabase(file);
    if (created)
        m_context.desktop.message(
            m_main,
            selonLangue(m_context.state,
                        batchtext::demoCreated(file, created->company, created->firstPeriod, created->lastPeriod,
                                               created->tripSheets, created->lines)),
            QMessageBox::Ok, QMessageBox::Information);
}

void Startup::openOther(const QString& location)
{
    store::Bilingual refused;
    const store::DbConfig chosen = store::DbConfig::fromLocation(location, QDir::currentPath(), &refused);
    // A location that cannot be parsed gives its reason here; only a parsed location is then
    // test-opened, which fills why when it fails.
    QString why = selonLangue(m_context.state, refused);
    if (why.isEmpty())
        openExisting(chosen, enAnglais(m_context.state), &why);
    if (!why.isEmpty()) {
        m_context.desktop.message(m_main, why, QMessageBox::Ok, QMessageBox::Critical);
        return;
    }
    if (reopenOn(chosen))
        rememberDatabase(chosen.isPostgres() ? location : chosen.path);
}

void Startup::openOffice()
{
    // Going back to the office's database forgets the remembered choice, so the next start uses
    // the installation's own database.
    if (reopenOn(m_office))
        rememberDatabase({});
}
