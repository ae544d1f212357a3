/*
 * Turns the installation's settings and a progress window into one call to
 * store::backupBeforeChange. backupsKept reads how many copies to keep, and backupBeforeChange
 * passes that count, the desktop's date with the current time, and a callback that moves the
 * progress bar.
 */
#include "app/backupbeforechange.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "app/settings.h"
#include "app/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressDialog>
#include <QSettings>

int backupsKept(const QString& programFolder)
{
    // The setting is read from kSettingsFile in the program folder; a value below 1, or one that
    // is not a number (toInt gives 0), still keeps 1 copy.
    const QSettings ini(QDir(programFolder).filePath(kSettingsFile), QSettings::IniFormat);
    return qMax(1, ini.value(QStringLiteral("backup/keep"), 14).toInt());
}

QString backupBeforeChange(AppContext& context, QWidget* parent, const QString& what)
{
    if (context.database.isPostgres())
        return {};
    // The empty cancel text leaves the window without a cancel button; its range is 0 to 100, and
    // it appears only if the copy lasts more than 500 ms.
    QProgressDialog progress(selonLangue(context.state, apptext::copieDeSecurite), QString(), 0, 100, parent);
    progress.setObjectName(QStringLiteral("dlgCopieSecurite"));
    progress.setMinimumDuration(500);
    return store::backupBeforeChange(context.database, what, backupsKept(context.programFolder),
                                     QDateTime(context.desktop.today(), QTime::currentTime()),
                                     [&progress](int copied, int total) {
                                         // Progress in percent: 30 of 120 copied shows 25, and a
                                         // total of 0 shows 100. Leaving out user input repaints
                                         // the bar without letting clicks reach the screens during
                                         // the copy.
                                         progress.setValue(total > 0 ? copied * 100 / total : 100);
                                         QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                     });
}
