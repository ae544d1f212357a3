/*
 * Installs two helper objects owned by a screen's form. One watches every focus change and shows
 * the notebook pages that hide the new focus. The other filters every key event of the program and
 * turns Alt access keys into clicks on the form's own buttons. Both are children of the form, so
 * they are destroyed with it.
 */
#include "screens/clavier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

class SuiviPage : public QObject {
public:
    explicit SuiviPage(QWidget* forme) : QObject(forme), m_forme(forme)
    {
        // focusChanged is emitted for the whole program; only a control inside this form is acted
        // on.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { montrer(now); });
    }

private:
    void montrer(QWidget* now)
    {
        // A control of the form that has the focus but is not visible stands on a page that is not
        // shown.
        if (now && m_forme->isAncestorOf(now) && !now->isVisible())
            MontrerPageDe(m_forme, now);
    }

    QWidget* m_forme;
};

class TouchesAcces : public QObject {
public:
    explicit TouchesAcces(QWidget* forme) : QObject(forme), m_forme(forme) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return false;
        auto* cible = qobject_cast<QWidget*>(watched);
        if (!cible || !dansLaFiche(cible))
            return false;
        auto* touche = static_cast<QKeyEvent*>(event);
        QAbstractButton* bouton = boutonPour(*touche);
        if (!bouton)
            return false;
        if (type == QEvent::ShortcutOverride) {
            // Claimed here: the key then comes to the focus as a key press
            // instead of going to the menu bar's shortcuts.
            event->accept();
            return true;
        }
        // The key press that follows the claimed override comes back here and clicks the button.
        bouton->click();
        return true;
    }

private:
    bool dansLaFiche(QWidget* cible) const
    {
        if (cible == m_forme || m_forme->isAncestorOf(cible))
            return true;
        auto* cadre = qobject_cast<QMdiSubWindow*>(m_forme->parentWidget());
        // The subwindow frame around the form counts as part of it, so an access key works while
        // the frame itself has the focus.
        return cadre && cible == cadre;
    }

    QAbstractButton* boutonPour(const QKeyEvent& touche) const
    {
        // Only Alt alone, with the keypad flag ignored, and a key code from 0 to Z pass; Alt+Shift
        // or Ctrl+Alt go on to the menus.
        if ((touche.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || touche.key() < Qt::Key_0 ||
            touche.key() > Qt::Key_Z)
            return nullptr;
        const QKeySequence sequence(Qt::ALT | Qt::Key(touche.key()));
        // The first visible, enabled button whose caption marks that key wins.
        for (QAbstractButton* bouton : m_forme->findChildren<QAbstractButton*>())
            if (bouton->isVisible() && bouton->isEnabled() && QKeySequence::mnemonic(bouton->text()) == sequence)
                return bouton;
        return nullptr;
    }

    QWidget* m_forme;
};

} // namespace

void MontrerPageDe(QWidget* forme, QWidget* control)
{
    // Walks from the control up to the form. Each notebook page sits in a stacked widget inside
    // its tab widget, so every level of nested notebooks is switched.
    for (QWidget* w = control; w && w != forme; w = w->parentWidget()) {
        auto* pile = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (auto* onglets = pile ? qobject_cast<QTabWidget*>(pile->parentWidget()) : nullptr)
            onglets->setCurrentWidget(w);
    }
}

void FocusSur(QWidget* forme, QWidget* control)
{
    MontrerPageDe(forme, control);
    control->setFocus();
}

void PageSuitLeFocus(QWidget* forme) { new SuiviPage(forme); }

void TouchesAccesPrioritaires(QWidget* forme) { new TouchesAcces(forme); }
