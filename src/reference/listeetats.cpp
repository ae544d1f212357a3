#include "reference/listeetats.h"

#include "shell/appcontext.h"
#include "shell/desktop.h"

void OuvrirListeEtats(AppContext& context, QWidget* ecran)
{
    // The request window is not part of this build yet.
    context.desktop.message(ecran, QStringLiteral("Non disponible"), QMessageBox::Ok, QMessageBox::Critical,
                            QStringLiteral("Erreur"));
}
