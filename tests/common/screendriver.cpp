/*
 * Drives widgets through QTest as a user would, finding controls by object name and failing the
 * test through QTest::qFail when one is missing, and reads a screen's button states back as a
 * short text.
 */
#include "screendriver.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace drive {

void show(QWidget* screen)
{
    screen->show();
    screen->activateWindow();
    // Typing needs keyboard focus, which a window that is not active does not get.
    if (!QTest::qWaitForWindowActive(screen))
        QTest::qFail("the screen did not become active", __FILE__, __LINE__);
}

QLineEdit* field(QWidget* screen, const QString& name)
{
    auto* edit = screen->findChild<QLineEdit*>(name);
    if (!edit)
        QTest::qFail(qPrintable(QStringLiteral("no field ") + name), __FILE__, __LINE__);
    return edit;
}

QPushButton* button(QWidget* screen, const QString& name)
{
    auto* b = screen->findChild<QPushButton*>(name);
    if (!b)
        QTest::qFail(qPrintable(QStringLiteral("no button ") + name), __FILE__, __LINE__);
    return b;
}

QString hint(QWidget* screen)
{
    auto* panel = screen->findChild<QLabel*>(QStringLiteral("Panel1"));
    // A placeholder rather than an empty text makes a missing status bar plain in a failed
    // comparison.
    return panel ? panel->text() : QStringLiteral("<no status bar>");
}

void click(QWidget* screen, const QString& name) { QTest::mouseClick(button(screen, name), Qt::LeftButton); }

void type(QWidget* screen, const QString& name, const QString& text)
{
    QLineEdit* edit = field(screen, name);
    // Clicking moves the focus, so the field left before runs its leave check before anything is
    // typed.
    QTest::mouseClick(edit, Qt::LeftButton);
    if (QApplication::focusWidget() != edit)
        return; // the field left before refused to let the focus go
    edit->selectAll();
    // Typing an empty text would press no key and keep the old text, so Delete clears the
    // selection instead.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

QWidget* focus() { return QApplication::focusWidget(); }

void query(QWidget* screen, const QString& name, const QString& criterion)
{
    click(screen, QStringLiteral("cmdRequete"));
    if (!name.isEmpty())
        type(screen, name, criterion);
    click(screen, QStringLiteral("cmdLancer"));
}

QString state(QWidget* screen)
{
    QString s;
    for (const char* name : {"cmdAjouter", "cmdRequete", "cmdListe", "cmdLancer", "cmdEffacer", "cmdModifier",
                             "cmdConfirmer", "cmdAnnuler", "cmdQuitter"})
        s += button(screen, QString::fromLatin1(name))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    // A screen being edited reads "000000110 1": only Confirmer and Annuler enabled, and fraMain
    // on.
    auto* main = screen->findChild<QWidget*>(QStringLiteral("fraMain"));
    s += QLatin1Char(' ');
    // A screen without fraMain reads 0 here.
    s += main && main->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

bool closed(const QPointer<QWidget>& window)
{
    // A window closed through deleteLater only goes away once deferred deletions are sent; after
    // that its QPointer is null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !window || !window->isVisible();
}

} // namespace drive
