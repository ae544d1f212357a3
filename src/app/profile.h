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

// Sets the company and language of that user's profile; false when there is no
// such row (nothing is written then). Throws store::DbError.
bool updateProfile(const store::DbConfig& config, const QString& userName, const QString& company,
                   const QString& language);
