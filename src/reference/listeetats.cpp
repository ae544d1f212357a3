/*
 * Forwards the states screen's Liste to ouvrirImprEtat, with the context and screen as given.
 */
#include "reference/listeetats.h"

#include "reference/frmimpretat.h"

void OuvrirListeEtats(AppContext& context, QWidget* ecran) { ouvrirImprEtat(context, ecran); }
