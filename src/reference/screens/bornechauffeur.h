#pragma once

#include "screens/formerequete.h"

#include <optional>
#include <utility>

class QLineEdit;

// A range of driver numbers typed on a request screen, as whole numbers; when
// a bound is not one, tells the user, selects it and returns nothing.
std::optional<std::pair<qlonglong, qlonglong>> bornesChauffeur(const FormeRequete& forme, QLineEdit* debut,
                                                                QLineEdit* fin);
