#pragma once

#include "store/bilingual.h"

#include <QString>

class QWidget;
struct AppContext;
namespace store {
class Error;
}

// A database failure in a box: what was not done (in the profile's language),
// then the error number, two blanks and its description.
void montrerErreur(AppContext& context, QWidget* parent, const store::Bilingual& quoi, const store::Error& error);
