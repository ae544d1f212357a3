#include "reference/listesressources.h"

#include "reference/listeetats.h"

// The request windows are not part of this build yet: each Liste answers as
// the states screen's does until they are.
void OuvrirListeEquipements(AppContext& context, QWidget* ecran) { OuvrirListeEtats(context, ecran); }
void OuvrirListeChauffeurs(AppContext& context, QWidget* ecran) { OuvrirListeEtats(context, ecran); }
void OuvrirListeFournisseurs(AppContext& context, QWidget* ecran) { OuvrirListeEtats(context, ecran); }
