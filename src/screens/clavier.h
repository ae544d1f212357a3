#pragma once

class QWidget;

// How the keyboard reaches a screen's controls.

// Shows each notebook page that holds `control`, from the control up to
// `forme`.
void MontrerPageDe(QWidget* forme, QWidget* control);
// Puts the focus in a control of `forme`, its page shown first.
void FocusSur(QWidget* forme, QWidget* control);

// Whenever the focus lands on a control of `forme` that stands on a hidden
// page of a notebook, that page is shown, so that nothing is typed blind.
void PageSuitLeFocus(QWidget* forme);

// While the focus is in `forme`, an access key (Alt + letter) of one of its
// enabled, visible buttons clicks that button, before any menu of the main
// window claims the same letter; a letter no button of the screen claims goes
// on to the menus.
void TouchesAccesPrioritaires(QWidget* forme);
