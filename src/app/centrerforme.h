#pragma once

class QWidget;

// Centres a window on the screen and shows it, not modal.
void CentrerForme(QWidget* forme);

// Closes a screen; inside the main window the frame around it goes with it.
void FermerForme(QWidget* forme);
