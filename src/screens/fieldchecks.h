#pragma once

#include "store/error.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QWidget;

// The checks a screen runs when the focus leaves one of its entry fields, as
// the office's first program ran them. A screen declares them per field; there
// are two kinds:
//
// - a refusing check (onValidate) runs while the focus is about to move from
//   the field to a control of the screen that asks for validation (every
//   control does unless setCausesValidation(control, false) says otherwise).
//   When it refuses, the focus stays in the field, its text is selected if so
//   declared, and a button click that moved the focus does not happen;
// - an after-the-fact check (onLostFocus) runs once the focus has gone to any
//   other control of the screen. It may show a message, empty the field, let
//   the focus move on or put it back. When it returns false (it stopped the
//   user), a button click that moved the focus does not happen either.
//
// Only moves between controls of the screen count. The focus going to a
// message box, a menu or another window and coming back is no move, so a box
// shown by a check never sets the check off again; a screen left from one of
// its fields and then re-entered on another control checks that field then.
// Focus moves made by a check itself run no check.
class FieldChecks : public QObject {
    Q_OBJECT
public:
    // Returns true when the value passes (or the move may go on).
    using Check = std::function<bool()>;
    enum class OnRefusal { SelectText, KeepSelection };

    explicit FieldChecks(QWidget* screen);

    // A second refusing check of a field runs after the first, when that one passed.
    void onValidate(QWidget* field, Check check, OnRefusal onRefusal = OnRefusal::SelectText);
    void onLostFocus(QWidget* field, Check check);
    // Adds an action run when the field is entered from another control of the
    // screen, or as the first focus of the screen; not when the focus merely
    // comes back to it from a message box or another window, nor when a refused
    // value keeps it there. For hints and fill-ins on entry.
    void onEnter(QWidget* field, std::function<void()> action);
    // Whether moving the focus to the control runs the refusing checks.
    void setCausesValidation(QWidget* control, bool causes);
    // While a check of a field being left runs: the control the focus is
    // going to; otherwise null.
    QWidget* destination() const { return m_destination; }

    // Connects a button to its action through the checks. Whatever starts the
    // click (mouse, space bar, access key, a program's click()), the focus first
    // moves to the button so that the field being left is checked, and the
    // action runs only when that move went through.
    void onClick(QAbstractButton* button, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        Check validate;
        OnRefusal onRefusal = OnRefusal::SelectText;
        Check lostFocus;
        std::vector<std::function<void()>> enter;
    };

    void focusChanged(QWidget* old, QWidget* now);
    bool inScreen(const QWidget* widget) const;
    // Runs the checks of leaving `from` for `to`; false when the move stopped.
    bool leave(QWidget* from, QWidget* to);
    bool allowClick(QAbstractButton* button);
    void dropNextPress(QWidget* target);
    void enter(QWidget* widget);

    QWidget* m_screen;
    QHash<const QWidget*, Field> m_fields;
    QSet<const QWidget*> m_noValidation;
    QPointer<QWidget> m_last;    // the control of the screen that last had the focus
    QPointer<QWidget> m_dropped; // its next mouse press is eaten (the click was refused)
    QPointer<QWidget> m_destination;
    QPointer<QWidget> m_refused; // the field whose value was refused last, while it keeps the focus
    bool m_running = false;
};

// What a check's look-up answers, or nothing when the store could not tell.
// A check has no error box of its own: it lets the field go, and the buttons
// report the database when the record is written.
template <typename LookUp>
auto ReponseVerification(LookUp&& lookUp) -> std::optional<decltype(lookUp())>
{
    try {
        return lookUp();
    } catch (const store::Error&) {
        return std::nullopt;
    }
}
