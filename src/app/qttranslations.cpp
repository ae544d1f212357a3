/*
 * Loads Qt's French base translation from Qt's translations folder and installs it for the
 * application, only when the profile is French.
 */
#include "app/qttranslations.h"

#include "app/programstate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installQtTranslations(QObject* owner, const ProgramState& state)
{
    if (langueProfil(state.LangueUsager) != Langue::Francais)
        return false;
    auto* translator = new QTranslator(owner);
    if (!translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // A translator that failed to load or install is deleted at once rather than left to the
        // owner.
        delete translator;
        return false;
    }
    return true;
}
