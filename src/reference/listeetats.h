#pragma once

class QWidget;
struct AppContext;

// What the states screen's Liste opens: the states list request, one shared
// window for the program, centred and not modal.
void OuvrirListeEtats(AppContext& context, QWidget* ecran);
