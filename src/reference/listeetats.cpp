#include "reference/listeetats.h"

#include "period/frmimpretat.h"

void OuvrirListeEtats(AppContext& context, QWidget* ecran) { ouvrirImprEtat(context, ecran); }
