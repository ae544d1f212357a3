#pragma once

class QWidget;

// Centres a window on the screen and shows it, not modal.
void CentrerForme(QWidget* forme);
