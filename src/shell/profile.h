#pragma once

#include "store/database.h"

#include <optional>

struct Profile {
    QString usnom1;
    QString uscomp;
    QString uslang;
};

// The ltcous row of that user, or nothing. Throws store::DbError.
std::optional<Profile> readProfile(const store::DbConfig& config, const QString& userName);
