/*
 * Reads the two bounds of a driver-number range from a request screen's fields, parsing each as a
 * whole number and stopping at the first one that fails.
 */
#include "reference/screens/bornechauffeur.h"

#include "app/desktop.h"
#include "reference/screens/texts.h"

#include <QLineEdit>
#include <QMessageBox>

namespace {

std::optional<qlonglong> numeroChauffeur(const FormeRequete& forme, QLineEdit* field)
{
    bool ok = false;
    // Spaces around the text are dropped before parsing, so " 12 " gives 12; an empty field or
    // "12a" fails.
    const qlonglong value = field->text().trimmed().toLongLong(&ok);
    if (ok)
        return value;
    forme.context().desktop.message(forme.screen(), forme.texte(referencescreentext::chauffeurNonEntier), QMessageBox::Ok,
                                    QMessageBox::Warning);
    field->setFocus();
    field->selectAll();
    return std::nullopt;
}

} // namespace

std::optional<std::pair<qlonglong, qlonglong>> bornesChauffeur(const FormeRequete& forme, QLineEdit* debut,
                                                                QLineEdit* fin)
{
    const std::optional<qlonglong> premier = numeroChauffeur(forme, debut);
    if (!premier)
        return std::nullopt;
    // The end is read only once the start has parsed, so a confirm shows at most one warning.
    const std::optional<qlonglong> dernier = numeroChauffeur(forme, fin);
    if (!dernier)
        return std::nullopt;
    return std::pair(*premier, *dernier);
}
