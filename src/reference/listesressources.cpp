#include "reference/listesressources.h"

#include "period/frmimprchauffeur.h"
#include "period/frmimprequipt.h"
#include "period/frmimprfournisseur.h"

void OuvrirListeEquipements(AppContext& context, QWidget* ecran) { ouvrirImprEquipt(context, ecran); }
void OuvrirListeChauffeurs(AppContext& context, QWidget* ecran) { ouvrirImprChauffeur(context, ecran); }
void OuvrirListeFournisseurs(AppContext& context, QWidget* ecran) { ouvrirImprFournisseur(context, ecran); }
