#include "app/texts.h"

namespace apptext {

store::Bilingual surPages(int pages)
{
    return {QStringLiteral("de %1").arg(pages), QStringLiteral("of %1").arg(pages)};
}

store::Bilingual fichierNonEcrit(const QString& file)
{
    return {QStringLiteral("Le fichier %1 n'a pu être écrit.").arg(file),
            QStringLiteral("The file %1 could not be written.").arg(file)};
}

} // namespace apptext
