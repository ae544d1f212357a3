#pragma once

class QWidget;
struct AppContext;

// What the Liste button of the equipment, drivers and suppliers screens opens:
// that table's list request, one shared window for the program, centred and
// not modal.
void OuvrirListeEquipements(AppContext& context, QWidget* ecran);
void OuvrirListeChauffeurs(AppContext& context, QWidget* ecran);
void OuvrirListeFournisseurs(AppContext& context, QWidget* ecran);
