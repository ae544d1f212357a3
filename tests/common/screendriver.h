#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>

// Drives a screen as a user would: clicks with the mouse, types into fields
// after clicking them, leaves them with Tab. Every helper fails the test when
// the control it looks for is missing.
namespace drive {

// Shows the screen as an active window and waits until it is.
void show(QWidget* screen);
QLineEdit* field(QWidget* screen, const QString& name);
QPushButton* button(QWidget* screen, const QString& name);
QString hint(QWidget* screen); // the first panel of the status bar
// A mouse click on the button.
void click(QWidget* screen, const QString& name);
// Clicks into the field, selects what it holds and types the text over it.
void type(QWidget* screen, const QString& name, const QString& text);
QWidget* focus();
// Whether a window closed on its own is gone or hidden, once the deletions
// waiting in the event queue have run.
bool closed(const QPointer<QWidget>& window);
// Requete, the criterion typed into the field (none when the field is
// empty), Lancer.
void query(QWidget* screen, const QString& field = {}, const QString& criterion = {});
// The state shown by the buttons: which of the nine are enabled, in the
// order Ajout Requete Liste Lancer Effacer Modifier Confirmer Annuler Quitter
// ("1" enabled, "0" not), then whether fraMain is enabled.
QString state(QWidget* screen);

// The states a record screen goes through.
inline const QString kIdle = QStringLiteral("111000001 0");
inline const QString kIdleSansListe = QStringLiteral("110000001 0"); // a screen without Liste
inline const QString kEditing = QStringLiteral("000000110 1");
inline const QString kQuery = QStringLiteral("000100010 1");
inline const QString kBrowsing = QStringLiteral("000011010 0");

} // namespace drive
