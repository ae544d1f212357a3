/*
 * Builds the bilingual texts that need a number or a file name filled in.
 */
#include "app/texts.h"

#include <QDir>

namespace apptext {

store::Bilingual surPages(int pages)
{
    return {QStringLiteral("de %1").arg(pages), QStringLiteral("of %1").arg(pages)};
}

store::Bilingual fichierNonEcrit(const QString& file)
{
    // The file name goes in with the platform's own separators, so on Windows the path reads with
    // backslashes.
    return store::Bilingual{QStringLiteral("Le fichier %1 n'a pu être écrit."),
                            QStringLiteral("The file %1 could not be written.")}
        .arg(QDir::toNativeSeparators(file));
}

} // namespace apptext
