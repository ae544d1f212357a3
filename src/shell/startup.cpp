#include "shell/startup.h"

#include "app/appcontext.h"
#include "app/centrerforme.h"
#include "app/desktop.h"
#include "app/profile.h"
#include "app/qttranslations.h"
#include "period/worksession.h"
#include "shell/batchtexts.h"
#include "shell/frmgo2.h"
#include "shell/frmlogin.h"
#include "shell/frmsplash.h"
#include "store/schemaupgrade.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <chrono>

Startup::Startup(AppContext& context, QObject* parent) : QObject(parent), m_context(context) {}

void Startup::start()
{
    auto* splash = new frmSplash(m_context.state, m_context.programFolder);
    connect(splash, &frmSplash::finished, this, [this, splash] {
        afterSplash();
        splash->close();
    });
    CentrerForme(splash);
}

void Startup::fail(const QString& text)
{
    m_context.desktop.message(nullptr, text, QMessageBox::Ok, QMessageBox::Critical);
    emit finished(nullptr);
}

void Startup::keepWorkSessionSeen()
{
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
        try {
            store::Connection connection(m_context.database);
            period::beginWorkSession(connection, m_context.workSession);
        } catch (const store::Error&) {
            // Tried again at the next tick; a day of failures loses only work rows.
        }
    });
    timer->start(std::chrono::seconds(period::kWorkSessionRefreshSeconds));
}

void Startup::afterSplash()
{
    // A new installation starts on an empty file: give it its tables first.
    try {
        store::Connection connection(m_context.database);
        m_databaseCreated = store::ensureSchema(connection) == store::SchemaResult::Created;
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
        profile = readProfile(m_context.database, QStringLiteral("user1"));
    } catch (const store::Error& e) {
        fail(e.text());
        return;
    }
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
    // The menus take their language from the profile as they load.
    m_context.state.CompagnieUsager = profile.uscomp;
    m_context.state.LangueUsager = profile.uslang;
    m_context.state.userName = profile.usnom1;
    m_main = new frmGo2(m_context);
    installQtTranslations(m_main, m_context.state);
    QString title = frmGo2::kCaption + QStringLiteral("  [") + profile.usnom1 + QLatin1Char(']');
    if (m_lectureSeule)
        title += selonLangue(m_context.state, batchtext::kReadOnlyCaption);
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
    if (m_databaseCreated)
        // An installed program keeps its data out of sight, in the user's own
        // folder: say where, for the office's backups.
        m_context.desktop.message(
            m_main, selonLangue(m_context.state, batchtext::databaseCreated(m_context.database.describe())),
            QMessageBox::Ok, QMessageBox::Information);
    emit finished(m_main);
}
