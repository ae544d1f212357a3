/*
 * The caption and the error text use the same profile language, separated by a blank line, in a
 * critical box.
 */
#include "reference/screens/messages.h"

#include "app/appcontext.h"
#include "app/desktop.h"

void montrerErreur(AppContext& context, QWidget* parent, const store::Bilingual& quoi, const store::Error& error)
{
    context.desktop.message(
        parent, selonLangue(context.state, quoi) + QStringLiteral("\n\n") + error.text(enAnglais(context.state)),
        QMessageBox::Ok, QMessageBox::Critical);
}
