/*
 * Maps each resource screen's Liste button to its list request. Equipment, drivers and suppliers
 * each pass the context and screen to their own ouvrirImpr function.
 */
#include "reference/listesressources.h"

#include "reference/frmimprchauffeur.h"
#include "reference/frmimprequipt.h"
#include "reference/frmimprfournisseur.h"

void OuvrirListeEquipements(AppContext& context, QWidget* ecran) { ouvrirImprEquipt(context, ecran); }
void OuvrirListeChauffeurs(AppContext& context, QWidget* ecran) { ouvrirImprChauffeur(context, ecran); }
void OuvrirListeFournisseurs(AppContext& context, QWidget* ecran) { ouvrirImprFournisseur(context, ecran); }
