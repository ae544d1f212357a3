#include "screens/fieldchecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>

FieldChecks::FieldChecks(QWidget* screen) : QObject(screen), m_screen(screen)
{
    connect(qApp, &QApplication::focusChanged, this, &FieldChecks::focusChanged);
}

void FieldChecks::onValidate(QWidget* field, Check check, OnRefusal onRefusal)
{
    Field& f = m_fields[field];
    if (f.validate)
        f.validate = [first = std::move(f.validate), then = std::move(check)] { return first() && then(); };
    else
        f.validate = std::move(check);
    f.onRefusal = onRefusal;
}

void FieldChecks::onLostFocus(QWidget* field, Check check) { m_fields[field].lostFocus = std::move(check); }

void FieldChecks::onEnter(QWidget* field, std::function<void()> action)
{
    m_fields[field].enter.push_back(std::move(action));
}

void FieldChecks::setCausesValidation(QWidget* control, bool causes)
{
    if (causes)
        m_noValidation.remove(control);
    else
        m_noValidation.insert(control);
}

void FieldChecks::onClick(QAbstractButton* button, std::function<void()> action)
{
    connect(button, &QAbstractButton::clicked, this, [this, button, action = std::move(action)] {
        if (allowClick(button))
            action();
    });
}

bool FieldChecks::inScreen(const QWidget* widget) const
{
    return widget && (widget == m_screen || m_screen->isAncestorOf(widget));
}

void FieldChecks::focusChanged(QWidget* old, QWidget* now)
{
    if (m_running || !inScreen(now) || !m_screen->isVisible())
        return;
    QWidget* from = inScreen(old) ? old : m_last.data();
    if (from == now) // back from a message box, a menu or another window
        return;
    // Back from the box that told a refusal, the window system may give the
    // focus to the control it last remembered rather than to the refused
    // field: no one asked to leave it, so it is not checked and told again.
    if (!inScreen(old) && m_refused && from == m_refused && QApplication::mouseButtons() == Qt::NoButton) {
        m_running = true;
        m_refused->setFocus(Qt::OtherFocusReason);
        m_running = false;
        return;
    }
    if (!leave(from, now))
        dropNextPress(now);
}

bool FieldChecks::leave(QWidget* from, QWidget* to)
{
    const auto found = from ? m_fields.constFind(from) : m_fields.constEnd();
    if (found == m_fields.constEnd() || !from->isEnabled() || !from->isVisible()) {
        m_last = to;
        enter(to);
        return true;
    }
    const Field field = *found; // a check may declare anew
    bool passed = true;
    bool refused = false;
    m_running = true;
    m_destination = to;
    if (field.validate && !m_noValidation.contains(to) && !field.validate()) {
        passed = false;
        refused = true;
        m_refused = from;
        from->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(from); edit && field.onRefusal == OnRefusal::SelectText)
            edit->selectAll();
    }
    if (passed && field.lostFocus)
        passed = field.lostFocus();
    m_running = false;
    m_destination = nullptr;
    if (!refused)
        m_refused = nullptr;

    QWidget* focus = m_screen->focusWidget();
    m_last = inScreen(focus) ? focus : to;
    // A refused value never let the focus go; anywhere else it has arrived.
    if (!refused)
        enter(m_last);
    return passed;
}

bool FieldChecks::allowClick(QAbstractButton* button)
{
    QWidget* from = m_screen->focusWidget();
    if (from == button || !inScreen(from))
        return true;
    // A click that did not take the focus (a program's click(), an access key)
    // takes it now, as a mouse press would have, so that the field is left
    // exactly as it is by the mouse: checked, and not entered anew.
    m_running = true;
    button->setFocus(Qt::ShortcutFocusReason);
    m_running = false;
    return leave(from, button);
}

void FieldChecks::enter(QWidget* widget)
{
    // An entry action may move the focus on (to a field it sends the user
    // back to); that field is entered in turn, a few steps at most.
    for (int step = 0; step < 4 && widget; ++step) {
        const auto found = m_fields.constFind(widget);
        if (found == m_fields.constEnd() || found->enter.empty())
            return;
        const std::vector<std::function<void()>> actions = found->enter;
        m_running = true;
        for (const auto& action : actions)
            action();
        m_running = false;
        QWidget* focus = m_screen->focusWidget();
        if (!inScreen(focus) || focus == widget)
            return;
        m_last = focus;
        widget = focus;
    }
}

void FieldChecks::dropNextPress(QWidget* target)
{
    // The mouse press that moved the focus reaches its control only after the
    // move: eat it there, so that the button never goes down and no click
    // follows. Any other way of moving the focus brings no press, so the mark
    // ends with the current event.
    if (m_dropped)
        m_dropped->removeEventFilter(this);
    m_dropped = target;
    target->installEventFilter(this);
    QMetaObject::invokeMethod(
        this,
        [this, target] {
            if (m_dropped == target) {
                target->removeEventFilter(this);
                m_dropped = nullptr;
            }
        },
        Qt::QueuedConnection);
}

bool FieldChecks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_dropped &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        m_dropped->removeEventFilter(this);
        m_dropped = nullptr;
        return true;
    }
    return QObject::eventFilter(watched, event);
}
